// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The information windows as a screen reader and a keyboard player meet them: dialogs named
// by their captions, the rules box named, the dice window's printed text readable in the
// window's language, and Escape closing the window that has the focus. (The events that tell
// a screen reader of a change reach it only over AT-SPI: the end-to-end test reads those.)
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "frm_bilanz.h"
#include "frm_erwart.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "frm_werbung.h"
#include "frm_zarello.h"
#include "info_arten.h"
#include "info_fenster.h"
#include "sprache.h"

using namespace zarello;

namespace {

using test::Info_Art;
const auto& Arten = test::Info_Arten;

QString Name(QObject* o) {
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
}

}  // namespace

class Zugang_Test : public QObject {
    Q_OBJECT
private slots:
    // As the program does at its start.
    void initTestCase() { Zugang_Anmelden(); }

    void windows_are_dialogs_named_by_their_caption() {
        Info_Fenster info;
        for (const Info_Art& a : Arten) {
            a.zeigen(info);
            QWidget* w = a.fenster(info);
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
            QCOMPARE(zugang->role(), QAccessible::Dialog);
            QCOMPARE(zugang->text(QAccessible::Name), QString::fromUtf8(a.titel));
        }
    }

    void escape_closes_the_window_with_the_focus() {
        Info_Fenster info;
        for (const Info_Art& a : Arten) {
            a.zeigen(info);
            QWidget* w = a.fenster(info);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            QVERIFY(ziel->window() == w);
            QTest::keyClick(ziel, Qt::Key_Escape);
            QVERIFY2(!w->isVisible(), a.titel);
            QTRY_VERIFY2(!a.fenster(info), a.titel);  // closed, as with its close box
        }
    }

