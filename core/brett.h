// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "spielstand.h"
#include "typen.h"

namespace zarello {

inline constexpr int Spalte(Feldindex k) { return k / 9 + 1; }
inline constexpr int Reihe(Feldindex k) { return k % 9 + 1; }
inline constexpr Feldindex Feld(int c, int r) { return 9 * (c - 1) + (r - 1); }

enum class Bereich { Diagonale, Blau, Uebrige };

Bereich Feld_Bereich(Feldindex k);
// Background colour of a field button.
Farbe Feld_Farbe(Feldindex k);

// What the dice d1, d2, d3 bring a field with the numbers c and r.
enum class Treffer { Keiner, Eine_Zahl, Beide_Zahlen, Pasch };
Treffer Feld_Treffer(int c, int r, int d1, int d2, int d3);
// Payout factor of a hit, including the stake.
double Auszahlung_Faktor(Treffer t);
// What field k pays for the stake on it and the dice s.Wurf, stake included; 0 when it wins
// nothing.
double Feld_Auszahlung(const Spielstand& s, Feldindex k);

// Told about every winning field the moment its payout is added. Returning false
// abandons the evaluation at once.
using Melde = std::function<bool(Feldindex)>;

// Evaluates s.Wurf against all stakes into s.Gewinn_Summe; false when abandoned.
bool Auswerten(Spielstand& s, const Melde& melde);

// How often each hit occurs for a field over the 216 equally likely face triples.
struct Chancen {
    int eine_zahl = 0;
    int beide_zahlen = 0;
    int pasch = 0;
    int keiner = 0;
};
inline constexpr int Anzahl_Wuerfe = 216;
Chancen Feld_Chancen(Feldindex k);

// One possible outcome for a field: its payout factor (stake included) and in how many of
// the 216 face triples it comes up.
struct Quote {
    Treffer treffer;
    double faktor;
    int anzahl;
};
// The outcomes that can happen on field k, by rising payout: the loss first, then every
// hit the field's area allows.
std::vector<Quote> Feld_Quoten(Feldindex k);

}  // namespace zarello
