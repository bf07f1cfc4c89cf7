// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "spiel_datei.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "anzeige_protokoll.h"
#include "brett.h"
#include "spiel.h"
#include "wuerfel.h"

namespace zarello {
namespace {

// A game of 20 rolls played by the rules, with chips left on the board afterwards.
Gemerktes_Spiel Gespieltes_Spiel() {
    test::Anzeige_Protokoll a;
    Spielstand s;
    Bilanz b;
    Neues_Spiel(s, a);
    std::mt19937 zufall(7);
    for (int wurf = 0; wurf < 20; ++wurf) {
        for (int i = 0; i < 5; ++i) Jeton_Setzen(s, a, static_cast<Feldindex>(zufall() % 81));
        Wuerfel_Werfen(s, [&] { return std::uniform_real_distribution<double>()(zufall); });
        s.Wurf_Alt = s.Wurf;
        Auswerten(s, [](Feldindex) { return true; });
        b.Wurf_Erfassen(s);
        Abrechnen(s, a);
        Statistik(s, a);
    }
    Jeton_Setzen(s, a, 40);
    return {s, Zahl_Text(s.Gewinn), b.Daten()};
}

TEST(Spiel_Datei, KeepsEverythingThePlayerSees) {
    const Gemerktes_Spiel g = Gespieltes_Spiel();
    const auto gelesen = Spiel_Aus_Text(Spiel_Text(g));
    ASSERT_TRUE(gelesen);
    const Spielstand& s = gelesen->stand;
    EXPECT_EQ(s.Kredit, g.stand.Kredit);
    EXPECT_EQ(s.Einsatz, g.stand.Einsatz);
    EXPECT_EQ(s.Satz, g.stand.Satz);
    EXPECT_EQ(s.Wurf_Alt, g.stand.Wurf_Alt);
    EXPECT_EQ(s.Spiel_Nr, 20);
    EXPECT_EQ(s.Verlauf, g.stand.Verlauf);
    EXPECT_EQ(s.Haeufigkeit, g.stand.Haeufigkeit);
    EXPECT_EQ(gelesen->gewinn_text, g.gewinn_text);
    EXPECT_EQ(gelesen->bilanz.kredit, g.bilanz.kredit);
    EXPECT_EQ(gelesen->bilanz.erwartet, g.bilanz.erwartet);  // exact, to the last bit
    EXPECT_EQ(gelesen->bilanz.gefallen, g.bilanz.gefallen);
    EXPECT_EQ(gelesen->bilanz.diagonale.ausgezahlt, g.bilanz.diagonale.ausgezahlt);
    EXPECT_EQ(gelesen->bilanz.laengste_serie, g.bilanz.laengste_serie);
    // Written again, the text is the same.
    EXPECT_EQ(Spiel_Text(*gelesen), Spiel_Text(g));
}

// A bar just below the top of the scale grows past it when two dice show its number: the
// next roll wipes it. Such a game is a game.
TEST(Spiel_Datei, BarPastTheScaleAfterADoubleIsKept) {
    Gemerktes_Spiel g = Gespieltes_Spiel();
    test::Anzeige_Protokoll a;
    g.stand.Haeufigkeit[8] = Balken_Grenze - 1;
    g.stand.Wurf = {0, 5, 8, 8};
    Statistik(g.stand, a);
    ASSERT_EQ(g.stand.Haeufigkeit[8], Balken_Grenze + 1);
    const auto gelesen = Spiel_Aus_Text(Spiel_Text(g));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->stand.Haeufigkeit[8], Balken_Grenze + 1);
}

// Lines of the text replaced, each case one value no game can reach and everything else
// consistent with it, so that only that value can be the reason. The keyword "letzte" names
// the curve's last point; an empty keyword replaces the whole text.
struct Schaden {
    const char* name;
    std::vector<std::pair<std::string, std::string>> zeilen;
};

std::string Ersetzen(std::string text, const Schaden& f) {
    for (const auto& [wort, zeile] : f.zeilen) {
        if (wort.empty()) return zeile;
        std::size_t anfang = wort == "letzte" ? text.rfind('\n', text.rfind("\nende") - 1)
                                              : text.find("\n" + wort + " ");
        if (anfang == std::string::npos) return "keine solche Zeile";
        const auto ende = text.find('\n', anfang + 1);
        text = text.substr(0, anfang + 1) + zeile + text.substr(ende);
    }
    return text;
}

class Spiel_Datei_Schaden : public ::testing::TestWithParam<Schaden> {};

TEST_P(Spiel_Datei_Schaden, IsRejected) {
    const std::string gut = Spiel_Text(Gespieltes_Spiel());
    ASSERT_TRUE(Spiel_Aus_Text(gut));
    const std::string text = Ersetzen(gut, GetParam());
    ASSERT_NE(text, gut);
    EXPECT_FALSE(Spiel_Aus_Text(text)) << text.substr(0, 300);
}

// A board with `wert` on field 0 and nothing else, and its stake.
std::vector<std::pair<std::string, std::string>> Nur_Satz(int wert) {
    std::string z = "satz " + std::to_string(wert);
    for (int k = 1; k < 81; ++k) z += " 0";
    return {{"einsatz", "einsatz " + std::to_string(wert)}, {"satz", z}};
}

// The credit and the curve's end both at `kredit`.
std::vector<std::pair<std::string, std::string>> Kredit(const std::string& kredit) {
    return {{"kredit", "kredit " + kredit}, {"letzte", kredit + " 50000"}};
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spiel_Datei_Schaden,
    ::testing::Values(
        Schaden{"leer", {{"", ""}}}, Schaden{"fremd", {{"", "[Rekorde]\nFormat=1\n"}}},
        Schaden{"abgeschnitten", {{"kurve", "kurve 21\n50000 50000"}}},
        Schaden{"kredit_unter_null", Kredit("-10")},
        Schaden{"kredit_ueber_grenze", Kredit("1000010")}, Schaden{"kredit_nan", Kredit("nan")},
        Schaden{"kredit_bruch", Kredit("100.5")},
        Schaden{"kurve_endet_anders", {{"kredit", "kredit 123450"}}},
        Schaden{"satz_kein_vielfaches", Nur_Satz(15)}, Schaden{"satz_ueber_90", Nur_Satz(100)},
        Schaden{"einsatz_passt_nicht", {{"einsatz", "einsatz 20"}}},
        Schaden{"wuerfel_null", {{"wurf_alt", "wurf_alt 0 1 1"}}},
        Schaden{"wuerfel_zehn", {{"wurf_alt", "wurf_alt 10 1 1"}}},
        Schaden{"keine_flaeche_des_wuerfels", {{"wurf_alt", "wurf_alt 9 9 9"}}},
        Schaden{"spiel_nr_negativ", {{"spiel_nr", "spiel_nr -1"}}},
        Schaden{"haeufigkeit_ueber_skala", {{"haeufigkeit", "haeufigkeit 48 0 0 0 0 0 0 0 0"}}},
        Schaden{"verlauf_zu_kurz", {{"verlauf", "verlauf 1 2 3"}}},
        Schaden{"kurve_zu_lang", {{"kurve", "kurve 9999999"}}},
        Schaden{"gefallen_passt_nicht", {{"gefallen", "gefallen 0 0 0 0 0 0 0 0 0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Spiel_Datei, RandomBytesAndEveryCutAreRejected) {
    const std::string gut = Spiel_Text(Gespieltes_Spiel());
    // Every prefix that ends before the closing word.
    for (std::size_t n = 0; n + 5 < gut.size(); n += 7)
        EXPECT_FALSE(Spiel_Aus_Text(gut.substr(0, n))) << n;
    std::mt19937 zufall(11);
    for (int i = 0; i < 200; ++i) {
        std::string bytes(1 + zufall() % 3000, '\0');
        for (char& c : bytes) c = static_cast<char>(zufall());
        EXPECT_FALSE(Spiel_Aus_Text(bytes));
    }
}

}  // namespace
}  // namespace zarello
