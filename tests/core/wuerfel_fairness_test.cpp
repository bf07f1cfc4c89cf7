// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Fairness of the dice, checked the way gaming regulators check an electronic game of
// chance: at 99 % confidence, a chi-square test of each face's frequency, a runs test,
// a correlation test between the dice of one play and a serial correlation test against
// the previous play. The statistics are plain functions, so that the same checks can be
// shown to reject dice that are slightly unfair.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "spielstand.h"
#include "wuerfel.h"

namespace zarello {
namespace {

// ---------------------------------------------------------------------------------------
// Statistics

// Regularised upper incomplete gamma function Q(a, x): a power series below a + 1, a
// continued fraction (modified Lentz) above.
double Gamma_Q(double a, double x) {
    if (x <= 0) return 1;
    const double log_vorfaktor = -x + a * std::log(x) - std::lgamma(a);
    if (x < a + 1) {
        double summand = 1 / a;
        double summe = summand;
        for (int n = 1; n < 1000 && std::abs(summand) > std::abs(summe) * 1e-16; ++n) {
            summand *= x / (a + n);
            summe += summand;
        }
        return 1 - summe * std::exp(log_vorfaktor);
    }
    constexpr double winzig = 1e-300;
    double b = x + 1 - a;
    double c = 1 / winzig;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < winzig) d = winzig;
        c = b + an / c;
        if (std::abs(c) < winzig) c = winzig;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::abs(delta - 1) < 1e-16) break;
    }
    return std::exp(log_vorfaktor) * h;
}

// Solves f(x) = ziel for a function falling from above ziel at unten to below it at oben.
template <class F>
double Halbieren(F f, double unten, double oben, double ziel) {
    for (int i = 0; i < 200; ++i) {
        const double mitte = (unten + oben) / 2;
        (f(mitte) > ziel ? unten : oben) = mitte;
    }
    return (unten + oben) / 2;
}

// Critical value of the chi-square distribution: exceeded with probability 1 - niveau.
double Chi_Quadrat_Grenze(int freiheitsgrade, double niveau) {
    const double k = freiheitsgrade / 2.0;
    return Halbieren([k](double x) { return Gamma_Q(k, x / 2); }, 0, 1000, 1 - niveau);
}

// Two-sided critical value of the standard normal distribution.
double Normal_Grenze(double niveau) {
    return Halbieren([](double z) { return std::erfc(z / std::sqrt(2.0)); }, 0, 40, 1 - niveau);
}

// Pearson's chi-square statistic of observed counts against equal expected counts.
double Chi_Quadrat(std::span<const std::int64_t> anzahl) {
    double gesamt = 0;
    for (const auto a : anzahl) gesamt += static_cast<double>(a);
    const double erwartet = gesamt / static_cast<double>(anzahl.size());
    double chi = 0;
    for (const auto a : anzahl) chi += (a - erwartet) * (a - erwartet) / erwartet;
    return chi;
}

// Wald–Wolfowitz runs test of a two-valued sequence: z-score of the number of runs.
double Runs_Z(const std::vector<bool>& folge) {
    const double n = static_cast<double>(folge.size());
    const double n1 = static_cast<double>(std::count(folge.begin(), folge.end(), true));
    const double n2 = n - n1;
    double runs = folge.empty() ? 0 : 1;
    for (std::size_t i = 1; i < folge.size(); ++i) runs += folge[i] != folge[i - 1];
    const double mu = 2 * n1 * n2 / n + 1;
    const double varianz = 2 * n1 * n2 * (2 * n1 * n2 - n) / (n * n * (n - 1));
    return (runs - mu) / std::sqrt(varianz);
}

