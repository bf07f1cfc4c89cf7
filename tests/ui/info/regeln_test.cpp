// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The rules text and its box: the text as built, the box showing it line by line, the keys
// that may and may not act on it, and the text coming back when the window is shown or
// uncovered.
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include "frm_regeln.h"

using namespace zarello;

class Regeln_Test : public QObject {
    Q_OBJECT

private slots:
    void Text_Beginnt_Und_Endet_Mit_Umbruechen();
    void Text_Hat_36_Zeilen_Und_Seine_Leerzeilen();
    void Box_Zeigt_Zeilen_Ohne_CR_Und_Ohne_Doppelte_Leerzeilen();
    void Tasten_Aendern_Nichts_data();
    void Tasten_Aendern_Nichts();
    void Pfeiltasten_Bewegen_Den_Cursor();
    void Blaettertasten_Bewegen_Nur_Den_Cursor_data();
    void Blaettertasten_Bewegen_Nur_Den_Cursor();
    void Text_Kommt_Wieder_data();
    void Text_Kommt_Wieder();
    void Keine_Zeile_Bricht_Um();

private:
    // A shown rules window with the caret inside a line in the middle of the text.
    struct Fenster {
        frm_Regeln fenster;
        QPlainTextEdit* box = fenster.txt_Regeln();
        Fenster() {
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            QTextCursor c = box->textCursor();
            c.setPosition(box->toPlainText().indexOf(QStringLiteral("maximale")) + 3);
            box->setTextCursor(c);
        }
    };
};

void Regeln_Test::Text_Beginnt_Und_Endet_Mit_Umbruechen() {
    const QString text = Regeln_Text();
    QVERIFY(text.startsWith(QStringLiteral("Zarello:\r\n\r\nSpielablauf:\r\n")));
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n\r\n")));
    // Every break is CR LF: no lone CR or LF, no tab.
    QCOMPARE(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    QVERIFY(!text.contains(QLatin1Char('\t')));
}

void Regeln_Test::Text_Hat_36_Zeilen_Und_Seine_Leerzeilen() {
    // Lines followed by an empty line, counted from 1.
    const QList<int> doppelt{1, 4, 6, 7, 8, 9, 12, 13, 16, 20, 24, 27, 31, 34};
    QStringList stuecke = Regeln_Text().split(QStringLiteral("\r\n"));
    QCOMPARE(stuecke.takeLast(), QString());  // after the last break
    QStringList zeilen;
    for (int i = 0; i < stuecke.size(); ++i) {
        if (stuecke[i].isEmpty()) {
            QVERIFY2(i > 0 && !stuecke[i - 1].isEmpty(), "an empty line follows a text line");
            QVERIFY2(doppelt.contains(zeilen.size()), qPrintable(zeilen.last()));
        } else {
            zeilen << stuecke[i];
        }
    }
    QCOMPARE(zeilen.size(), 36);
    QCOMPARE(Regeln_Text().count(QStringLiteral("\r\n")), 36 + doppelt.size());
    // The same two texts serve the blue and the other fields.
    QCOMPARE(zeilen[22], zeilen[29]);
    QCOMPARE(zeilen[23], zeilen[30]);
    QCOMPARE(
        zeilen[34],
        QStringLiteral("Bei einem Gewinn von einer Millionen haben Sie die Bank gesprengt!!!"));
}

void Regeln_Test::Box_Zeigt_Zeilen_Ohne_CR_Und_Ohne_Doppelte_Leerzeilen() {
    Fenster f;
    QStringList bloecke;
    for (QTextBlock b = f.box->document()->begin(); b.isValid(); b = b.next()) bloecke << b.text();
    QVERIFY(!f.box->toPlainText().contains(QLatin1Char('\r')));
    // One block per line of the text, the empty lines included, then an empty line and the
    // keys of the game, and nothing more.
    QCOMPARE(
        bloecke,
        (Regeln_Text() + QStringLiteral("\r\n") + Tasten_Text()).split(QStringLiteral("\r\n")));
    QCOMPARE(bloecke.mid(bloecke.size() - 13, 4),
             (QStringList{QString(), QStringLiteral("Tasten:"),
                          QStringLiteral("Pfeiltasten: von Feld zu Feld;"),
                          QStringLiteral("auf „Würfeln“ und „Löschen“ zurück zum Feld des "
                                         "letzten Jetons.")}));
}

void Regeln_Test::Tasten_Aendern_Nichts_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("umschalt");
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier);
}

