// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The main window for a player with a screen reader: what is announced and when, labels
// named with their content, the chart as text, and the odds in a field's description.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "ansage.h"
#include "brett.h"
#include "feld_knopf.h"
#include "feld_tipp.h"
#include "frm_regeln.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "griffe.h"

using namespace zarello;
using test::Wuerfel_Mit;

// Runs a fresh test game per test and records every announcement through a signal spy on the
// window's Ansage, so each check compares exactly what a screen reader would have been told. The
// test::Griffe helpers place chips (Links), press named buttons (Klick) and find fields (Feld,
// Knopf). Gesagt drains the spy, so each comparison sees only what was said since the previous
// one. Name reads a widget's accessible name the way assistive tools see it.
class Vorlesen_Test : public QObject, test::Griffe {
    Q_OBJECT
private slots:
    void init() {
        // The spy attaches only after the window is built, so nothing said during start-up is
        // recorded.
        spiel = std::make_unique<test::Testspiel>();
        fenster = spiel->fenster.get();
        QVERIFY(fenster);
        ansage = fenster->findChild<Ansage*>();
        QVERIFY(ansage);
        gesagt = std::make_unique<QSignalSpy>(ansage, &Ansage::gesprochen);
    }
    void cleanup() {
        // The spy goes before the game, which owns the Ansage it watches.
        gesagt.reset();
        spiel.reset();
    }

    void a_roll_is_announced_once_with_its_outcome() {
        QCOMPARE(ansage->Text(), QString());  // the prompt at start-up is not announced
        // Each chip is announced with the stake so far: 10, 20, 30.
        for (auto [c, r] : {std::pair{5, 5}, {5, 3}, {1, 1}}) Links(Feld(c, r));
        spiel->wuerfel = Wuerfel_Mit(5, 5, 3);
        Wuerfeln();
        // With dice 5, 5 and 3, fields (5,5) and (5,3) win and (1,1) loses; the credit becomes
        // 50000 - 30 + 330 = 50300.
        QCOMPARE(Gesagt(), (QStringList{"Spalte 5, Reihe 5: 10. Einsatz 10.",
                                        "Spalte 5, Reihe 3: 10. Einsatz 20.",
                                        "Spalte 1, Reihe 1: 10. Einsatz 30.",
                                        "Würfel 5, 5 und 3. 2 Gewinnfelder. Gewinn 330, "
                                        "Kredit 50300."}));
        // The next roll with nothing won.
        Klick("cmd_Loesch");
        // Clearing leaves no stake, so a roll without wins keeps the credit at 50300.
        spiel->wuerfel = Wuerfel_Mit(1, 3, 4);
        Wuerfeln();
        QCOMPARE(Gesagt(), (QStringList{"Einsatz gelöscht",
                                        "Würfel 1, 3 und 4. Kein "
                                        "Gewinnfeld. Gewinn 0, Kredit 50300."}));
    }

    void a_roll_that_ends_the_course_of_the_game_says_so() {
        // A win of 300 on a stake of 10 lifts 999990 to 1000280 and breaks the bank; the credit
        // read out is already the 50000 of the new game.
        spiel->stand.Kredit = 999990;
        Links(Feld(5, 5));
        spiel->wuerfel = Wuerfel_Mit(5, 5, 3);
        Wuerfeln();
        QCOMPARE(Gesagt(), (QStringList{"Spalte 5, Reihe 5: 10. Einsatz 10.",
                                        "Sie haben die Bank gesprengt!!! Würfel 5, 5 und 3. 1 "
                                        "Gewinnfeld. Gewinn 300, Kredit 50000."}));
        // The dice source is unchanged, so 5, 5, 3 come again and the whole credit of 10 is lost
        // on (1,2).
        spiel->stand.Kredit = 10;
        Links(Feld(1, 2));
        Wuerfeln();
        QCOMPARE(Gesagt(), (QStringList{"Spalte 1, Reihe 2: 10. Einsatz 10.",
                                        "Sie haben alles verspielt! Würfel 5, 5 und 3. Kein "
                                        "Gewinnfeld. Gewinn 0, Kredit 0."}));
    }