// Pearson's correlation coefficient of two equally long series.
double Korrelation(std::span<const double> x, std::span<const double> y) {
    const double n = static_cast<double>(x.size());
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= n;
    my /= n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

// Bound on |r| for n uncorrelated pairs: r √(n − 1) is close to standard normal.
double Korrelation_Grenze(std::size_t n, double niveau) {
    return Normal_Grenze(niveau) / std::sqrt(static_cast<double>(n - 1));
}

// ---------------------------------------------------------------------------------------
// Rolls and the four checks

constexpr double Niveau = 0.99;
constexpr int Pruef_Wuerfe = 1'000'000;
// Chosen once for repeatable runs; not tuned to make the tests pass.
constexpr std::uint64_t Pruef_Saat = 4711;

// The face position (1 to 6) of die k showing wert: each die's six numbers are distinct.
int Position(int k, int wert) {
    for (int f = 1; f <= 6; ++f) {
        if (Augenzahl(k, f) == wert) return f;
    }
    return 0;
}

// Face positions per die, index 1 to 3, one entry per play.
using Wurfreihe = std::array<std::vector<double>, 4>;

template <class Werfen>
Wurfreihe Aufzeichnen(int spiele, Werfen werfen) {
    Wurfreihe reihe;
    for (int k = 1; k <= 3; ++k) reihe[k].reserve(spiele);
    Spielstand s;
    for (int i = 0; i < spiele; ++i) {
        werfen(s);
        for (int k = 1; k <= 3; ++k) reihe[k].push_back(Position(k, s.Wurf[k]));
    }
    return reihe;
}

Wurfreihe Aufzeichnen_Mit(int spiele, const Gleichverteilung& u) {
    return Aufzeichnen(spiele, [&u](Spielstand& s) { Wuerfel_Werfen(s, u); });
}

// One check: its statistic and the bound its absolute value must stay below.
struct Pruefung {
    std::string name;
    double wert, grenze;
    bool Besteht() const { return std::abs(wert) < grenze; }
    std::string Text() const {
        return name + " " + std::to_string(wert) + " (bound " + std::to_string(grenze) + ")";
    }
};

// All checks at 99 %: per die the chi-square test of the six faces, the runs test and the
// serial correlation with the previous play; per pair of dice the correlation within a play.
std::vector<Pruefung> Pruefungen(const Wurfreihe& reihe) {
    const std::size_t n = reihe[1].size();
    const double chi_grenze = Chi_Quadrat_Grenze(5, Niveau);
    const double z_grenze = Normal_Grenze(Niveau);
    std::vector<Pruefung> pruefungen;
    for (int k = 1; k <= 3; ++k) {
        const std::span<const double> w(reihe[k]);
        const std::string die = " die " + std::to_string(k);

        std::array<std::int64_t, 6> anzahl{};
        for (const double f : w) ++anzahl[static_cast<std::size_t>(f) - 1];
        pruefungen.push_back({"chi-square" + die, Chi_Quadrat(anzahl), chi_grenze});

        // High faces 4 to 6 against low faces 1 to 3, which are equally likely.
        std::vector<bool> hoch(n);
        for (std::size_t i = 0; i < n; ++i) hoch[i] = w[i] > 3.5;
        pruefungen.push_back({"runs" + die, Runs_Z(hoch), z_grenze});

        pruefungen.push_back({"serial" + die, Korrelation(w.subspan(1), w.first(n - 1)),
                              Korrelation_Grenze(n - 1, Niveau)});
    }
    for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{1, 3}}) {
        pruefungen.push_back({"play dice " + std::to_string(a) + "-" + std::to_string(b),
                              Korrelation(reihe[a], reihe[b]), Korrelation_Grenze(n, Niveau)});
    }
    return pruefungen;
}

// The checks that reject fairness, as text.
std::vector<std::string> Verworfen(const Wurfreihe& reihe) {
    std::vector<std::string> verworfen;
    for (const auto& p : Pruefungen(reihe)) {
        if (!p.Besteht()) verworfen.push_back(p.Text());
    }
    return verworfen;
}

bool Enthaelt(const std::vector<std::string>& verworfen, const std::string& pruefung) {
    return std::any_of(verworfen.begin(), verworfen.end(),
                       [&](const std::string& v) { return v.starts_with(pruefung + " "); });
}

std::string Liste(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const auto& z : zeilen) text += "\n  " + z;
    return text;
}

// ---------------------------------------------------------------------------------------
// Tests

TEST(Fairness, CriticalValuesMatchTheTables) {
    struct Fall {
        int freiheitsgrade;
        double niveau, tabelle;
    };
    for (const Fall f : {Fall{1, 0.99, 6.635}, Fall{5, 0.99, 15.086}, Fall{5, 0.95, 11.070},
                         Fall{10, 0.99, 23.209}, Fall{30, 0.99, 50.892}}) {
        EXPECT_NEAR(Chi_Quadrat_Grenze(f.freiheitsgrade, f.niveau), f.tabelle, 0.0015)
            << f.freiheitsgrade << " degrees of freedom at " << f.niveau;
    }
    EXPECT_NEAR(Normal_Grenze(0.99), 2.576, 0.0005);
    EXPECT_NEAR(Normal_Grenze(0.95), 1.960, 0.0005);
}

