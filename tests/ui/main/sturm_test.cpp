// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Fault hunting: a seeded random storm of player actions against the real main window,
// with the game's invariants checked after every action against an independent model.
// Set ZARELLO_STURM_SAAT to replay a seed, ZARELLO_STURM_AKTIONEN to change the count.
#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <deque>
#include <random>

#include "brett.h"
#include "farb_knopf.h"
#include "farben.h"
#include "frm_erwart.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "frm_werbung.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "griffe.h"
#include "info_arten.h"
#include "meldungen.h"
#include "textfeld.h"
#include "twips.h"
#include "wuerfel.h"

using namespace zarello;

namespace {

// What the message line may show: nothing, the game's name, or a message of the game.
const QStringList Spieltexte = [] {
    // The list starts with an empty string and the game's name, then holds every entry of
    // Meldungen decoded as UTF-8.
    QStringList texte{QString(), QStringLiteral("Zarello")};
    for (const char* meldung : Meldungen) texte << QString::fromUtf8(meldung);
    return texte;
}();

// What a field pays on these dice, worked out without the game's own evaluation.
double Auszahlung(Feldindex k, int satz, const std::array<int, 3>& d) {
    // The payout is derived from column, row and dice counts alone. Off the diagonal, one matching
    // die on either number pays 1.5 times the stake, and both numbers pay 3 times. For example,
    // column 2 and row 5 with stake 30 and dice {2,2,6} give 45. On the diagonal, two or more dice
    // must show the number: field (4,4) with stake 10 and dice {4,4,1} gives 300.
    const int c = Spalte(k), r = Reihe(k);
    // Counts how many of the three dice show zahl, from 0 to 3.
    auto mal = [&d](int zahl) { return int(d[0] == zahl) + int(d[1] == zahl) + int(d[2] == zahl); };
    if (c == r) return mal(c) >= 2 ? 30.0 * satz : 0;
    const bool a = mal(c) > 0, b = mal(r) > 0;
    if (a && b) return 3.0 * satz;
    if (a || b) return 1.5 * satz;
    return 0;
}

}  // namespace

class Sturm_Test : public QObject, test::Griffe {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The offscreen platform warns on every raise of a window; thousands of those
        // would bury the storm's own report.
        static QtMessageHandler weiter = nullptr;
        // The previous handler is kept in a static so the captureless lambda can forward to it.
        // All messages except the platform's "does not support" warning still reach it.
        weiter = qInstallMessageHandler(
            [](QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
                if (!text.contains(QLatin1String("This plugin does not support")))
                    weiter(typ, ort, text);
            });
    }

    void storm_of_player_actions_keeps_every_invariant() {
        // A given seed replays a storm. Without one, random_device supplies a fresh seed, which
        // the log line below prints.
        saat = qEnvironmentVariableIsSet("ZARELLO_STURM_SAAT")
                   ? qEnvironmentVariable("ZARELLO_STURM_SAAT").toULongLong()
                   : std::random_device{}();
        const int anzahl = qEnvironmentVariableIsSet("ZARELLO_STURM_AKTIONEN")
                               ? qEnvironmentVariableIntValue("ZARELLO_STURM_AKTIONEN")
                               : 20000;
        qInfo("storm seed %llu, %d actions (replay with ZARELLO_STURM_SAAT=%llu)",
              static_cast<unsigned long long>(saat), anzahl, static_cast<unsigned long long>(saat));
        zufall.seed(saat);

        spiel = std::make_unique<test::Testspiel>();
        fenster = spiel->fenster.get();
        QVERIFY(fenster);
        // The dice get their own generator, seeded from the same seed mixed with a constant. Dice
        // and action choices are separate streams, yet both replay from one seed.
        Zufallsgenerator wuerfel(saat ^ 0x5A5A5A5A5A5A5A5Aull);
        // The generator is copied into the lambda, which is mutable because each call advances
        // that copy's state.
        spiel->wuerfel = [wuerfel]() mutable { return wuerfel(); };
        // Im_Wurf is hooked to the clock's waiting, which is how actions get interleaved with a
        // running roll.
        spiel->uhr.beim_warten = [this] { Im_Wurf(); };

        // Every action is followed by a full check of the game against the model.
        for (aktion = 1; aktion <= anzahl; ++aktion) {
            Aktion(false);
            Pruefen();
            // A failing QCOMPARE inside a helper only returns from that helper. The loop must
            // therefore ask whether the test failed, and it stops at the first failing action with
            // its seed.
            if (QTest::currentTestFailed()) {
                qWarning("failed at action %d of seed %llu", aktion,
                         static_cast<unsigned long long>(saat));
                return;
            }
        }
        qInfo("%d rolls, %d counted, %d abandoned, %d refused, %d lost, %d bank broken", wuerfe,
              gezaehlt, abgebrochen, abgelehnt, verspielt, gesprengt);
        // The ending counts are only required of full-length storms; shorter replays may miss some
        // endings.
        if (anzahl >= 20000) {
            // A full storm reaches every ending of a roll.
            QVERIFY(gezaehlt > 100);
            QVERIFY(abgebrochen > 0 && abgelehnt > 0 && verspielt > 0 && gesprengt > 0);
        }
        spiel.reset();
    }

