// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Odds on hover, keyboard moves on the board, accessible names.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "brett.h"
#include "feld_tipp.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "griffe.h"

using namespace zarello;

// Each test gets a fresh Testspiel from init, and cleanup drops it, so chips staked in one test
// never carry into the next. Feld, Knopf and Meldung are used unqualified from the included
// helpers.
class Komfort_Test : public QObject, test::Griffe {
    Q_OBJECT
private slots:
    void init() {
        spiel = std::make_unique<test::Testspiel>();
        // fenster is a plain pointer into spiel's window. It stays usable only while spiel lives,
        // and cleanup resets spiel.
        fenster = spiel->fenster.get();
        QVERIFY(fenster);
    }
    void cleanup() { spiel.reset(); }

    void tooltip_shows_what_the_stake_may_win() {
        struct Fall {
            int c, r, chips;
            QStringList enthaelt;
        };
        // The stake is chips times 10: two chips give "Einsatz: 20". The listed fractions of each
        // field add up to 216/216: 6+210, and 108+12+96.
        const Fall faelle[] = {
            {5, 5, 2, {"Zahlen 5 und 5", "Einsatz: 20", "600", "6/216", "kein Gewinn", "210/216"}},
            {1, 5, 1, {"blaues Feld", "Einsatz: 10", "15", "108/216", "30", "12/216", "96/216"}},
            {1, 6, 3, {"übriges Feld", "Einsatz: 30", "45", "100/216", "90", "16/216"}},
            // An empty field tells what one chip would win.
            {2, 5, 0, {"Einsatz: 0; für einen Jeton von 10:", "eine Zahl: 15", "Zahlen: 30"}},
        };
        for (const Fall& f : faelle) {
            const Feldindex k = Feld(f.c, f.r);
            // Each left click adds one chip. The cases run in one game but on different fields, so
            // earlier clicks leave later fields empty.
            for (int i = 0; i < f.chips; ++i) QTest::mouseClick(Knopf(k), Qt::LeftButton);
            // The expected text is built from the stake read back from the window's state, not
            // from chips times 10. So a wrong count in the window shows up as a wrong "Einsatz".
            const QString tipp = Feld_Tipp(k, fenster->Stand().Satz[k], fenster->Stand().Jeton);
            for (const QString& teil : f.enthaelt)
                QVERIFY2(tipp.contains(teil), qPrintable(tipp + " / " + teil));
        }
    }

    // Pointing at a field shows its tooltip off the board. When the tooltip closes, the
    // window system uncovers what it covered: that keeps the message, while anything else
    // uncovered brings the prompt back.
    void tooltip_lies_off_the_board_and_its_closing_keeps_the_message() {
        // The tooltip is checked against the global rectangle of the widget named "Shape1".
        QWidget* brett = fenster->findChild<QWidget*>("Shape1");
        const QRect brett_ort(brett->mapToGlobal(QPoint(0, 0)), brett->size());
        QWindow* fensterhaut = fenster->windowHandle();
        // ursprung turns the tooltip's global geometry into window coordinates for the expose
        // region.
        const QPoint ursprung = fensterhaut->mapToGlobal(QPoint(0, 0));
        for (const Feldindex k : {Feld(1, 1), Feld(5, 5), Feld(9, 9)}) {
            // Sending the help event directly makes the tooltip appear at once. Its global
            // position lies inside the field's button.
            QHelpEvent frage(QEvent::ToolTip, QPoint(10, 10),
                             Knopf(k)->mapToGlobal(QPoint(10, 10)));
            QCoreApplication::sendEvent(Knopf(k), &frage);
            QWidget* tipp = Gezeigter_Tipp();
            QVERIFY2(tipp, "no tooltip");
            // Nothing is staked in this test and the chip is 10, so the text must equal
            // Feld_Tipp(k, 0, 10).
            QCOMPARE(tipp->property("text").toString(), Feld_Tipp(k, 0, 10));
            const QRect tipp_ort = tipp->geometry();
            QVERIFY2(!tipp_ort.intersects(brett_ort), qPrintable(QString::number(k)));

            // The message is set before the tooltip closes, so only the expose events that follow
            // decide whether it stays.
            fenster->Anzeigen().Meldung("Einsatz zu hoch");
            QToolTip::hideText();
            // QTRY waits, because hiding can finish only later in the event loop.
            QTRY_VERIFY(!Gezeigter_Tipp());
            // Where the tooltip lay over the window, the window system uncovers that part.
            const QRegion freigelegt =
                QRegion(tipp_ort.translated(-ursprung)) & QRect(QPoint(0, 0), fensterhaut->size());
            // A tooltip lying wholly outside the window gives an empty region, and then no expose
            // is sent.
            if (!freigelegt.isEmpty()) {
                QExposeEvent nur_tipp(freigelegt);
                QCoreApplication::sendEvent(fensterhaut, &nur_tipp);
            }
            QCOMPARE(Meldung(), QStringLiteral("Einsatz zu hoch"));
            // This region covers the whole window, more than the tooltip did, so the prompt
            // returns.
            QExposeEvent anderes(QRegion(QRect(QPoint(0, 0), fensterhaut->size())));
            QCoreApplication::sendEvent(fensterhaut, &anderes);
            QCOMPARE(Meldung(), QStringLiteral("Machen Sie Ihr Spiel!"));
        }
    }

