// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include "zeichenflaeche.h"

namespace zarello {

// The face with v pips (1 to 9) in a 360-twip square at (x + 195, y + 195);
// any other v draws nothing.
void Wuerfel_Zeichnen(Zeichenflaeche& f, int v, float x, float y, Farbe farbe);

// The game's emblem: a circle in a triangle with an arrow and an arc.
void Emblem_Zeichnen(Zeichenflaeche& f, float a, float b, float c, int rot, int gruen, int blau);

// Number chart: x position of the bar of number n.
constexpr float Balken_X(int n) { return 250.0f + 134.0f * static_cast<float>(n); }
void Achsen_Zeichnen(Zeichenflaeche& f);
void Balken_Zeichnen(Zeichenflaeche& f, int n, int hoehe);
void Balken_Loeschen(Zeichenflaeche& f, int n, int hoehe);
void Alle_Balken_Loeschen(Zeichenflaeche& f);

// Places of the three dice pictures.
inline constexpr float Wuerfel_X[4] = {0, 40, 520, 1000};
inline constexpr float Wuerfel_Y = 6500;

}  // namespace zarello
