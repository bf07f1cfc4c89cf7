// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "wuerfel.h"

namespace zarello {
namespace {

// Feeds Wuerfel_Werfen exact uniform numbers, in the order it draws them.
Gleichverteilung Folge(std::vector<double> werte) {
    // The lambda owns the list and an index. at() throws std::out_of_range if the roll asks for
    // more numbers than the test supplied, so an extra draw fails the test.
    return [werte = std::move(werte), i = std::size_t{0}]() mutable { return werte.at(i++); };
}

TEST(Wuerfel, ExtremeDrawsGiveFirstAndLastFace) {
    // This is the largest double below 1, the top of the half-open range. It must land on face
    // position 6, not on a seventh position.
    const double fast_eins = std::nextafter(1.0, 0.0);
    struct Fall {
        double u;
        int w1, w2, w3;
    };
    for (const Fall f : {Fall{0.0, 1, 1, 2}, Fall{fast_eins, 9, 9, 8}}) {
        Spielstand s;
        Wuerfel_Werfen(s, Folge({f.u, f.u, f.u}));
        EXPECT_EQ(s.Wurf[1], f.w1);
        EXPECT_EQ(s.Wurf[2], f.w2);
        EXPECT_EQ(s.Wurf[3], f.w3);
    }
}

TEST(Wuerfel, DrawsAreTakenForDiceOneTwoThreeInOrder) {
    Spielstand s;
    // Positions 3, 5 and 2: die 1 shows 5, die 2 shows 8, die 3 shows 3.
    Wuerfel_Werfen(s, Folge({2.5 / 6, 4.5 / 6, 1.5 / 6}));
    // Each draw is the middle of its sixth, so no rounding in 6u + 1 can push it onto a
    // neighbouring face.
    EXPECT_EQ(s.Wurf[1], 5);
    EXPECT_EQ(s.Wurf[2], 8);
    EXPECT_EQ(s.Wurf[3], 3);
}

TEST(Wuerfel, FaceTablesCarryEveryNumberOnTwoDice) {
    std::array<int, 10> anzahl{};
    for (int k = 1; k <= 3; ++k) {
        int summe = 0;
        std::set<int> zahlen;
        for (int f = 1; f <= 6; ++f) {
            summe += Augenzahl(k, f);
            zahlen.insert(Augenzahl(k, f));
            ++anzahl[Augenzahl(k, f)];
        }
        // Each die has six distinct faces from 1 to 9 that sum to 30, for example die 1: 1 + 2 + 5
        // + 6 + 7 + 9 = 30.
        EXPECT_EQ(summe, 30);
        EXPECT_EQ(zahlen.size(), 6u);
    }
    // The eighteen faces cover nine numbers, each counted twice. Index 0 of anzahl stays unused.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(anzahl[n], 2) << n;
}

// The faces of the three dice, as the dice information window lists them.
TEST(Wuerfel, FacesOfEachDie) {
    // Row 0 and column 0 are padding, so die and face numbers index from 1.
    const int flaechen[4][7] = {
        {},
        {0, 1, 2, 5, 6, 7, 9},
        {0, 1, 3, 4, 5, 8, 9},
        {0, 2, 3, 4, 6, 7, 8},
    };
    for (int k = 1; k <= 3; ++k)
        for (int f = 1; f <= 6; ++f) EXPECT_EQ(Augenzahl(k, f), flaechen[k][f]) << k << " " << f;
}

// The face position is the integer part of 6u + 1: each sixth of [0, 1) is one face.
TEST(Wuerfel, EachSixthOfTheDrawIsOneFace) {
    // The pairs straddle each boundary: 0.16 gives 1.96, face 1, while 0.17 gives 2.02, face 2.
    // 0.5 gives exactly 4.
    const std::pair<double, int> faelle[] = {
        {0.0, 1},
        {0.16, 1},
        {0.17, 2},
        {0.33, 2},
        {0.34, 3},
        {0.5, 4},
        {0.66, 4},
        {0.67, 5},
        {0.83, 5},
        {0.84, 6},
        {std::nextafter(1.0, 0.0), 6},
    };
    for (const auto& [u, f] : faelle) EXPECT_EQ(Seitenposition(u), f) << u;
}

TEST(Wuerfel, GeneratorStaysBelowOne) {
    Zufallsgenerator g(12345);
    double groesster = 0;
    for (int i = 0; i < 100000; ++i) {
        const double u = g();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        groesster = std::max(groesster, u);
    }
    EXPECT_GT(groesster, 0.999);
}

// Of the 36 face pairs of two dice, the first die wins 17 and loses 16. The other 3 pairs are ties
// on shared numbers, for example 1, 5 and 9 for dice 1 and 2.
TEST(Wuerfel, CyclicDiceBeatEachOther17To16) {
    auto vergleich = [](int a, int b) {
        int hoeher = 0, tiefer = 0;
        for (int f = 1; f <= 6; ++f) {
            for (int g = 1; g <= 6; ++g) {
                hoeher += Augenzahl(a, f) > Augenzahl(b, g);
                tiefer += Augenzahl(a, f) < Augenzahl(b, g);
            }
        }
        return std::pair{hoeher, tiefer};
    };
    EXPECT_EQ(vergleich(1, 2), std::pair(17, 16));
    EXPECT_EQ(vergleich(2, 3), std::pair(17, 16));
    EXPECT_EQ(vergleich(3, 1), std::pair(17, 16));
}

TEST(Wuerfel, NumberShowsOnceIn66AndTwiceIn6Of216) {
    for (int n = 1; n <= 9; ++n) {
        int mindestens_einmal = 0, zweimal = 0;
        for (int f1 = 1; f1 <= 6; ++f1) {
            for (int f2 = 1; f2 <= 6; ++f2) {
                for (int f3 = 1; f3 <= 6; ++f3) {
                    const int mal =
                        (Augenzahl(1, f1) == n) + (Augenzahl(2, f2) == n) + (Augenzahl(3, f3) == n);
                    mindestens_einmal += mal >= 1;
                    zweimal += mal == 2;
                    EXPECT_LT(mal, 3);
                }
            }
        }
        // Only two dice carry n, one face each. 5 · 5 · 6 = 150 of 216 rolls show it on neither,
        // which leaves 66, and both show it in 1 · 1 · 6 = 6.
        EXPECT_EQ(mindestens_einmal, 66) << n;
        EXPECT_EQ(zweimal, 6) << n;
    }
}

}  // namespace
}  // namespace zarello
