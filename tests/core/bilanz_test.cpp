// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "bilanz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "brett.h"

namespace zarello {
namespace {

// Expected payout per unit of stake, against the figures of the rules: 6/216 × 30 on the
// diagonal, 108/216 × 1.5 + 12/216 × 3 on a blue field, 100/216 × 1.5 + 16/216 × 3 elsewhere.
struct Erwartung_Fall {
    // Field by column and row, and the expected payout for a stake of 1.
    int spalte, reihe;
    double auszahlung;
};

class Erwartete_Auszahlung_Test : public ::testing::TestWithParam<Erwartung_Fall> {};

TEST_P(Erwartete_Auszahlung_Test, FromTheChancesAndTheFactors) {
    const Erwartung_Fall f = GetParam();
    EXPECT_NEAR(Erwartete_Auszahlung(Feld(f.spalte, f.reihe)), f.auszahlung, 1e-12);
}

// (1, 1) and (9, 9) lie on the diagonal. (1, 5) and (8, 3) = field 65 are blue, while (1, 6) = 5
// and (9, 2) = 73 are not; both kinds expect 198/216.
INSTANTIATE_TEST_SUITE_P(
    Felder, Erwartete_Auszahlung_Test,
    ::testing::Values(Erwartung_Fall{1, 1, 180.0 / 216}, Erwartung_Fall{9, 9, 180.0 / 216},
                      Erwartung_Fall{1, 5, 198.0 / 216}, Erwartung_Fall{8, 3, 198.0 / 216},
                      Erwartung_Fall{1, 6, 198.0 / 216}, Erwartung_Fall{9, 2, 198.0 / 216}));

// Nine numbers at 1/3 each sum to 3 a roll, one per die; 0 is no number and expects nothing.
TEST(Erwartete_Haeufigkeit, EveryNumberStandsOnTwoFacesOfSix) {
    double summe = 0;
    for (int zahl = 1; zahl <= 9; ++zahl) {
        EXPECT_NEAR(Erwartete_Haeufigkeit(zahl), 2.0 / 6, 1e-12) << zahl;
        summe += Erwartete_Haeufigkeit(zahl);
    }
    EXPECT_NEAR(summe, 3, 1e-12);  // three dice, three numbers per roll
    EXPECT_EQ(Erwartete_Haeufigkeit(0), 0);
}

class Bilanz_Test : public ::testing::Test {
protected:
    // Stakes as (column, row, stake); dice; the payout the evaluation summed up.
    void Wurf(std::vector<std::pair<int, int>> felder, int satz, int d1, int d2, int d3) {
        // Stakes are cleared first, so each call plays only the given fields and Einsatz is their
        // sum.
        s.Satz.fill(0);
        s.Einsatz = 0;
        for (auto [c, r] : felder) {
            s.Satz[Feld(c, r)] = static_cast<std::int16_t>(satz);
            s.Einsatz += satz;
        }
        s.Wurf[1] = static_cast<std::int16_t>(d1);
        s.Wurf[2] = static_cast<std::int16_t>(d2);
        s.Wurf[3] = static_cast<std::int16_t>(d3);
        Auswerten(s, [](Feldindex) { return true; });
        // Wurf_Erfassen sees Kredit before this roll is settled, yet the tests expect the credit
        // curve to end with the settled value.
        b.Wurf_Erfassen(s);
        // Settles for the next call the way a game does: stake off, payout on.
        s.Kredit = s.Kredit - s.Einsatz + s.Gewinn_Summe;
    }
    void SetUp() override {
        s.Kredit = Start_Kredit;
        s.Jeton = Jeton_Wert;
    }
    Spielstand s;
    Bilanz b;
};

TEST_F(Bilanz_Test, StartsAtTheStartCredit) {
    EXPECT_EQ(b.Wuerfe(), 0);
    // Both curves start with one point, the start credit, so point i follows roll i.
    EXPECT_EQ(b.Kredit_Verlauf(), std::vector<double>{50000});
    EXPECT_EQ(b.Erwartet_Verlauf(), std::vector<double>{50000});
    EXPECT_EQ(b.Diagonale().Netto_je_Einheit(), 0);
    EXPECT_EQ(b.Uebrige().Erwartet_je_Einheit(), 0);
}

// The rules' own example: dice 5, 5, 3 pay 300 on (5, 5) and 30 + 30 + 15 off the diagonal.
TEST_F(Bilanz_Test, OneRollSplitsDiagonalAndOtherFields) {
    Wurf({{5, 5}, {5, 3}, {3, 5}, {5, 1}, {1, 1}, {2, 4}}, 10, 5, 5, 3);
    EXPECT_EQ(b.Wuerfe(), 1);
    EXPECT_EQ(b.Kredit_Verlauf().back(), 50000 - 60 + 375);
    // Expected credit falls by stake times the field's edge, whatever the dice show: 20 on the
    // diagonal at −1/6 plus 40 elsewhere at −1/12, about 6.67.
    EXPECT_NEAR(b.Erwartet_Verlauf().back(), 50000 - 20.0 / 6 - 40.0 / 12, 1e-9);
    // The diagonal group holds (5, 5) and (1, 1). The other group holds the remaining four fields,
    // the blue (5, 1) among them, so blue and other fields are summed together.
    EXPECT_EQ(b.Diagonale().gesetzt, 20);
    EXPECT_EQ(b.Diagonale().ausgezahlt, 300);
    // Net per unit is (paid − staked) / staked: (300 − 20) / 20 = 14 here, and (75 − 40) / 40 off
    // the diagonal.
    EXPECT_NEAR(b.Diagonale().Netto_je_Einheit(), 280.0 / 20, 1e-12);
    EXPECT_NEAR(b.Diagonale().Erwartet_je_Einheit(), -1.0 / 6, 1e-12);
    EXPECT_EQ(b.Uebrige().gesetzt, 40);
    EXPECT_EQ(b.Uebrige().ausgezahlt, 75);
    EXPECT_NEAR(b.Uebrige().Netto_je_Einheit(), 35.0 / 40, 1e-12);
    EXPECT_NEAR(b.Uebrige().Erwartet_je_Einheit(), -1.0 / 12, 1e-12);
    EXPECT_EQ(b.Einsatz_Gesamt(), 60);
    EXPECT_EQ(b.Gewinn_Gesamt(), 375);
    EXPECT_EQ(b.Groesster_Gewinn(), 375);
    // Numbers are counted per die, so the two 5s of one roll count twice.
    EXPECT_EQ(b.Gefallen(5), 2);
    EXPECT_EQ(b.Gefallen(3), 1);
    EXPECT_EQ(b.Gefallen(1), 0);
    // After one roll each number is expected 2/6 times.
    EXPECT_NEAR(b.Erwartet(5), 1.0 / 3, 1e-12);
}

// A player who keeps winning can stake more than the start credit is expected to bear: the
// expected credit then ends at 0, never below.
TEST_F(Bilanz_Test, ExpectedCreditNeverFallsBelowNothing) {
    std::vector<std::pair<int, int>> alle;
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) alle.emplace_back(c, r);
    // Stakes of 90 on 81 fields are 7290 a roll. The 810 on the diagonal expect −135 and the 6480
    // elsewhere −540, so −675 a roll. At that rate 50000 lasts about 74 rolls, and the curve then
    // stays at 0.
    for (int i = 0; i < 100; ++i) Wurf(alle, 90, 5, 5, 5);  // expected -675 a roll
    const std::vector<double>& e = b.Erwartet_Verlauf();
    // Index 10 comes after ten rolls, since index 0 is the start.
    EXPECT_NEAR(e[10], 50000 - 6750, 1e-6);
    EXPECT_EQ(*std::min_element(e.begin(), e.end()), 0);
    EXPECT_EQ(e.back(), 0);
}

// Runs without a win, the biggest win and the credit line over a sequence of rolls.
struct Folge_Fall {
    const char* name;
    std::vector<std::array<int, 3>> wuerfe;  // dice; 10 on (1, 6) every time
    int laengste_serie;
    double groesster_gewinn;
    std::vector<double> kredit;
};

class Bilanz_Folge_Test : public Bilanz_Test, public ::testing::WithParamInterface<Folge_Fall> {};

TEST_P(Bilanz_Folge_Test, CountsRunsWinsAndCredit) {
    const Folge_Fall& f = GetParam();
    // Field (1, 6) is neither diagonal nor blue: it pays 15 for one of its numbers and 30 for
    // both.
    for (auto [d1, d2, d3] : f.wuerfe) Wurf({{1, 6}}, 10, d1, d2, d3);
    EXPECT_EQ(b.Wuerfe(), static_cast<int>(f.wuerfe.size()));
    EXPECT_EQ(b.Laengste_Serie_Ohne_Gewinn(), f.laengste_serie);
    EXPECT_EQ(b.Groesster_Gewinn(), f.groesster_gewinn);
    EXPECT_EQ(b.Kredit_Verlauf(), f.kredit);
    EXPECT_EQ(b.Einsatz_Gesamt(), 10.0 * f.wuerfe.size());
    const std::vector<double>& e = b.Erwartet_Verlauf();
    ASSERT_EQ(e.size(), f.wuerfe.size() + 1);
    // The expected curve drops by 10 / 12 each roll, whatever the dice show.
    for (std::size_t i = 0; i < e.size(); ++i) EXPECT_NEAR(e[i], 50000 - 10.0 * i / 12, 1e-9);
}

// OneNumberThenBoth: 1, 3, 4 pays 15 (50000 − 10 + 15 = 50005), 1, 3, 6 pays 30 (50025), and 2, 3,
// 4 pays nothing (50015). The largest win is the payout 30, not the net 20, and the only run
// without a win is the last roll.
INSTANTIATE_TEST_SUITE_P(
    Folgen, Bilanz_Folge_Test,
    ::testing::Values(
        Folge_Fall{"NoWin", {{2, 3, 4}, {2, 3, 4}}, 2, 0, {50000, 49990, 49980}},
        Folge_Fall{"OneNumberThenBoth",
                   {{1, 3, 4}, {1, 3, 6}, {2, 3, 4}},
                   1,
                   30,
                   {50000, 50005, 50025, 50015}},
        Folge_Fall{"LongestRunInTheMiddle",
                   {{2, 3, 4}, {1, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {1, 3, 4}, {2, 3, 4}},
                   3,
                   15,
                   {50000, 49990, 49995, 49985, 49975, 49965, 49970, 49960}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bilanz_Test, RollWithoutStakeCountsAsRollWithoutWin) {
    // No stake and no payout leave both curves flat, yet the roll counts as one without a win and
    // its two 1s are counted.
    Wurf({}, 0, 1, 1, 2);
    EXPECT_EQ(b.Wuerfe(), 1);
    EXPECT_EQ(b.Kredit_Verlauf().back(), 50000);
    EXPECT_EQ(b.Erwartet_Verlauf().back(), 50000);
    EXPECT_EQ(b.Laengste_Serie_Ohne_Gewinn(), 1);
    EXPECT_EQ(b.Gefallen(1), 2);
}

TEST_F(Bilanz_Test, NewGameForgetsEverything) {
    Wurf({{5, 5}, {1, 6}}, 90, 5, 5, 3);
    Wurf({{5, 5}, {1, 6}}, 90, 2, 3, 4);
    // Two rolls are played first so that every counter has moved before the reset.
    b.Neues_Spiel();
    EXPECT_EQ(b.Wuerfe(), 0);
    EXPECT_EQ(b.Kredit_Verlauf(), std::vector<double>{50000});
    EXPECT_EQ(b.Erwartet_Verlauf(), std::vector<double>{50000});
    EXPECT_EQ(b.Einsatz_Gesamt(), 0);
    EXPECT_EQ(b.Gewinn_Gesamt(), 0);
    EXPECT_EQ(b.Groesster_Gewinn(), 0);
    EXPECT_EQ(b.Laengste_Serie_Ohne_Gewinn(), 0);
    EXPECT_EQ(b.Diagonale().gesetzt, 0);
    EXPECT_EQ(b.Uebrige().ausgezahlt, 0);
    for (int zahl = 1; zahl <= 9; ++zahl) EXPECT_EQ(b.Gefallen(zahl), 0);
}

// The line through the values, cut into columns: each column's lowest and highest value.
struct Spannen_Fall {
    const char* name;
    std::vector<double> werte;
    int spalten;
    std::vector<std::pair<double, double>> spannen;
};

class Spalten_Spannen_Test : public ::testing::TestWithParam<Spannen_Fall> {};

// Points sit at x = 0 to n − 1, and column j covers x from j × (n − 1) / spalten to (j + 1) × (n −
// 1) / spalten, interpolating between points. In EachColumnItsOwnPeak, 7 points in 3 columns of
// width 2 give column 1 the points 2, 8, 3.
TEST_P(Spalten_Spannen_Test, CoversTheLineInEachColumn) {
    const Spannen_Fall& f = GetParam();
    const std::vector<Spanne> ist = Spalten_Spannen(f.werte, f.spalten);
    ASSERT_EQ(ist.size(), f.spannen.size());
    for (std::size_t j = 0; j < ist.size(); ++j) {
        EXPECT_NEAR(ist[j].tief, f.spannen[j].first, 1e-9) << "column " << j;
        EXPECT_NEAR(ist[j].hoch, f.spannen[j].second, 1e-9) << "column " << j;
    }
}

// Each value equals its index, so a column's span equals its x range.
std::vector<double> Rampe(int n) {
    std::vector<double> w(n);
    for (int i = 0; i < n; ++i) w[i] = i;
    return w;
}

// Spans of such a ramp: column j runs from j × breite to (j + 1) × breite.
std::vector<std::pair<double, double>> Rampen_Spannen(int spalten, double breite) {
    std::vector<std::pair<double, double>> s;
    for (int j = 0; j < spalten; ++j) s.emplace_back(j * breite, (j + 1) * breite);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spalten_Spannen_Test,
    ::testing::Values(
        Spannen_Fall{"NoValues", {}, 3, {}}, Spannen_Fall{"NoColumns", {1, 2}, 0, {}},
        Spannen_Fall{"OneValueFillsAllColumns", {7}, 2, {{7, 7}, {7, 7}}},
        Spannen_Fall{"TwoValuesInterpolated", {0, 3}, 3, {{0, 1}, {1, 2}, {2, 3}}},
        Spannen_Fall{"FallingLine", {3, 0}, 3, {{2, 3}, {1, 2}, {0, 1}}},
        Spannen_Fall{"PeakInsideAColumnIsKept", {0, 10, 0, 10, 0}, 2, {{0, 10}, {0, 10}}},
        Spannen_Fall{"EachColumnItsOwnPeak", {1, 5, 2, 8, 3, 9, 4}, 3, {{1, 5}, {2, 8}, {3, 9}}},
        Spannen_Fall{"TenThousandRollsOnAHundredColumns", Rampe(10001), 100,
                     Rampen_Spannen(100, 100)},
        Spannen_Fall{"FewerPointsThanColumns", Rampe(3), 4, Rampen_Spannen(4, 0.5)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarello
