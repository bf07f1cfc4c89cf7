// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "zeichnungen.h"

#include <cmath>
#include <span>
#include <utility>

namespace zarello {

namespace {

using Punkt = std::pair<float, float>;

// Pip centres as twip offsets from (x, y), inside the face square from 195 to 555 with centre
// (375, 375).
constexpr Punkt Augen1[] = {{375, 375}};
constexpr Punkt Augen2[] = {{300, 300}, {450, 450}};
constexpr Punkt Augen3[] = {{300, 420}, {375, 300}, {450, 420}};
constexpr Punkt Augen4[] = {{375, 255}, {255, 375}, {375, 495}, {495, 375}};
constexpr Punkt Augen5[] = {{375, 255}, {255, 375}, {375, 375}, {495, 375}, {375, 495}};
constexpr Punkt Augen6[] = {{255, 315}, {375, 255}, {495, 315}, {255, 435}, {375, 495}, {495, 435}};
constexpr Punkt Augen7[] = {{255, 315}, {375, 255}, {495, 315}, {255, 435},
                            {375, 375}, {495, 435}, {375, 495}};
constexpr Punkt Augen8[] = {{255, 255}, {375, 255}, {495, 255}, {255, 375},
                            {495, 375}, {255, 495}, {375, 495}, {495, 495}};
constexpr Punkt Augen9[] = {{255, 255}, {375, 255}, {495, 255}, {255, 375}, {375, 375},
                            {495, 375}, {255, 495}, {375, 495}, {495, 495}};

// Indexed by pip count, so entry 0 stays empty.
constexpr std::span<const Punkt> Augen[10] = {
    {}, Augen1, Augen2, Augen3, Augen4, Augen5, Augen6, Augen7, Augen8, Augen9,
};

constexpr Farbe Achsenfarbe = RGB(0, 255, 0);
constexpr Farbe Balkenfarbe = RGB(255, 0, 0);

}  // namespace

void Wuerfel_Zeichnen(Zeichenflaeche& f, int v, float x, float y, Farbe farbe) {
    f.linienbreite = 1;
    f.fuellfarbe = farbe;
    // Line width and fill colour change even when v is out of range and nothing is drawn.
    if (v < 1 || v > 9) return;
    f.fuellstil = Zeichenflaeche::Fuellstil::Voll;
    for (const auto& [dx, dy] : Augen[v]) f.Kreis(x + dx, y + dy, 30, farbe);
    // Reset before the frame, so the frame and later figures stay unfilled.
    f.fuellstil = Zeichenflaeche::Fuellstil::Durchsichtig;
    f.Rahmen(x + 195, y + 195, x + 555, y + 555, farbe);
}

void Emblem_Zeichnen(Zeichenflaeche& f, float a, float b, float c, int rot, int gruen, int blau) {
    const Farbe farbe = RGB(rot, gruen, blau);
    f.linienbreite = 1;
    const float cx = std::trunc(a);
    const float cy = std::trunc(b);
    const float s = std::sqrt(3.0f);
    // Half the side of an equilateral triangle with inradius c: for c = 100, m ≈ 173.2, the base
    // lies at cy + 100 and the apex at cy − 200, so the circle touches the sides.
    const float m = c * s;

    f.Kreis(cx, cy, c, farbe);

    const float L = cx - m;
    const float T = cy + c;
    f.Linie(L, T, cx + m, T, farbe);
    f.Linie(L, T, cx, cy - 2 * c, farbe);

    const float w = cx + c / 2;
    const float A = cy - m / 2;
    const float B = w + c / 4;
    const float C = A - m / 4;
    // Shaft to the tip (B, C); both head strokes start at the tip.
    f.Linie(w, A, B, C, farbe);
    f.Linie(B, C, B - m / 4, C + c / 8, farbe);
    f.Linie(B, C, B + m / 50, C + c / 2.5f, farbe);

    // Centred on the base's left corner; since 5.6 > 1.58, the arc runs through angle 0.
    f.Bogen(L, T, m, farbe, 5.6f, 1.58f);
}

void Achsen_Zeichnen(Zeichenflaeche& f) {
    f.Linie(250, 5500, 1500, 5500, Achsenfarbe);
    f.Linie(250, 5500, 250, 1400, Achsenfarbe);
    for (int n = 1; n <= 9; ++n) f.Linie(Balken_X(n), 5500, Balken_X(n), 5450, Achsenfarbe);
    for (int i = 1; i <= 45; ++i) {
        // 90 twips per unit, the scale Balken_Zeichnen uses: i = 45 gives 1450, just below the
        // axis top at 1400; every fifth tick also becomes a grid line.
        const float y = 5500.0f - 90.0f * static_cast<float>(i);
        f.Linie(240, y, 290, y, Achsenfarbe);
        if (i % 5 == 0) f.Linie(240, y, 1500, y, Achsenfarbe);
    }
}

void Balken_Zeichnen(Zeichenflaeche& f, int n, int hoehe) {
    f.Linie(Balken_X(n), 5500, Balken_X(n), 5500.0f - 90.0f * static_cast<float>(hoehe),
            Balkenfarbe);
}

// Erasures start at 5450: the lowest 50 twips of a bar stay until something covers them.
void Balken_Loeschen(Zeichenflaeche& f, int n, int hoehe) {
    // 100 twips per unit against the 90 used for drawing: hoehe 10 erases up to 4450, where the
    // bar ended at 4600.
    f.Linie(Balken_X(n), 5450, Balken_X(n), 5450.0f - 100.0f * static_cast<float>(hoehe),
            f.Hintergrundfarbe());
}

void Alle_Balken_Loeschen(Zeichenflaeche& f) {
    // 950 is where Balken_Loeschen ends for hoehe 45, the top tick.
    for (int n = 1; n <= 9; ++n) f.Linie(Balken_X(n), 5450, Balken_X(n), 950, f.Hintergrundfarbe());
}

}  // namespace zarello
