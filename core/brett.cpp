// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "brett.h"

#include <cstdlib>

#include "wuerfel.h"

namespace zarello {

namespace {

// The numbers fall into three groups, each on the same pair of dice.
int Gruppe(int zahl) {
    // The numbers 1, 5 and 9 form group 0, and 2, 6 and 7 group 1; every other value, 3, 4 and 8
    // among them, falls into group 2.
    switch (zahl) {
    case 1:
    case 5:
    case 9: return 0;
    case 2:
    case 6:
    case 7: return 1;
    default: return 2;
    }
}

}  // namespace

// Example: field (5, 1) has both numbers in group 0 and is blue; field (3, 2) has groups 2 and 1
// and belongs to the rest.
Bereich Feld_Bereich(Feldindex k) {
    const int c = Spalte(k);
    const int r = Reihe(k);
    if (c == r) return Bereich::Diagonale;
    if (Gruppe(c) == Gruppe(r)) return Bereich::Blau;
    return Bereich::Uebrige;
}

Farbe Feld_Farbe(Feldindex k) {
    switch (Feld_Bereich(k)) {
    case Bereich::Diagonale: return RGB(255, 0, 0);
    case Bereich::Blau: return RGB(0, 0, 255);
    case Bereich::Uebrige: break;
    }
    static constexpr Farbe nach_abstand[8] = {
        0,
        RGB(0, 192, 0),
        RGB(0, 255, 0),
        RGB(128, 255, 128),
        RGB(192, 255, 192),
        RGB(255, 255, 192),
        RGB(255, 255, 128),
        RGB(255, 255, 0),
    };
    // Diagonal and blue fields have already returned, so the distance here is 1 to 8, and entry 0
    // is never used.
    return nach_abstand[std::abs(Spalte(k) - Reihe(k))];
}

Treffer Feld_Treffer(int c, int r, int d1, int d2, int d3) {
    // Each clause pins one of the field's numbers to one die and looks for the other number on one
    // of the two remaining dice, so both numbers must show on different dice.
    const bool beide = (c == d1 && (r == d2 || r == d3)) || (r == d1 && (c == d2 || c == d3)) ||
                       (c == d2 && (r == d3 || r == d1)) || (r == d2 && (c == d3 || c == d1)) ||
                       (c == d3 && (r == d1 || r == d2)) || (r == d3 && (c == d1 || c == d2));
    // On the diagonal, "both" means the number on two dice, a pair; a single die with it pays
    // nothing. So diagonal fields only ever give Pasch or Keiner.
    if (c == r) return beide ? Treffer::Pasch : Treffer::Keiner;
    if (beide) return Treffer::Beide_Zahlen;
    // Reached only when beide is false. One of the numbers shows on some die, and the other number
    // shows on neither of the other two. With dice 5, 5, 3: field (5, 1) gets Eine_Zahl, (5, 3)
    // gets Beide_Zahlen and (5, 5) gets Pasch.
    const bool eine = (c == d1 && r != d2 && r != d3) || (r == d1 && c != d2 && c != d3) ||
                      (c == d2 && r != d3 && r != d1) || (r == d2 && c != d3 && c != d1) ||
                      (c == d3 && r != d1 && r != d2) || (r == d3 && c != d1 && c != d2);
    return eine ? Treffer::Eine_Zahl : Treffer::Keiner;
}

double Auszahlung_Faktor(Treffer t) {
    switch (t) {
    // With a stake of 10: one number pays 15, both pay 30 and a pair pays 300, stake included.
    case Treffer::Eine_Zahl: return 1.5;
    case Treffer::Beide_Zahlen: return 3;
    case Treffer::Pasch: return 30;
    case Treffer::Keiner: break;
    }
    return 0;
}

double Feld_Auszahlung(const Spielstand& s, Feldindex k) {
    const int satz = s.Satz[k];
    if (satz <= 0) return 0;
    return Auszahlung_Faktor(Feld_Treffer(Spalte(k), Reihe(k), s.Wurf[1], s.Wurf[2], s.Wurf[3])) *
           satz;
}

bool Auswerten(Spielstand& s, const Melde& melde) {
    // Both sums are cleared first, so an abandoned evaluation leaves the sum of the fields already
    // paid; Gewinn is filled only by Abrechnen.
    s.Gewinn = 0;
    s.Gewinn_Summe = 0;
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        // Stake and dice are read afresh for every field.
        const double zahlung = Feld_Auszahlung(s, k);
        if (zahlung <= 0) continue;
        // The running sum goes through Auf_16_Bit after each field, not once at the end.
        s.Gewinn_Summe = Auf_16_Bit(s.Gewinn_Summe + zahlung);
        // On false, the later fields are never looked at, and Gewinn_Summe holds only the fields
        // up to k.
        if (!melde(k)) return false;
    }
    return true;
}

Chancen Feld_Chancen(Feldindex k) {
    Chancen ch;
    for (int f1 = 1; f1 <= 6; ++f1) {
        for (int f2 = 1; f2 <= 6; ++f2) {
            for (int f3 = 1; f3 <= 6; ++f3) {
                // Each die's face f is turned into its number by Augenzahl, so the four counts
                // always add up to 6 × 6 × 6 = 216.
                switch (Feld_Treffer(Spalte(k), Reihe(k), Augenzahl(1, f1), Augenzahl(2, f2),
                                     Augenzahl(3, f3))) {
                case Treffer::Eine_Zahl: ++ch.eine_zahl; break;
                case Treffer::Beide_Zahlen: ++ch.beide_zahlen; break;
                case Treffer::Pasch: ++ch.pasch; break;
                case Treffer::Keiner: ++ch.keiner; break;
                }
            }
        }
    }
    return ch;
}

std::vector<Quote> Feld_Quoten(Feldindex k) {
    const Chancen ch = Feld_Chancen(k);
    std::vector<Quote> quoten;
    // The fixed order gives the rising payout. Outcomes that never occur are dropped, so a
    // diagonal field lists only the loss and the pair.
    for (const auto& [treffer, anzahl] : {std::pair{Treffer::Keiner, ch.keiner},
                                          {Treffer::Eine_Zahl, ch.eine_zahl},
                                          {Treffer::Beide_Zahlen, ch.beide_zahlen},
                                          {Treffer::Pasch, ch.pasch}}) {
        if (anzahl > 0) quoten.push_back({treffer, Auszahlung_Faktor(treffer), anzahl});
    }
    return quoten;
}

}  // namespace zarello
