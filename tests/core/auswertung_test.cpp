// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "anzeige_protokoll.h"
#include "brett.h"
#include "spiel.h"
#include "wuerfel.h"

namespace zarello {
namespace {

// Checks the board's field numbering, areas and colours, and the evaluation Auswerten. Auswerten
// pays each winning field, adds the payout to Gewinn_Summe and reports the field to a callback; a
// false return from the callback stops it. Wuerfel writes the three dice into Wurf[1] to Wurf[3],
// and Auswerten_Protokoll collects the reported fields in order. The tests pin the order of
// reports, when stakes are read, early stopping, and payouts of 1.5, 3 and 30 times the stake. An
// exhaustive run over all 216 face triples ties those payouts to Feld_Chancen and Feld_Quoten.
void Wuerfel(Spielstand& s, int d1, int d2, int d3) {
    s.Wurf[1] = static_cast<std::int16_t>(d1);
    s.Wurf[2] = static_cast<std::int16_t>(d2);
    s.Wurf[3] = static_cast<std::int16_t>(d3);
}

// The callback always returns true, so the evaluation runs to its end and the vector holds every
// reported field in report order.
std::vector<Feldindex> Auswerten_Protokoll(Spielstand& s) {
    std::vector<Feldindex> gemeldet;
    Auswerten(s, [&](Feldindex k) {
        // Reported at the moment the payout is added: the sum already contains it.
        gemeldet.push_back(k);
        return true;
    });
    return gemeldet;
}

// Fields are numbered column by column, nine rows each: k = 9 × (column − 1) + (row − 1), so field
// 9 is column 2, row 1. The loop checks that Feld inverts Spalte and Reihe for all 81 fields.
TEST(Brett, IndexArithmetic) {
    EXPECT_EQ(Spalte(0), 1);
    EXPECT_EQ(Reihe(0), 1);
    EXPECT_EQ(Spalte(8), 1);
    EXPECT_EQ(Reihe(8), 9);
    EXPECT_EQ(Spalte(9), 2);
    EXPECT_EQ(Reihe(9), 1);
    for (Feldindex k = 0; k < 81; ++k) EXPECT_EQ(Feld(Spalte(k), Reihe(k)), k);
}

TEST(Brett, AreasAndColours) {
    const std::vector<Feldindex> blau = {4,  8,  14, 15, 21, 25, 29, 34, 36,
                                         44, 46, 51, 55, 59, 65, 66, 72, 76};
    int diagonale = 0, blaue = 0, uebrige = 0;
    for (Feldindex k = 0; k < 81; ++k) {
        switch (Feld_Bereich(k)) {
        case Bereich::Diagonale:
            ++diagonale;
            // A diagonal field has equal column and row, so k = 10 × (column − 1): 0, 10, ... 80.
            EXPECT_EQ(k % 10, 0);
            break;
        case Bereich::Blau:
            ++blaue;
            EXPECT_NE(std::find(blau.begin(), blau.end(), k), blau.end());
            break;
        case Bereich::Uebrige: ++uebrige; break;
        }
    }
    EXPECT_EQ(diagonale, 9);
    EXPECT_EQ(blaue, 18);
    EXPECT_EQ(uebrige, 54);
    // Field 40 is the centre (5, 5) and field 9 is (2, 1).
    EXPECT_EQ(Feld_Farbe(40), RGB(255, 0, 0));
    EXPECT_EQ(Feld_Farbe(4), RGB(0, 0, 255));
    EXPECT_EQ(Feld_Farbe(9), RGB(0, 192, 0));
    EXPECT_EQ(Feld_Farbe(Feld(3, 1)), RGB(0, 255, 0));
    EXPECT_EQ(Feld_Farbe(Feld(8, 1)), RGB(255, 255, 0));
    EXPECT_EQ(Feld_Farbe(Feld(1, 8)), RGB(255, 255, 0));
}

// Dice 5, 5, 3 with 10 on six fields: (5, 5) = 40 pays 10 × 30 = 300 for the double, and (5, 3) =
// 38 and (3, 5) = 22 pay 30 each for both numbers. (5, 1) = 36 pays 15 for one number, and (1, 1)
// and (2, 4) pay nothing, 375 in all. Gewinn is preset to 99 and must come out 0.
TEST(Auswerten, WinningFieldsAreReportedInFieldOrder) {
    Spielstand s;
    Wuerfel(s, 5, 5, 3);
    for (auto [c, r] : {std::pair{5, 5}, {5, 3}, {3, 5}, {5, 1}, {1, 1}, {2, 4}})
        s.Satz[Feld(c, r)] = 10;
    s.Gewinn = 99;
    EXPECT_EQ(Auswerten_Protokoll(s), (std::vector<Feldindex>{22, 36, 38, 40}));
    EXPECT_EQ(s.Gewinn_Summe, 375);
    EXPECT_EQ(s.Gewinn, 0);
}

// With 90 everywhere and dice 1, 1, 2: (1, 1) pays 2700 and (1, 2) and (2, 1) pay 270 each. The 28
// other off-diagonal fields holding a 1 or a 2 pay 135 each, 3780. In all, 2700 + 540 + 3780 =
// 7020.
TEST(Auswerten, LargestBoardPayout) {
    Spielstand s;
    s.Satz.fill(90);
    Wuerfel(s, 1, 1, 2);
    Auswerten_Protokoll(s);
    EXPECT_EQ(s.Gewinn_Summe, 7020);
}

TEST(Auswerten, AbandonedByTheCallerStopsAtOnce) {
    Spielstand s;
    s.Satz.fill(10);
    Wuerfel(s, 5, 5, 3);
    int gemeldet = 0;
    // The callback returns false at its second call, when ++gemeldet reaches 2, so Auswerten
    // returns false and reports no further field although many more win.
    EXPECT_FALSE(Auswerten(s, [&](Feldindex) { return ++gemeldet < 2; }));
    EXPECT_EQ(gemeldet, 2);
}

TEST(Auswerten, StakesAreReadWhenTheFieldsTurnComes) {
    Spielstand s;
    Wuerfel(s, 5, 5, 3);
    s.Satz[Feld(3, 5)] = 10;  // k = 22
    // A chip placed on a later winning field while the evaluation runs still counts.
    std::vector<Feldindex> gemeldet;
    // While field 22 is reported, the callback puts 10 on field 40, which comes later. Field 40 is
    // then paid and reported as well: 30 + 300 = 330.
    Auswerten(s, [&](Feldindex k) {
        gemeldet.push_back(k);
        s.Satz[Feld(5, 5)] = 10;
        return true;
    });
    EXPECT_EQ(gemeldet, (std::vector<Feldindex>{22, 40}));
    EXPECT_EQ(s.Gewinn_Summe, 330);
}

// Over all 216 face triples with a stake on every field, the real evaluation
// gives exactly the odds that the game's texts promise.
TEST(Auswerten, ExhaustiveOddsOverAll216Triples) {
    // zaehler counts per field how many triples gave each payout class; netto sums payout minus
    // the stake of 90 over all triples.
    std::array<Chancen, 81> zaehler{};
    std::array<long, 81> netto{};
    int groesste = 0;
    for (int f1 = 1; f1 <= 6; ++f1) {
        for (int f2 = 1; f2 <= 6; ++f2) {
            for (int f3 = 1; f3 <= 6; ++f3) {
                Spielstand s;
                s.Satz.fill(90);
                // Augenzahl(k, f) gives the number on face f of die k, so each loop pass is one
                // face combination.
                Wuerfel(s, Augenzahl(1, f1), Augenzahl(2, f2), Augenzahl(3, f3));
                std::array<int, 81> bezahlt{};
                int vorher = 0;
                Auswerten(s, [&](Feldindex k) {
                    // Each report comes after its payout is added, so the difference to the
                    // previous sum is this field's payout. Fields never reported keep 0.
                    bezahlt[k] = s.Gewinn_Summe - vorher;
                    vorher = s.Gewinn_Summe;
                    return true;
                });
                groesste = std::max(groesste, static_cast<int>(s.Gewinn_Summe));
                for (Feldindex k = 0; k < 81; ++k) {
                    netto[k] += bezahlt[k] - 90;
                    switch (bezahlt[k]) {
                    case 0: ++zaehler[k].keiner; break;
                    case 135: ++zaehler[k].eine_zahl; break;
                    case 270: ++zaehler[k].beide_zahlen; break;
                    case 2700: ++zaehler[k].pasch; break;
                    default: ADD_FAILURE() << "payout " << bezahlt[k] << " on field " << k;
                    }
                }
            }
        }
    }
    EXPECT_EQ(groesste, 7020);
    for (Feldindex k = 0; k < 81; ++k) {
        SCOPED_TRACE(k);
        const Chancen& z = zaehler[k];
        switch (Feld_Bereich(k)) {
        case Bereich::Blau:
            EXPECT_EQ(z.beide_zahlen, 12);
            EXPECT_EQ(z.eine_zahl, 108);
            EXPECT_EQ(z.keiner, 96);
            // Blue fields get 108 × 135 + 12 × 270 = 17820 back from 216 × 90 = 19440 staked, net
            // −1620 = −19440 / 12. Other fields reach the same 17820 with 100 × 135 + 16 × 270.
            // The diagonal gets 6 × 2700 = 16200, net −19440 / 6.
            EXPECT_EQ(netto[k] * 12, -216 * 90);  // -1/12 of the stake per roll
            break;
        case Bereich::Uebrige:
            EXPECT_EQ(z.beide_zahlen, 16);
            EXPECT_EQ(z.eine_zahl, 100);
            EXPECT_EQ(z.keiner, 100);
            EXPECT_EQ(netto[k] * 12, -216 * 90);
            break;
        case Bereich::Diagonale:
            EXPECT_EQ(z.pasch, 6);
            EXPECT_EQ(z.keiner, 210);
            EXPECT_EQ(netto[k] * 6, -216 * 90);  // -1/6 of the stake per roll
            break;
        }
        // The odds the window offers come from the same rules.
        const Chancen c = Feld_Chancen(k);
        EXPECT_EQ(c.eine_zahl, z.eine_zahl);
        EXPECT_EQ(c.beide_zahlen, z.beide_zahlen);
        EXPECT_EQ(c.pasch, z.pasch);
        EXPECT_EQ(c.keiner, z.keiner);
    }
}

// The odds the window shows per field: every outcome once, by rising payout, adding up to all
// 216 triples, with an expected net result of -1/12 (-1/6 on the diagonal) of the stake.
TEST(Auswerten, FieldOddsListEveryOutcomeWithItsFactor) {
    struct Fall {
        Feldindex k;
        struct Ausgang {
            Treffer treffer;
            int anzahl;
            double faktor;
        };
        std::vector<Ausgang> erwartet;
        double netto;
    };
    // Outcome, number of the 216 triples, and what comes back for a stake of 1.
    const Fall faelle[] = {
        {Feld(5, 5), {{Treffer::Keiner, 210, 0}, {Treffer::Pasch, 6, 30}}, -1.0 / 6},
        {Feld(1, 5),
         {{Treffer::Keiner, 96, 0}, {Treffer::Eine_Zahl, 108, 1.5}, {Treffer::Beide_Zahlen, 12, 3}},
         -1.0 / 12},
        {Feld(1, 6),
         {{Treffer::Keiner, 100, 0},
          {Treffer::Eine_Zahl, 100, 1.5},
          {Treffer::Beide_Zahlen, 16, 3}},
         -1.0 / 12},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.k);
        const std::vector<Quote> quoten = Feld_Quoten(f.k);
        ASSERT_EQ(quoten.size(), f.erwartet.size());
        double erwartung = 0;
        for (std::size_t i = 0; i < quoten.size(); ++i) {
            EXPECT_EQ(quoten[i].treffer, f.erwartet[i].treffer);
            EXPECT_EQ(quoten[i].anzahl, f.erwartet[i].anzahl);
            EXPECT_EQ(quoten[i].faktor, f.erwartet[i].faktor);
            // For (5, 5), 30 × 6 / 216 = 180 / 216, so the net is −1/6. For the blue field (1, 5),
            // (1.5 × 108 + 3 × 12) / 216 = 198 / 216, net −1/12.
            erwartung += quoten[i].faktor * quoten[i].anzahl / Anzahl_Wuerfe;
        }
        EXPECT_NEAR(erwartung - 1, f.netto, 1e-12);
    }
}

TEST(Auswerten, DiagonalPaysNothingForASingleNumberAndZeroStakesAreNeverReported) {
    Spielstand s;
    // Dice 5, 8, 3 show a single 5, which the diagonal field (5, 5) does not pay. The second roll
    // would win but has no stakes, so it reports nothing.
    Wuerfel(s, 5, 8, 3);
    s.Satz[Feld(5, 5)] = 10;
    EXPECT_TRUE(Auswerten_Protokoll(s).empty());
    EXPECT_EQ(s.Gewinn_Summe, 0);
    s.Satz.fill(0);
    Wuerfel(s, 1, 1, 2);
    EXPECT_TRUE(Auswerten_Protokoll(s).empty());
}

}  // namespace
}  // namespace zarello