    // Up raises the row: (5,5) goes to (5,6). At an edge the focus stays, as with Right on (9,9)
    // and Down on (1,1).
    void arrow_keys_move_between_neighbouring_fields() {
        const struct {
            Feldindex von;
            Qt::Key taste;
            Feldindex nach;
        } faelle[] = {
            {Feld(5, 5), Qt::Key_Right, Feld(6, 5)}, {Feld(5, 5), Qt::Key_Left, Feld(4, 5)},
            {Feld(5, 5), Qt::Key_Up, Feld(5, 6)},    {Feld(5, 5), Qt::Key_Down, Feld(5, 4)},
            {Feld(9, 9), Qt::Key_Right, Feld(9, 9)}, {Feld(1, 1), Qt::Key_Down, Feld(1, 1)},
        };
        // Key presses reach the focused button only once the window is active.
        fenster->activateWindow();
        for (const auto& f : faelle) {
            Knopf(f.von)->setFocus();
            QTest::keyClick(Knopf(f.von), f.taste);
            QCOMPARE(QApplication::focusWidget(), Knopf(f.nach));
        }
    }

    void space_or_enter_on_a_focused_button_clicks_it() {
        fenster->activateWindow();
        // QTRY waits for the window to become active. The first field then holds the focus.
        QTRY_COMPARE(QApplication::focusWidget(), Knopf(0));
        QTest::keyClick(Knopf(0), Qt::Key_Return);
        QCOMPARE(fenster->Stand().Satz[0], 10);
        auto* wuerfeln = fenster->findChild<QPushButton*>("cmd_Wuerfeln");
        QCOMPARE(QApplication::focusWidget(), wuerfeln);  // a chip moves the focus on
        Knopf(1)->setFocus();
        QTest::keyClick(Knopf(1), Qt::Key_Space);
        // Space on field 1 staked a chip and moved the focus on. The keypad's Enter then rolls, so
        // Spiel_Nr becomes 1 while field 1 keeps its 10.
        QTest::keyClick(wuerfeln, Qt::Key_Enter);  // the keypad's Enter rolls
        QCOMPARE(fenster->Stand().Satz[1], 10);
        QCOMPARE(fenster->Stand().Spiel_Nr, 1);
    }

    void accessible_names_follow_the_stake() {
        const Feldindex k = Feld(3, 5);
        // What a screen reader hears as the field's name.
        const auto name = [&] {
            return QAccessible::queryAccessibleInterface(Knopf(k))->text(QAccessible::Name);
        };
        QCOMPARE(name(), QStringLiteral("Spalte 3, Reihe 5: 0"));
        QTest::mouseClick(Knopf(k), Qt::LeftButton);
        QTest::mouseClick(Knopf(k), Qt::LeftButton);
        QCOMPARE(name(), QStringLiteral("Spalte 3, Reihe 5: 20"));
        // A right-button press alone takes one chip back, 20 to 10.
        QTest::mousePress(Knopf(k), Qt::RightButton);
        QCOMPARE(name(), QStringLiteral("Spalte 3, Reihe 5: 10"));
        // Each named widget must have a non-empty accessible name. The widget's name is printed on
        // failure.
        for (const char* name :
             {"txt_Kredit", "txt_Einsatz", "txt_Gewinn", "txt_Spiel_Nr", "lbl_oben"})
            QVERIFY2(!fenster->findChild<QWidget*>(name)->accessibleName().isEmpty(), name);
    }

private:
    // Returns the first visible top-level widget of tooltip type, or nullptr when no tooltip is
    // showing.
    static QWidget* Gezeigter_Tipp() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowType() == Qt::ToolTip && w->isVisible()) return w;
        return nullptr;
    }
    std::unique_ptr<test::Testspiel> spiel;
};

QTEST_MAIN(Komfort_Test)
#include "komfort_test.moc"