    void the_rules_box_has_a_name_and_other_keys_still_change_nothing() {
        Info_Fenster info;
        info.Regeln_Zeigen();
        QPlainTextEdit* box = info.Regeln()->txt_Regeln();
        QCOMPARE(Name(box), QStringLiteral("Spielregeln"));
        const QString vorher = box->toPlainText();
        QTest::keyClicks(box, QStringLiteral("abc"));
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->toPlainText(), vorher);
        QVERIFY(info.Regeln()->isVisible());
    }

    // The dice text is a document named by the window's caption whose children are its
    // paragraphs, in the window's language.
    void the_dice_text_reads_paragraph_by_paragraph() {
        Info_Fenster info;
        info.Hbw_Zeigen();
        frm_hbw* hbw = info.Hbw();
        QAccessibleInterface* flaeche = QAccessible::queryAccessibleInterface(hbw->Druckbereich());
        QCOMPARE(flaeche->role(), QAccessible::Document);
        QCOMPARE(flaeche->text(QAccessible::Name), QStringLiteral("Hubrik'sche Würfel"));
        const auto absaetze = [flaeche] {
            QStringList texte;
            for (int i = 0; i < flaeche->childCount(); ++i) {
                QAccessibleInterface* kind = flaeche->child(i);
                if (kind->role() != QAccessible::StaticText || kind->parent() != flaeche ||
                    flaeche->indexOfChild(kind) != i)
                    return QStringList{QStringLiteral("wrong child %1").arg(i)};
                texte << kind->text(QAccessible::Name);
            }
            return texte;
        };
        const QStringList deutsch = absaetze();
        QCOMPARE(deutsch.size(), 7);
        QCOMPARE(deutsch[0], QStringLiteral("Die Hubrik'schen Würfel: 25.9.1998"));
        QCOMPARE(deutsch[1],
                 QStringLiteral("Die Hubrik'schen Würfel bestehen aus einem Satz dreier "
                                "unterschiedlicher Würfel, sie enthalten jede Zahl von 1 - 9 "
                                "zweimal. Die Summe der Augenzahlen jedes einzelnen beträgt 30, "
                                "der Mittelwert ist 5. Gegenüberliegende Augenzahlen ergeben in "
                                "Summe entweder 9 oder 10 oder 11."));
        // Every printed line is in its paragraph, in order.
        const QString alle = deutsch.join(QLatin1Char(' '));
        int ab = 0;
        for (const QString& zeile : Hbw_Zeilen(1)) {
            if (zeile.isEmpty()) continue;
            ab = alle.indexOf(zeile.simplified(), ab);
            QVERIFY2(ab >= 0, qPrintable(zeile));
        }

        hbw->mnu_englisch()->trigger();
        const QStringList englisch = absaetze();
        QCOMPARE(englisch.size(), 7);
        QCOMPARE(englisch[0], QStringLiteral("Hubrik'ian Dice"));
        QVERIFY(
            englisch[1].startsWith(QStringLiteral("The Hubrik'ian Dice are a set of 3 "
                                                  "different dice. The Hubrik'ian Dice")));
    }

    // Opening a window puts the focus in it; Escape closes it and gives the focus back to
    // the control that had it.
    void the_focus_goes_into_the_window_and_back() {
        QWidget haupt;
        auto* knopf = new QPushButton(QStringLiteral("Würfeln"), &haupt);
        auto* anderer = new QPushButton(QStringLiteral("Löschen"), &haupt);
        anderer->move(0, 40);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        Info_Fenster info;
        const char* ziele[] = {"txt_Regeln", "Druckbereich", "frm_Erwart", "frm_Werbung"};
        for (int i = 0; i < 4; ++i) {
            const Info_Art& a = Arten[i];
            knopf->setFocus();
            a.zeigen(info);
            QWidget* w = a.fenster(info);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTRY_VERIFY2(QApplication::focusWidget(), a.titel);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(ziele[i]));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY2(!a.fenster(info), a.titel);
            QTRY_COMPARE(QApplication::focusWidget(), knopf);
        }
    }

    // The expected values read as table rows that carry their headings.
    void expected_values_read_as_rows_with_headings_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("German row") << 0 << "Label4"
                                    << "Felder [1] und [5], Spieler verliert: Formel 2/3 * 2/3; "
                                       "Wahrscheinlichkeit 96/216; Auszahlung -1; Erwartung "
                                       "-96/216";
        QTest::newRow("German sum") << 0 << "Label12"
                                    << "Erwartung: - 18/216 = - 1/ 12";
        QTest::newRow("German text") << 0 << "Label13"
                                     << "Die Wahrscheinlichkeit für einen bestimmten Pasch auf "
                                        "der Diagonalen beträgt 1/36";
        QTest::newRow("English row") << 1 << "Label9"
                                     << "Fields [1] and [6], Player loses: Formula 2/3 * 5/6 * "
                                        "5/6; Probability 100/216; Payout -1; Expected -100/216";
    }
    void expected_values_read_as_rows_with_headings() {
        QFETCH(int, sprache);
        QFETCH(QString, label);
        QFETCH(QString, name);
        Sprache_Einstellen(sprache == 0 ? Sprache::Deutsch : Sprache::Englisch);
        frm_Erwart erwart;
        Sprache_Einstellen(Sprache::Deutsch);
        QCOMPARE(Name(erwart.findChild<QLabel*>(label)), name);
    }

    // Every figure of the balance carries its label: "Würfe: 0".
    void balance_figures_carry_their_labels() {
        Info_Fenster info;
        info.Bilanz_Zeigen();
        QWidget* bilanz = info.Bilanz_Fenster();
        QCOMPARE(Name(bilanz->findChild<QLabel*>("Wuerfe")), QStringLiteral("Würfe: 0"));
        QCOMPARE(Name(bilanz->findChild<QLabel*>("Gefallen_5")),
                 QStringLiteral("Zahl 5, gefallen: 0"));
        QCOMPARE(Name(bilanz->findChild<QLabel*>("Diagonale_gesetzt")),
                 QStringLiteral("Diagonale, gesetzt: 0"));
        // No figure is left as a bare number.
        for (QLabel* l : bilanz->findChildren<QLabel*>()) {
            bool zahl = false;
            Name(l).toDouble(&zahl);
            QVERIFY2(!zahl && Name(l) != QStringLiteral("–"), qPrintable(l->objectName()));
        }
    }
};

QTEST_MAIN(Zugang_Test)
#include "zugang_test.moc"
