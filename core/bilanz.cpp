// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "bilanz.h"

#include <algorithm>
#include <cmath>

#include "brett.h"
#include "wuerfel.h"

namespace zarello {

namespace {

// Expected payout per unit of stake for all 81 fields, worked out once from the chances.
const std::array<double, Anzahl_Felder>& Erwartungstabelle() {
    // The table is built on the first call only, because a function-local static is initialised
    // once; each later call just returns it.
    static const std::array<double, Anzahl_Felder> tabelle = [] {
        std::array<double, Anzahl_Felder> t{};
        for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
            // Each outcome adds its payout factor times its share of the 216 triples: an outcome
            // paying 1.5 in 72 triples adds 0.5. The loss has factor 0 and adds nothing. The
            // product is a double, so the division does not truncate.
            for (const Quote& q : Feld_Quoten(k)) t[k] += q.faktor * q.anzahl / Anzahl_Wuerfe;
        }
        return t;
    }();
    return tabelle;
}

}  // namespace

double Erwartete_Auszahlung(Feldindex k) { return Erwartungstabelle()[k]; }

// For each of the three dice, adds the share of its six faces that show zahl: a die with two such
// faces adds 2/6. The result therefore lies between 0 and 3.
double Erwartete_Haeufigkeit(int zahl) {
    double erwartet = 0;
    for (int w = 1; w <= 3; ++w) {
        int flaechen = 0;
        for (int f = 1; f <= 6; ++f) flaechen += Augenzahl(w, f) == zahl;
        erwartet += flaechen / 6.0;
    }
    return erwartet;
}

// Starting through Neues_Spiel gives both curves their start point, so Wuerfe() is 0 from the
// start.
Bilanz::Bilanz() { Neues_Spiel(); }

void Bilanz::Neues_Spiel() {
    // One entry each, so that index n means "after roll n" and Wuerfe(), the size minus one, reads
    // 0.
    kredit_.assign(1, Start_Kredit);
    erwartet_.assign(1, Start_Kredit);
    einsatz_gesamt_ = 0;
    gewinn_gesamt_ = 0;
    groesster_gewinn_ = 0;
    serie_ = 0;
    laengste_serie_ = 0;
    diagonale_ = Ertrag{};
    uebrige_ = Ertrag{};
    gefallen_.fill(0);
}

Bilanz_Daten Bilanz::Daten() const {
    return {kredit_, erwartet_,       einsatz_gesamt_, gewinn_gesamt_, groesster_gewinn_,
            serie_,  laengste_serie_, diagonale_,      uebrige_,       gefallen_};
}

void Bilanz::Daten_Setzen(const Bilanz_Daten& d) {
    kredit_ = d.kredit;
    erwartet_ = d.erwartet;
    einsatz_gesamt_ = d.einsatz_gesamt;
    gewinn_gesamt_ = d.gewinn_gesamt;
    groesster_gewinn_ = d.groesster_gewinn;
    serie_ = d.serie;
    laengste_serie_ = d.laengste_serie;
    diagonale_ = d.diagonale;
    uebrige_ = d.uebrige;
    gefallen_ = d.gefallen;
}

void Bilanz::Wurf_Erfassen(const Spielstand& s) {
    double erwartet_netto = 0;
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        const double satz = s.Satz[k];
        if (satz <= 0) continue;
        // Only the diagonal gets its own part; fields of the blue area count with the rest.
        Ertrag& teil = Feld_Bereich(k) == Bereich::Diagonale ? diagonale_ : uebrige_;
        teil.gesetzt += satz;
        teil.ausgezahlt += Feld_Auszahlung(s, k);
        teil.erwartet += Erwartete_Auszahlung(k) * satz;
        // The expected net is the expectation minus the stake itself: an expectation of 0.9 on a
        // stake of 10 moves the expected credit by -1.
        erwartet_netto += (Erwartete_Auszahlung(k) - 1) * satz;
    }

    // The settlement charges the whole stake and pays what the evaluation summed up.
    const double gewinn = s.Gewinn_Summe;
    // The same arithmetic as the settlement's Kredit - Einsatz + Gewinn, so that this entry equals
    // the credit that Abrechnen will leave.
    kredit_.push_back(s.Kredit - s.Einsatz + gewinn);
    // A credit cannot fall below nothing: neither can the credit the odds expect.
    erwartet_.push_back(std::max(0.0, erwartet_.back() + erwartet_netto));
    einsatz_gesamt_ += s.Einsatz;
    gewinn_gesamt_ += gewinn;
    groesster_gewinn_ = std::max(groesster_gewinn_, gewinn);
    // Any paying roll resets the run: lose, lose, win, lose gives 1, 2, 0, 1, and the longest run
    // becomes 2.
    serie_ = gewinn > 0 ? 0 : serie_ + 1;
    laengste_serie_ = std::max(laengste_serie_, serie_);
    for (int w = 1; w <= 3; ++w) {
        // A die outside 1 to 9 is not counted, and slot 0 stays unused.
        if (s.Wurf[w] >= 1 && s.Wurf[w] <= 9) ++gefallen_[s.Wurf[w]];
    }
}

std::vector<Spanne> Spalten_Spannen(const std::vector<double>& werte, int spalten) {
    std::vector<Spanne> spannen;
    // Returns empty for no values or no columns.
    if (werte.empty() || spalten <= 0) return spannen;
    spannen.reserve(spalten);
    const std::size_t n = werte.size();
    // Interpolation needs a segment of two points, so a single value fills every column directly.
    if (n == 1) {
        spannen.assign(spalten, Spanne{werte[0], werte[0]});
        return spannen;
    }
    const double strecke = static_cast<double>(n - 1);
    // The line's value at x, 0 <= x <= n - 1.
    auto wert_bei = [&](double x) {
        const double unten = std::floor(x);
        // The index is held to n - 2 so that x = n - 1 uses the last segment with anteil 1 instead
        // of reading past the end.
        const std::size_t i = std::min(static_cast<std::size_t>(unten), n - 2);
        const double anteil = x - static_cast<double>(i);
        return werte[i] + (werte[i + 1] - werte[i]) * anteil;
    };
    for (int j = 0; j < spalten; ++j) {
        const double a = strecke * j / spalten;
        // The last border is set to exactly n - 1, so that rounding cannot push it beyond the
        // line. With n = 5 and 2 columns, the columns are [0, 2] and [2, 4]. Point 2 lies on the
        // border: it reaches both columns through wert_bei and not through the inner loop.
        const double b = j + 1 == spalten ? strecke : strecke * (j + 1) / spalten;
        const double wa = wert_bei(a);
        const double wb = wert_bei(b);
        Spanne sp{std::min(wa, wb), std::max(wa, wb)};
        // The points strictly inside the column.
        for (auto i = static_cast<std::size_t>(std::floor(a)) + 1; static_cast<double>(i) < b;
             ++i) {
            // The loop starts after floor(a) and stops before b, so points on a border are never
            // counted twice.
            sp.tief = std::min(sp.tief, werte[i]);
            sp.hoch = std::max(sp.hoch, werte[i]);
        }
        spannen.push_back(sp);
    }
    return spannen;
}

}  // namespace zarello
