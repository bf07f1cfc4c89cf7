// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "bilanz_buch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zarello {

Bilanz_Buch::Bilanz_Buch(QString rekorde_pfad, QObject* parent)
    : QObject(parent), rekorde_pfad_(std::move(rekorde_pfad)) {}

Bilanz_Buch::~Bilanz_Buch() = default;

Rekorde& Bilanz_Buch::Laden() {
    if (!rekorde_) rekorde_ = std::make_unique<Rekorde>(rekorde_pfad_);
    return *rekorde_;
}

const Rekorde& Bilanz_Buch::Bestwerte() { return Laden(); }

void Bilanz_Buch::Wurf(const Spielstand& vor_abrechnung, Ergebnis ergebnis) {
    bilanz_.Wurf_Erfassen(vor_abrechnung);
    if (ergebnis == Ergebnis::Alles_Verspielt) ++ohne_spielnummer_;
    // Every game starts with the start credit: it is a credit the player has had, also when
    // the first roll loses.
    const qint64 kredit = std::llround(bilanz_.Kredit_Verlauf().back());
    Laden().Wurf(std::max<qint64>(kredit, std::llround(Start_Kredit)),
                 ergebnis == Ergebnis::Bank_Gesprengt, bilanz_.Wuerfe());
    emit geaendert();
}

void Bilanz_Buch::Spiel_Herstellen(const Bilanz_Daten& daten) {
    bilanz_.Daten_Setzen(daten);
    emit geaendert();
}

void Bilanz_Buch::Neues_Spiel() {
    bilanz_.Neues_Spiel();
    ohne_spielnummer_ = 0;
    emit geaendert();
}

}  // namespace zarello

#include "moc_bilanz_buch.cpp"
