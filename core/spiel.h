// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "anzeige.h"
#include "meldungen.h"
#include "spielstand.h"

namespace zarello {

enum class Ergebnis { Bank_Gesprengt, Alles_Verspielt, Weiter };

// Stakes and settlement.
void Neues_Spiel(Spielstand& s, Anzeige& a);
void Einsatz_Loeschen(Spielstand& s, Anzeige& a);
void Jeton_Setzen(Spielstand& s, Anzeige& a, Feldindex k);
// Takes one chip back; true when the field is empty afterwards because of it.
bool Jeton_Entfernen(Spielstand& s, Anzeige& a, Feldindex k);
// True when the roll may start; otherwise tells "Einsatz zu hoch".
bool Einsatz_Pruefen(const Spielstand& s, Anzeige& a);
Ergebnis Abrechnen(Spielstand& s, Anzeige& a);

// Statistics.
void Statistik_Zuruecksetzen(Spielstand& s, Anzeige& a);
void Statistik(Spielstand& s, Anzeige& a);

inline constexpr const char* Text_Skala = "  1 2 3 4 5 6 7 8 9";
inline constexpr Farbe Farbe_Verlauf = RGB(255, 255, 255);
inline constexpr Farbe Farbe_Verlauf_Neu = RGB(200, 100, 200);

}  // namespace zarello
