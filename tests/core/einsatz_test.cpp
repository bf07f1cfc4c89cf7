// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "anzeige_protokoll.h"
#include "spiel.h"

namespace zarello {
namespace {

class Einsatz : public ::testing::Test {
protected:
    // Each test starts from a new game with full credit and cleared displays.
    void SetUp() override { Neues_Spiel(s, a); }
    Spielstand s;
    test::Anzeige_Protokoll a;
};

TEST_F(Einsatz, NewGameStartsWithFullCreditAndEmptyDisplays) {
    // The displays are filled first, so the test sees Neues_Spiel clear them.
    a.spiel_nr = a.gewinn = "x";
    a.feld[7] = "30";
    Neues_Spiel(s, a);
    EXPECT_EQ(s.Kredit, 50000);
    EXPECT_EQ(s.Jeton, 10);
    EXPECT_EQ(a.kredit, "50000");
    EXPECT_EQ(a.einsatz, "0");
    EXPECT_EQ(a.gewinn, "");
    EXPECT_EQ(a.spiel_nr, "");
    EXPECT_EQ(a.feld[7], "");
}

TEST_F(Einsatz, TenChipsOnOneFieldStopAtNinety) {
    // A chip is worth 10 (Jeton). After nine chips the field holds 90, and the last three change
    // neither the field nor the stake.
    for (int i = 0; i < 12; ++i) Jeton_Setzen(s, a, 22);
    EXPECT_EQ(s.Satz[22], 90);
    EXPECT_EQ(s.Einsatz, 90);
    EXPECT_EQ(a.feld[22], "90");
    EXPECT_EQ(a.einsatz, "90");
}

TEST_F(Einsatz, TakingBackChipsEmptiesTheCaptionNotZero) {
    struct Fall {
        int chips;
        bool leer;
        const char* text;
    };
    for (const Fall f : {Fall{1, true, ""}, Fall{2, false, "10"}, Fall{3, false, "20"}}) {
        SCOPED_TRACE(f.chips);
        Neues_Spiel(s, a);
        for (int i = 0; i < f.chips; ++i) Jeton_Setzen(s, a, 5);
        // Jeton_Entfernen returns true only when the field becomes empty, and the caption is then
        // empty rather than 0.
        EXPECT_EQ(Jeton_Entfernen(s, a, 5), f.leer);
        EXPECT_EQ(a.feld[5], f.text);
        EXPECT_EQ(s.Einsatz, 10 * (f.chips - 1));
    }
    // A field without chips stays as it is.
    EXPECT_FALSE(Jeton_Entfernen(s, a, 6));
    EXPECT_EQ(s.Satz[6], 0);
    EXPECT_EQ(s.Einsatz, 20);
}

TEST_F(Einsatz, ClearingKeepsCreditAndWinDisplays) {
    Jeton_Setzen(s, a, 0);
    Jeton_Setzen(s, a, 80);
    a.gewinn = "135";
    Einsatz_Loeschen(s, a);
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(s.Satz[0] + s.Satz[80], 0);
    EXPECT_EQ(a.feld[0], "");
    EXPECT_EQ(a.feld[80], "");
    EXPECT_EQ(a.einsatz, "0");
    EXPECT_EQ(a.gewinn, "135");
    EXPECT_EQ(a.kredit, "50000");
}

TEST_F(Einsatz, StakeAboveCreditIsRefused) {
    s.Kredit = 100;
    s.Einsatz = 110;
    // A stake of 110 above a credit of 100 is refused with a message; a stake equal to the credit
    // passes.
    EXPECT_FALSE(Einsatz_Pruefen(s, a));
    EXPECT_EQ(a.meldung, "Einsatz zu hoch");
    a.meldung.clear();
    s.Einsatz = 100;
    EXPECT_TRUE(Einsatz_Pruefen(s, a));
    EXPECT_EQ(a.meldung, "");
}

TEST_F(Einsatz, SettlementOutcomes) {
    struct Fall {
        double kredit, einsatz;
        int gewinn;
        Ergebnis ergebnis;
        const char* kredit_text;
        const char* meldung;
    };
    // Kredit − Einsatz + Gewinn_Summe decides the outcome. A result of 0 or 5 loses everything,
    // while 10 goes on. 999000 − 1000 + 2000 = 1000000 still goes on, but 1000010 breaks the bank
    // and starts a new game at 50000.
    const Fall faelle[] = {
        {50000, 0, 0, Ergebnis::Weiter, "50000", ""},
        {100, 100, 0, Ergebnis::Alles_Verspielt, "0", "Sie haben alles verspielt!"},
        {105, 100, 0, Ergebnis::Alles_Verspielt, "5", "Sie haben alles verspielt!"},
        {110, 100, 0, Ergebnis::Weiter, "10", ""},
        {999000, 1000, 2000, Ergebnis::Weiter, "1000000", ""},
        {999000, 1000, 2010, Ergebnis::Bank_Gesprengt, "50000", "Sie haben die Bank gesprengt!!!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kredit_text);
        Neues_Spiel(s, a);
        a.meldung.clear();
        s.Kredit = f.kredit;
        s.Einsatz = f.einsatz;
        s.Gewinn_Summe = static_cast<std::int16_t>(f.gewinn);
        EXPECT_EQ(Abrechnen(s, a), f.ergebnis);
        EXPECT_EQ(a.kredit, f.kredit_text);
        EXPECT_EQ(a.meldung, f.meldung);
    }
    // After breaking the bank the new game has begun: no stake, no win shown.
    EXPECT_EQ(s.Kredit, 50000);
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(a.gewinn, "");
}

TEST(Zahl_Text, PlainWholeNumbers) {
    EXPECT_EQ(Zahl_Text(50000), "50000");
    EXPECT_EQ(Zahl_Text(0), "0");
    EXPECT_EQ(Zahl_Text(135), "135");
    EXPECT_EQ(Zahl_Text(1000000), "1000000");
    EXPECT_EQ(Zahl_Text(1051230), "1051230");
}

TEST(Auf_16_Bit, RoundsHalfToEven) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Auf_16_Bit(2.5), 2);
    EXPECT_EQ(Auf_16_Bit(3.5), 4);
    EXPECT_EQ(Auf_16_Bit(15.0), 15);
    EXPECT_EQ(Auf_16_Bit(7020.0), 7020);
}

}  // namespace
}  // namespace zarello
