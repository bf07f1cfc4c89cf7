// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "anzeige_protokoll.h"
#include "spiel.h"

namespace zarello {
namespace {

class Statistik_Test : public ::testing::Test {
protected:
    void SetUp() override { Neues_Spiel(s, a); }
    // Sets the three dice and runs Statistik, which counts the game, adds it to the history and
    // updates the bars.
    void Spiel(int d1, int d2, int d3) {
        s.Wurf[1] = static_cast<std::int16_t>(d1);
        s.Wurf[2] = static_cast<std::int16_t>(d2);
        s.Wurf[3] = static_cast<std::int16_t>(d3);
        Statistik(s, a);
    }
    // Row r of the history as its three die texts; row 1 is the top and row 12 the bottom.
    std::string Reihe(int r) {
        return a.verlauf_text[r][1] + "," + a.verlauf_text[r][2] + "," + a.verlauf_text[r][3];
    }
    // Counts cells in the newest-game colour, checks that every other cell has the plain colour,
    // and returns the count in whole rows.
    int Markierte_Reihen() {
        int n = 0;
        for (int r = 1; r <= 12; ++r) {
            for (int w = 1; w <= 3; ++w) {
                if (a.verlauf_farbe[r][w] == Farbe_Verlauf_Neu)
                    ++n;
                else
                    EXPECT_EQ(a.verlauf_farbe[r][w], Farbe_Verlauf);
            }
        }
        return n / 3;
    }
    Spielstand s;
    test::Anzeige_Protokoll a;
};

TEST_F(Statistik_Test, FirstGameFillsTheBottomRow) {
    a.grafik.clear();
    // On the first game only the bottom row holds text.
    Spiel(5, 5, 3);
    EXPECT_EQ(a.skala, "  1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(a.spiel_nr, "1");
    EXPECT_EQ(Reihe(12), "5,5,3");
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(a.verlauf_farbe[12][w], RGB(200, 100, 200));
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(Reihe(r), ",,");
    EXPECT_EQ(Markierte_Reihen(), 1);
    EXPECT_EQ(s.Haeufigkeit[5], 2);
    EXPECT_EQ(s.Haeufigkeit[3], 1);
    // Counting ends before drawing: a number on two dice is drawn twice at its new height.
    EXPECT_EQ(a.grafik,
              (std::vector<std::string>{"Achsen", "Balken 5 2", "Balken 5 2", "Balken 3 1"}));
}

TEST_F(Statistik_Test, HistoryMovesUpAfterTwelveGames) {
    // Die 1 shows n % 9 + 1: game 1 shows 2, game 2 shows 3 and game 12 shows 4.
    for (int n = 1; n <= 12; ++n) Spiel(n % 9 + 1, 1, 2);
    EXPECT_EQ(Reihe(1), "4,1,2");   // game 12 at the top
    EXPECT_EQ(Reihe(12), "2,1,2");  // game 1 at the bottom
    EXPECT_EQ(Markierte_Reihen(), 1);
    // With all 12 rows full, the newest game takes the top row and the oldest drops off the
    // bottom.
    Spiel(9, 9, 8);  // game 13
    EXPECT_EQ(a.spiel_nr, "13");
    EXPECT_EQ(Reihe(1), "9,9,8");
    EXPECT_EQ(Reihe(2), "4,1,2");
    EXPECT_EQ(Reihe(12), "3,1,2");  // game 2 is now the oldest shown
    EXPECT_EQ(Markierte_Reihen(), 1);
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(a.verlauf_farbe[1][w], Farbe_Verlauf_Neu);
}

TEST_F(Statistik_Test, FullBarIsWipedAndRestarts) {
    s.Haeufigkeit[5] = 45;
    s.Haeufigkeit[1] = 44;
    a.grafik.clear();
    // Number 5 was already at 45, so its bar is wiped at height 45 and restarts at 1. Number 1 was
    // at 44 and grows to 45.
    Spiel(5, 1, 2);
    EXPECT_EQ(s.Haeufigkeit[5], 1);
    EXPECT_EQ(s.Haeufigkeit[1], 45);
    EXPECT_EQ(a.grafik, (std::vector<std::string>{"Achsen", "Loeschen 5 45", "Balken 5 1",
                                                  "Balken 1 45", "Balken 2 1"}));
    // 44 appearances and the number on two dice: the count reaches 46.
    s.Haeufigkeit[9] = 44;
    // Only a count already at 45 before the roll is wiped, so here 44 passes 45 without a wipe.
    Spiel(9, 9, 8);
    EXPECT_EQ(s.Haeufigkeit[9], 46);
}

TEST_F(Statistik_Test, NewGameResetsStatisticsDisplays) {
    Spiel(5, 5, 3);
    Spiel(1, 4, 2);
    a.grafik.clear();
    // Neues_Spiel clears the whole graph with one command instead of one per bar.
    Neues_Spiel(s, a);
    EXPECT_EQ(s.Spiel_Nr, 0);
    EXPECT_EQ(s.Haeufigkeit[5], 0);
    EXPECT_EQ(a.spiel_nr, "");
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(Reihe(r), ",,");
    EXPECT_EQ(Markierte_Reihen(), 0);
    EXPECT_EQ(a.grafik, (std::vector<std::string>{"Alle loeschen"}));
}

}  // namespace
}  // namespace zarello
