// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include "spiel.h"
#include "spielstand.h"

namespace zarello {

// Expected payout of one unit of stake on field k, the stake included: every hit's chance
// over the 216 face triples times its payout factor.
double Erwartete_Auszahlung(Feldindex k);

// Expected number of dice showing the number `zahl` (1 to 9) in one roll, from the face table.
double Erwartete_Haeufigkeit(int zahl);

// Stake and payout summed over one part of the board.
struct Ertrag {
    double gesetzt = 0;     // sum of the stakes
    double ausgezahlt = 0;  // sum of the payouts, stakes included
    double erwartet = 0;    // expected sum of the payouts

    // Net return per staked unit: actual and expected; 0 while nothing was staked.
    double Netto_je_Einheit() const { return gesetzt > 0 ? (ausgezahlt - gesetzt) / gesetzt : 0; }
    double Erwartet_je_Einheit() const { return gesetzt > 0 ? (erwartet - gesetzt) / gesetzt : 0; }
};

// Everything a Bilanz holds, for keeping a game across runs.
struct Bilanz_Daten {
    std::vector<double> kredit;
    std::vector<double> erwartet;
    double einsatz_gesamt = 0;
    double gewinn_gesamt = 0;
    double groesster_gewinn = 0;
    int serie = 0;
    int laengste_serie = 0;
    Ertrag diagonale;
    Ertrag uebrige;
    std::array<int, 10> gefallen{};  // 1 to 9
};

// The player's own game against the odds: everything since the last new game, collected
// roll by roll.
class Bilanz {
public:
    Bilanz();

    // Forgets the game: back to the start credit and no rolls.
    void Neues_Spiel();

    // Counts one settled roll. `vor_abrechnung` is the state after the evaluation and
    // before the settlement: stakes still on the board, dice and Gewinn_Summe filled,
    // Kredit the credit before the roll.
    void Wurf_Erfassen(const Spielstand& vor_abrechnung);

    // Credit and expected credit, index 0 the start, index n after roll n.
    const std::vector<double>& Kredit_Verlauf() const { return kredit_; }
    const std::vector<double>& Erwartet_Verlauf() const { return erwartet_; }

    int Wuerfe() const { return static_cast<int>(kredit_.size()) - 1; }
    double Einsatz_Gesamt() const { return einsatz_gesamt_; }
    double Gewinn_Gesamt() const { return gewinn_gesamt_; }
    double Groesster_Gewinn() const { return groesster_gewinn_; }
    // The longest run of rolls in a row that paid nothing.
    int Laengste_Serie_Ohne_Gewinn() const { return laengste_serie_; }

    const Ertrag& Diagonale() const { return diagonale_; }
    const Ertrag& Uebrige() const { return uebrige_; }

    // How often the number (1 to 9) came up, counting every die that showed it, and how
    // often it was to be expected in that many rolls.
    int Gefallen(int zahl) const { return gefallen_[zahl]; }
    double Erwartet(int zahl) const { return Wuerfe() * Erwartete_Haeufigkeit(zahl); }

    // The whole state, and a game taken up again from it. Daten_Setzen expects data that
    // came from Daten(): at least the start in both curves, both of the same length.
    Bilanz_Daten Daten() const;
    void Daten_Setzen(const Bilanz_Daten& d);

private:
    std::vector<double> kredit_;
    std::vector<double> erwartet_;
    double einsatz_gesamt_ = 0;
    double gewinn_gesamt_ = 0;
    double groesster_gewinn_ = 0;
    int serie_ = 0;  // the current run of rolls that paid nothing
    int laengste_serie_ = 0;
    Ertrag diagonale_;
    Ertrag uebrige_;
    std::array<int, 10> gefallen_{};  // 1 to 9
};

// The range a polyline through `werte` (point i at x = i) covers in each of `spalten`
// equal columns spanning x = 0 to x = n - 1: the lowest and the highest value of the line
// inside the column, the line's ends interpolated at the column borders. Used to draw a
// line of any length with one filled bar per pixel column. Empty for fewer than one value
// or no column; with one value every column is that value.
struct Spanne {
    double tief;
    double hoch;
};
std::vector<Spanne> Spalten_Spannen(const std::vector<double>& werte, int spalten);

}  // namespace zarello
