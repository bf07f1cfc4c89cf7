// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "bilanz_buch.h"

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
    Laden().Wurf(std::llround(bilanz_.Kredit_Verlauf().back()),
                 ergebnis == Ergebnis::Bank_Gesprengt, bilanz_.Wuerfe());
    emit geaendert();
}

void Bilanz_Buch::Spiel_Herstellen(const Bilanz_Daten& daten) {
    bilanz_.Daten_Setzen(daten);
    emit geaendert();
}

void Bilanz_Buch::Neues_Spiel() {
    bilanz_.Neues_Spiel();
    emit geaendert();
}

}  // namespace zarello