private:
    // Returns a value from 0 to n - 1 inclusive; n must be at least 1.
    int Zahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(zufall); }

    // The found action is used directly, so the name must exist in the window.
    void Menue(const char* name) { fenster->findChild<QAction*>(name)->trigger(); }

    // A field that is empty, full, or any.
    Feldindex Feld_Waehlen() {
        // Kind 0 seeks an empty field, kind 1 a field at 90 (the highest stake Pruefen allows),
        // and kind 2 any field. After 20 failed tries, it falls back to any field.
        const auto& satz = fenster->Stand().Satz;
        const int art = Zahl(3);
        for (int versuch = 0; art < 2 && versuch < 20; ++versuch) {
            const Feldindex k = Zahl(81);
            if ((art == 0 && satz[k] == 0) || (art == 1 && satz[k] == 90)) return k;
        }
        return Zahl(81);
    }

    QList<QWidget*> Textfelder() {
        QList<QWidget*> felder;
        for (Textfeld* t : fenster->findChildren<Textfeld*>()) felder << t;
        // The rules text only joins the list while the rules window exists.
        if (frm_Regeln* r = fenster->Infos().Regeln())
            if (auto* t = r->findChild<QAbstractScrollArea*>("txt_Regeln")) felder << t;
        return felder;
    }

    // Types a few characters into a box and deletes them again.
    void Tippen() {
        const QList<QWidget*> felder = Textfelder();
        QWidget* feld = felder[Zahl(felder.size())];
        auto* zeile = qobject_cast<Textfeld*>(feld);
        const QString vorher = zeile ? zeile->text() : QString();
        // Typing and deleting act at the end of the text. The compare below demands that any
        // characters the box took in are removed again by the backspaces.
        if (zeile) zeile->setCursorPosition(int(zeile->text().size()));
        // For example, Zahl(1000) = 42 gives "42x-": four characters and then four backspaces.
        const QString eingabe = QString::number(Zahl(1000)) + QStringLiteral("x-");
        QTest::keyClicks(feld, eingabe);
        for (int i = 0; i < eingabe.size(); ++i) QTest::keyClick(feld, Qt::Key_Backspace);
        if (zeile) QCOMPARE(zeile->text(), vorher);
    }

    QWidget* Info(int i) { return test::Info_Arten[i].fenster(fenster->Infos()); }

    // One random action; inside a roll, "Würfeln" and field clicks must change nothing.
    void Aktion(bool im_wurf) {
        // wahl selects the action by range: 0–29 left-click a field, 30–44 right-press a field,
        // 45–47 cmd_Loesch, 48–62 roll, 63 new game, 64–71 an info menu, 72–75 a click on the
        // central widget, 76–79 closing an info window, 80–89 typing, 90–94 switching language,
        // and 95–99 moving the credit (only outside a roll).
        const int wahl = Zahl(100);
        if (wahl < 30) {
            Klick(Knopf(Feld_Waehlen()));
        } else if (wahl < 45) {
            QTest::mousePress(Knopf(Feld_Waehlen()), Qt::RightButton);
        } else if (wahl < 48) {
            Klick("cmd_Loesch");
        } else if (wahl < 63) {
            // Outside a roll, Wuerfeln keeps the model's books. Inside one, the plain click must
            // be ignored by the running roll.
            if (!im_wurf)
                Wuerfeln();
            else
                Klick("cmd_Wuerfeln");
        } else if (wahl < 64) {
            // A new game during a roll marks the roll as abandoned, so Wuerfeln skips its payout
            // check. The model is reset before the menu fires, so Pruefen then expects an empty
            // history.
            if (im_wurf) abbruch = true;
            Neues_Spiel_Modell();
            Menue("mnu_neu");
        } else if (wahl < 72) {
            const char* namen[] = {"mnu_Regeln", "mnu_HubrikWuerfel", "mnu_Erwart", "mnu_Werbung"};
            Menue(namen[Zahl(4)]);
        } else if (wahl < 76) {
            QTest::mouseClick(fenster->centralWidget(), Qt::LeftButton, {},
                              QPoint(20, 20 + Zahl(60)));
        } else if (wahl < 80) {
            // Info yields null for a window that has not been made yet.
            if (QWidget* w = Info(Zahl(4))) w->close();
        } else if (wahl < 90) {
            Tippen();
        } else if (wahl < 95) {
            if (frm_hbw* h = fenster->Infos().Hbw())
                h->findChild<QAction*>(Chance(0.5) ? "mnu_deutsch" : "mnu_englisch")->trigger();
        } else if (!im_wurf) {
            // Bring the credit near one of its limits, so that both endings come up.
            Spielstand& s = spiel->stand;
            // Half the time the credit lands up to 290 below the million, for example Zahl(30) = 3
            // gives 999970. Otherwise it lands between 0 and 290, or at the stake plus 0 to 20.
            if (Chance(0.5))
                s.Kredit = 1000000.0 - 10.0 * Zahl(30);
            else
                s.Kredit = Chance(0.5) ? 10.0 * Zahl(30) : s.Einsatz + 10.0 * Zahl(3);
            // The stand was changed outside the window's own logic, so the credit box is set to
            // match. Pruefen checks the two against each other.
            fenster->Anzeigen().Kredit_Text(Zahl_Text(s.Kredit));
        }
    }

    void Im_Wurf() {
        // Guards against re-entry when an action taken here itself leads back into Im_Wurf.
        if (in_wurf_aktion) return;
        in_wurf_aktion = true;
        // Nothing may be placed or taken while the roll runs.
        QCOMPARE(fenster->Stand().Satz, satz_vorher);
        // Only 30% of the waits get an interleaved action.
        if (Chance(0.3)) Aktion(true);
        in_wurf_aktion = false;
    }

    void Neues_Spiel_Modell() {
        verlauf.clear();
        spiel_nr = 0;
    }

    void Wuerfeln() {
        const Spielstand vorher = fenster->Stand();
        // The stakes before the click are kept; Im_Wurf compares against them while the roll runs.
        satz_vorher = vorher.Satz;
        abbruch = false;
        Klick("cmd_Wuerfeln");
        const Spielstand& s = fenster->Stand();
        // If the credit is below the stake, the roll is refused: nothing is counted and the
        // history stays unchanged.
        if (vorher.Kredit < vorher.Einsatz) {
            ++abgelehnt;
            QCOMPARE(Meldung(), QStringLiteral("Einsatz zu hoch"));
            return;
        }
        ++wuerfe;
        if (abbruch) {
            ++abgebrochen;
            return;
        }
        // The roll is read from Wurf positions 1 to 3.
        const std::array<int, 3> d{s.Wurf[1], s.Wurf[2], s.Wurf[3]};
        double gewinn = 0;
        for (Feldindex k = 0; k < 81; ++k) gewinn += Auszahlung(k, vorher.Satz[k], d);
        // For example, credit 100, stake 30 and winnings 45 give 115.
        const double kredit = vorher.Kredit - vorher.Einsatz + gewinn;
        // Above a million, the game resets to 50000 credit and no stake, and the model's history
        // and game number start over.
        if (kredit > 1000000) {
            ++gesprengt;
            QCOMPARE(Meldung(), QStringLiteral("Sie haben die Bank gesprengt!!!"));
            QCOMPARE(s.Kredit, 50000.0);
            QCOMPARE(s.Einsatz, 0.0);
            Neues_Spiel_Modell();
        } else if (kredit < 10) {
            ++verspielt;
            QCOMPARE(Meldung(), QStringLiteral("Sie haben alles verspielt!"));
            QCOMPARE(s.Kredit, kredit);
        } else {
            ++gezaehlt;
            QCOMPARE(s.Kredit, kredit);
            QCOMPARE(Text("txt_Gewinn"), QString::fromStdString(Zahl_Text(gewinn)));
            // Only counted rolls advance the game number and the history, which keeps the 12
            // newest rolls with the newest at the front.
            ++spiel_nr;
            verlauf.push_front(d);
            if (verlauf.size() > 12) verlauf.pop_back();
        }
    }

    // Checks the whole window against the model after each action. No roll may still be running,
    // and each field must hold 0 to 90 in steps of 10, shown on its button in the field's colour.
    void Pruefen() {
        const Spielstand& s = fenster->Stand();
        QVERIFY(!fenster->Wurf_Laeuft());
        double summe = 0;
        for (Feldindex k = 0; k < 81; ++k) {
            const int satz = s.Satz[k];
            QVERIFY2(satz >= 0 && satz <= 90 && satz % 10 == 0, qPrintable(QString::number(k)));
            summe += satz;
            QCOMPARE(Knopf(k)->text(), satz ? QString::number(satz) : QString());
            QCOMPARE(Knopf(k)->Hintergrund(), Qt_Farbe(Feld_Farbe(k)));
        }
        // The stake must equal the sum of all chips on the board.
        QCOMPARE(s.Einsatz, summe);
        // Every money amount must be a whole number.
        for (double geld : {s.Kredit, s.Einsatz, s.Gewinn}) QCOMPARE(geld, std::round(geld));
        QVERIFY(s.Kredit >= 0);
        QCOMPARE(Text("txt_Einsatz"), QString::fromStdString(Zahl_Text(s.Einsatz)));
        QCOMPARE(Text("txt_Kredit"), QString::fromStdString(Zahl_Text(s.Kredit)));
        QVERIFY2(Spieltexte.contains(Meldung()), qPrintable(Meldung()));

        QCOMPARE(s.Spiel_Nr, spiel_nr);
        QCOMPARE(Text("txt_Spiel_Nr"), spiel_nr ? QString::number(spiel_nr) : QString());
        // Row 1 is the top row: the newest roll sits at the top once twelve are shown,
        // before that the rolls fill from the bottom.
        const int n = static_cast<int>(verlauf.size());
        for (int reihe = 1; reihe <= 12; ++reihe) {
            // Before twelve games, three rolls (n = 3) fill rows 10 to 12: row 10 gets age 0 (the
            // newest) and row 12 gets age 2. Rows 1 to 9 get negative ages and stay empty. From
            // twelve games on, row 1 holds age 0.
            const int alter = spiel_nr >= 12 ? reihe - 1 : n - (13 - reihe);  // 0 = newest
            for (int w = 1; w <= 3; ++w) {
                const QString erwartet =
                    alter >= 0 && alter < n ? QString::number(verlauf[alter][w - 1]) : QString();
                QCOMPARE(Text(QStringLiteral("txt_Wurf_%1_%2").arg(reihe).arg(w)), erwartet);
            }
        }
    }

    std::unique_ptr<test::Testspiel> spiel;  // the storm's game
    std::mt19937_64 zufall;
    // Seed of the action stream; the dice seed is derived from it.
    unsigned long long saat = 0;
    int aktion = 0;
    // Set while Im_Wurf is running an action, to block nesting.
    bool in_wurf_aktion = false;
    // Set when a new game starts during a roll; Wuerfeln clears it before each roll.
    bool abbruch = false;
    std::array<std::int16_t, 81> satz_vorher{};
    // The model's roll history, newest first, at most 12 entries.
    std::deque<std::array<int, 3>> verlauf;
    // The model's game number, compared with the stand and its box.
    int spiel_nr = 0;
    // How many rolls ended each way; full storms require every ending to be nonzero.
    int wuerfe = 0, gezaehlt = 0, abgebrochen = 0, abgelehnt = 0, verspielt = 0, gesprengt = 0;
};

QTEST_MAIN(Sturm_Test)
#include "sturm_test.moc"