// Nothing but the cursor keys acts: neither the text nor the caret changes.
void Regeln_Test::Tasten_Aendern_Nichts() {
    QFETCH(int, taste);
    QFETCH(int, umschalt);
    QGuiApplication::clipboard()->setText(QStringLiteral("eingefügt"));
    Fenster f;
    const QString vorher = f.box->toPlainText();
    const int position = f.box->textCursor().position();
    QTest::keyClick(f.box, Qt::Key(taste), Qt::KeyboardModifiers(umschalt));
    QTest::keyClicks(f.box, "x 1");
    QKeyEvent umlaut(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ä"));
    QCoreApplication::sendEvent(f.box, &umlaut);
    QCOMPARE(f.box->toPlainText(), vorher);
    QCOMPARE(f.box->textCursor().position(), position);
    QVERIFY(!f.box->textCursor().hasSelection());
}

void Regeln_Test::Pfeiltasten_Bewegen_Den_Cursor() {
    Fenster f;
    const QString vorher = f.box->toPlainText();
    const int start = f.box->textCursor().position();
    const int zeile = f.box->textCursor().blockNumber();
    QTest::keyClick(f.box, Qt::Key_Right);
    QCOMPARE(f.box->textCursor().position(), start + 1);
    QTest::keyClick(f.box, Qt::Key_Left);
    QCOMPARE(f.box->textCursor().position(), start);
    QTest::keyClick(f.box, Qt::Key_Down);
    QVERIFY(f.box->textCursor().blockNumber() > zeile);
    QTest::keyClick(f.box, Qt::Key_Up);
    QCOMPARE(f.box->textCursor().blockNumber(), zeile);
    QCOMPARE(f.box->toPlainText(), vorher);
}

void Regeln_Test::Blaettertasten_Bewegen_Nur_Den_Cursor_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("umschalt");
    QTest::addColumn<int>("ziel");  // -1 start of the line, -2 its end, -3 text start,
                                    // -4 text end, 1 a later line, 0 an earlier line
    QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier) << -1;
    QTest::newRow("End") << int(Qt::Key_End) << int(Qt::NoModifier) << -2;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << -3;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << -4;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << 1;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << 0;
}

// Reading the rules takes a few keys: a page at a time, or to either end of a line or of
// the text. They move the caret and change nothing.
void Regeln_Test::Blaettertasten_Bewegen_Nur_Den_Cursor() {
    QFETCH(int, taste);
    QFETCH(int, umschalt);
    QFETCH(int, ziel);
    Fenster f;
    const QString vorher = f.box->toPlainText();
    if (ziel == 0) {  // from the end, so that there is a page to go back
        QTextCursor c = f.box->textCursor();
        c.movePosition(QTextCursor::End);
        f.box->setTextCursor(c);
    }
    const QTextCursor start = f.box->textCursor();
    QTest::keyClick(f.box, Qt::Key(taste), Qt::KeyboardModifiers(umschalt));
    const QTextCursor jetzt = f.box->textCursor();
    switch (ziel) {
    case -1:
        QCOMPARE(jetzt.position(), start.block().position());
        QVERIFY(jetzt.position() != start.position());
        break;
    case -2:
        QCOMPARE(jetzt.position(), start.block().position() + start.block().length() - 1);
        break;
    case -3: QCOMPARE(jetzt.position(), 0); break;
    case -4: QCOMPARE(jetzt.position(), f.box->document()->characterCount() - 1); break;
    case 1: QVERIFY(jetzt.blockNumber() > start.blockNumber() + 5); break;
    case 0: QVERIFY(jetzt.blockNumber() < start.blockNumber() - 5); break;
    }
    QCOMPARE(f.box->toPlainText(), vorher);
}

void Regeln_Test::Text_Kommt_Wieder_data() {
    QTest::addColumn<bool>("aufgedeckt");
    QTest::newRow("shown again") << false;
    QTest::newRow("uncovered") << true;
}

// Showing or uncovering the window puts the whole text in again; the reader keeps the
// place he scrolled to and the caret with its selection.
void Regeln_Test::Text_Kommt_Wieder() {
    QFETCH(bool, aufgedeckt);
    Fenster f;
    const QString voll = f.box->toPlainText();
    QScrollBar* rollbalken = f.box->verticalScrollBar();
    QVERIFY(rollbalken->maximum() > 4);
    QTextCursor c = f.box->textCursor();
    c.setPosition(voll.indexOf(QStringLiteral("Pasch")));
    c.setPosition(c.position() + 5, QTextCursor::KeepAnchor);
    f.box->setTextCursor(c);
    rollbalken->setValue(rollbalken->maximum() - 2);
    const int gerollt = rollbalken->value();
    QTextCursor ende(f.box->document());  // spoils the text, not the reader's place
    ende.movePosition(QTextCursor::End);
    ende.insertText(QStringLiteral("verdorben"));
    if (aufgedeckt) {
        QExposeEvent freigelegt(QRegion(QRect(QPoint(0, 0), f.fenster.size())));
        QCoreApplication::sendEvent(f.fenster.windowHandle(), &freigelegt);
    } else {
        f.fenster.hide();
        f.fenster.show();
    }
    QCOMPARE(f.box->toPlainText(), voll);
    QCOMPARE(f.box->textCursor().selectedText(), QStringLiteral("Pasch"));
    QCOMPARE(rollbalken->value(), gerollt);
}

// Every line of the rules shows as one line in the box: none wraps into a stray word.
void Regeln_Test::Keine_Zeile_Bricht_Um() {
    Fenster f;
    QTextDocument* dokument = f.box->document();
    QStringList umgebrochen;
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
        dokument->documentLayout()->blockBoundingRect(b);  // lays the block out
        if (b.layout()->lineCount() > 1) umgebrochen << b.text();
    }
    QVERIFY2(umgebrochen.isEmpty(), qPrintable(umgebrochen.join(QLatin1Char('\n'))));
    QVERIFY(f.fenster.frameGeometry().width() <= f.fenster.screen()->availableGeometry().width());
}

QTEST_MAIN(Regeln_Test)
#include "regeln_test.moc"
