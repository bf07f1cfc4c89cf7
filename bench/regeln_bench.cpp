// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Time of one full roll in the game rules: the dice, the evaluation of all 81 fields with a
// chip on every field, the settlement and the statistics, as the main window runs them.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "anzeige.h"
#include "anzeige_protokoll.h"
#include "brett.h"
#include "spiel.h"
#include "spielstand.h"
#include "wuerfel.h"

namespace zarello {
namespace {

// Shows nothing: what the rules cost without any display work.
class Anzeige_Leer : public Anzeige {
public:
    void Kredit_Text(const std::string&) override {}
    void Gewinn_Text(const std::string&) override {}
    void Einsatz_Text(const std::string&) override {}
    void Spiel_Nr_Text(const std::string&) override {}
    void Feld_Text(Feldindex, const std::string&) override {}
    void Meldung(const std::string&) override {}
    void Verlauf_Text(int, int, const std::string&) override {}
    void Verlauf_Farbe(int, int, Farbe) override {}
    void Skala_Text(const std::string&) override {}
    void Achsen_Zeichnen() override {}
    void Balken_Zeichnen(int, int) override {}
    void Balken_Loeschen(int, int) override {}
    void Alle_Balken_Loeschen() override {}
};

// A new game with one chip on every field.
void Spiel_Beginnen(Spielstand& s, Anzeige& a) {
    Neues_Spiel(s, a);
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) Jeton_Setzen(s, a, k);
}

// What the main window would show, kept as strings.
struct Anzeige_Speicher : test::Anzeige_Protokoll {
    Anzeige_Speicher() { listen_fuehren = false; }
};

template <class Display>
void Voller_Wurf(benchmark::State& state) {
    Display anzeige;
    Spielstand s;
    Programm_Generator().Saeen(1);
    Spiel_Beginnen(s, anzeige);
    std::int64_t gewinnfelder = 0;
    const Melde melde = [&gewinnfelder](Feldindex) {
        ++gewinnfelder;
        return true;
    };
    for (auto _ : state) {
        // The stake loses about a twelfth per roll: when the credit runs out, it is topped
        // up, so that every iteration plays the same full board.
        if (!Einsatz_Pruefen(s, anzeige)) s.Kredit = Start_Kredit;
        Wuerfel_Werfen(s);
        Auswerten(s, melde);
        if (Abrechnen(s, anzeige) == Ergebnis::Weiter) {
            Statistik(s, anzeige);
        } else if (s.Einsatz == 0) {
            // Breaking the bank has started a new game with an empty board.
            Spiel_Beginnen(s, anzeige);
        }
        // The game counter stays in the range where the history scrolls.
        if (s.Spiel_Nr > 1'000'000'000) s.Spiel_Nr = 12;
    }
    benchmark::DoNotOptimize(s);
    state.counters["winning_fields"] =
        benchmark::Counter(static_cast<double>(gewinnfelder), benchmark::Counter::kAvgIterations);
}

// The evaluation of the 81 fields alone, for the same dice over and over.
void Nur_Auswerten(benchmark::State& state) {
    Anzeige_Leer anzeige;
    Spielstand s;
    Spiel_Beginnen(s, anzeige);
    s.Wurf = {0, 5, 5, 3};
    const Melde melde = [](Feldindex k) {
        benchmark::DoNotOptimize(k);
        return true;
    };
    for (auto _ : state) {
        Auswerten(s, melde);
        benchmark::DoNotOptimize(s.Gewinn_Summe);
    }
}

BENCHMARK_TEMPLATE(Voller_Wurf, Anzeige_Speicher)->Unit(benchmark::kNanosecond);
BENCHMARK_TEMPLATE(Voller_Wurf, Anzeige_Leer)->Unit(benchmark::kNanosecond);
BENCHMARK(Nur_Auswerten)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace zarello

BENCHMARK_MAIN();