    // Every refusal is told, also the same one again; the prompt only when it replaces
    // another message, not on every repaint.
    void messages_are_announced_when_they_appear() {
        // A credit of 5 cannot cover one chip of 10, so both rolls are refused and the same
        // refusal is announced twice.
        spiel->stand.Kredit = 5;
        Links(0);
        Wuerfeln();
        Wuerfeln();
        QCOMPARE(Gesagt(), (QStringList{"Spalte 1, Reihe 1: 10. Einsatz 10.", "Einsatz zu hoch",
                                        "Einsatz zu hoch"}));
        // The first re-exposure replaces the refusal with the prompt and announces it; the second
        // finds the prompt already shown and says nothing.
        Neu_Zeigen();
        QCOMPARE(Gesagt(), (QStringList{"Machen Sie Ihr Spiel!"}));
        Neu_Zeigen();
        QCOMPARE(Gesagt(), QStringList());
    }

    void labels_carry_their_content_and_the_chart_reads_as_text() {
        QCOMPARE(Name("lbl_w1"), QStringLiteral("Würfel 1"));
        QCOMPARE(Name("lbl_oben"), QStringLiteral("Meldung: Machen Sie Ihr Spiel!"));
        spiel->wuerfel = Wuerfel_Mit(5, 5, 3);
        Wuerfeln();
        QCOMPARE(Name("lbl_w1") + " / " + Name("lbl_w2") + " / " + Name("lbl_w3"),
                 QStringLiteral("Würfel 1: 5 / Würfel 2: 5 / Würfel 3: 3"));
        QCOMPARE(Name("lbl_scala"), QStringLiteral("Skala:   1 2 3 4 5 6 7 8 9"));
        // Dice 5, 5, 3 give 5 twice and 3 once; every other number reads 0.
        QCOMPARE(Name("Diagramm_Text"),
                 QStringLiteral("Häufigkeit der Zahlen: 1 kam 0-mal, 2 kam 0-mal, 3 kam 1-mal, "
                                "4 kam 0-mal, 5 kam 2-mal, 6 kam 0-mal, 7 kam 0-mal, "
                                "8 kam 0-mal, 9 kam 0-mal"));
        fenster->findChild<QAction*>("mnu_neu")->trigger();
        // A new game empties the chart's counts, and its text with them.
        QVERIFY(Name("Diagramm_Text").contains(QStringLiteral("5 kam 0-mal")));
    }

    void a_fields_description_tells_its_odds_for_the_stake_on_it() {
        const Feldindex k = Feld(1, 5);
        Links(k);
        // Two chips make a stake of 20, the value the description's odds are computed for.
        Links(k);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(Knopf(k));
        QVERIFY(zugang);
        QVERIFY(
            zugang->text(QAccessible::Description).startsWith(Feld_Tipp(k, 20, Jeton_Wert) + '\n'));
    }

    void a_new_game_from_the_menu_is_announced() {
        Links(Feld(2, 2));
        fenster->findChild<QAction*>("mnu_neu")->trigger();
        QCOMPARE(fenster->Stand().Einsatz, 0.0);
        QCOMPARE(Gesagt(),
                 (QStringList{"Spalte 2, Reihe 2: 10. Einsatz 10.", "Neues Spiel. Kredit 50000."}));
    }

private:
    QStringList Gesagt() {
        QStringList texte;
        // Takes the first argument of each recorded emission, the spoken text.
        for (const QList<QVariant>& s : *gesagt) texte << s.at(0).toString();
        // Emptying the spy keeps earlier announcements out of the next comparison.
        gesagt->clear();
        return texte;
    }
    void Wuerfeln() { Klick("cmd_Wuerfeln"); }
    QString Name(const char* name) {
        return QAccessible::queryAccessibleInterface(fenster->findChild<QWidget*>(name))
            ->text(QAccessible::Name);
    }
    // The window system shows the window anew, as after being covered.
    void Neu_Zeigen() {
        fenster->hide();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        auto* meldung = fenster->findChild<QLabel*>("lbl_oben");
        QTRY_COMPARE(meldung->text(), QStringLiteral("Machen Sie Ihr Spiel!"));
        // Gives queued events time to be handled before the caller reads the announcements.
        QTest::qWait(20);
    }

    std::unique_ptr<test::Testspiel> spiel;
    // Points into the window owned by spiel; it is not deleted here.
    Ansage* ansage = nullptr;
    std::unique_ptr<QSignalSpy> gesagt;
};

QTEST_MAIN(Vorlesen_Test)
#include "vorlesen_test.moc"