TEST(Fairness, RunsTestCountsRuns) {
    // Alternating values make the most runs, two blocks the fewest.
    std::vector<bool> wechselnd(1000), bloecke(1000);
    for (std::size_t i = 0; i < 1000; ++i) {
        wechselnd[i] = i % 2 == 0;
        bloecke[i] = i < 500;
    }
    EXPECT_GT(Runs_Z(wechselnd), 30);
    EXPECT_LT(Runs_Z(bloecke), -30);
    // H H L L H L: three of each kind in four runs, exactly the expected number.
    EXPECT_NEAR(Runs_Z({true, true, false, false, true, false}), 0, 1e-12);
}

TEST(Fairness, ProgramDicePassAllChecksOnAMillionRolls) {
    Programm_Generator().Saeen(Pruef_Saat);
    const Wurfreihe reihe = Aufzeichnen(Pruef_Wuerfe, [](Spielstand& s) { Wuerfel_Werfen(s); });
    ASSERT_EQ(reihe[1].size(), static_cast<std::size_t>(Pruef_Wuerfe));
    for (const auto& p : Pruefungen(reihe)) {
        EXPECT_TRUE(p.Besteht()) << "rejected: " << p.Text();
        std::cout << "  " << p.Text() << "\n";
    }
}

// Unfair dice built on the program's generator class and fed through the same roll.
struct Unfair {
    const char* name;
    // Wraps a fair source; the draws come for die 1, 2, 3 of a play in that order.
    Gleichverteilung (*quelle)(Zufallsgenerator& g);
    std::vector<std::string> erwartet;
};

Gleichverteilung Sechs_Zu_Oft(Zufallsgenerator& g) {
    // Die 1 shows face 6 with probability 1/6 + 0.005 instead of 1/6.
    return [&g, zug = 0]() mutable {
        const bool wuerfel_1 = zug++ % 3 == 0;
        if (wuerfel_1 && g() < 0.006) return 5.5 / 6;
        return g();
    };
}

Gleichverteilung Folgt_Wuerfel_1(Zufallsgenerator& g) {
    // In one play of a hundred, die 2 repeats the draw of die 1.
    return [&g, zug = 0, erster = 0.0]() mutable {
        const int wuerfel = zug++ % 3;
        const double u = g();
        if (wuerfel == 0) erster = u;
        if (wuerfel == 1 && g() < 0.01) return erster;
        return u;
    };
}

Gleichverteilung Wiederholt_Vorigen(Zufallsgenerator& g) {
    // In one play of a hundred, a die repeats its draw of the previous play.
    return [&g, zug = 0, vorige = std::array<double, 3>{0.5, 0.5, 0.5}]() mutable {
        const int wuerfel = zug++ % 3;
        double u = g();
        if (g() < 0.01) u = vorige[wuerfel];
        vorige[wuerfel] = u;
        return u;
    };
}

TEST(Fairness, ChecksRejectSlightlyUnfairDice) {
    const Unfair faelle[] = {
        {"face 6 of die 1 too often", Sechs_Zu_Oft, {"chi-square die 1"}},
        {"die 2 copies die 1", Folgt_Wuerfel_1, {"play dice 1-2"}},
        {"dice repeat the previous play",
         Wiederholt_Vorigen,
         {"serial die 1", "serial die 2", "serial die 3", "runs die 1", "runs die 2",
          "runs die 3"}},
    };
    for (const Unfair& fall : faelle) {
        Zufallsgenerator g(Pruef_Saat);
        const auto verworfen = Verworfen(Aufzeichnen_Mit(Pruef_Wuerfe, fall.quelle(g)));
        for (const auto& pruefung : fall.erwartet) {
            EXPECT_TRUE(Enthaelt(verworfen, pruefung))
                << fall.name << ": " << pruefung << " not rejected; rejected:" << Liste(verworfen);
        }
    }
}

TEST(Fairness, GeneratorsSeededOneAfterTheOtherRollDifferently) {
    Zufallsgenerator erster(Uhr_Saat());
    Zufallsgenerator zweiter(Uhr_Saat());
    const Wurfreihe a = Aufzeichnen_Mit(100, [&erster] { return erster(); });
    const Wurfreihe b = Aufzeichnen_Mit(100, [&zweiter] { return zweiter(); });
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace zarello
