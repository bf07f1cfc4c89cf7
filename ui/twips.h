// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace zarello {

// 1440 twips to the inch at 96 logical pixels to the inch: 15 twips make one pixel.
inline constexpr double Twips_je_Pixel = 15.0;

inline int Px(int twips) { return static_cast<int>(std::lround(twips / Twips_je_Pixel)); }

// A control's rectangle: every edge is converted on its own, so neighbours that
// meet in twips also meet in pixels and a regular grid stays regular.
inline QRect Rechteck(int links, int oben, int breite, int hoehe) {
    const int x1 = Px(links);
    const int y1 = Px(oben);
    return QRect(x1, y1, Px(links + breite) - x1, Px(oben + hoehe) - y1);
}

inline QSize Groesse(int breite, int hoehe) { return QSize(Px(breite), Px(hoehe)); }

}  // namespace zarello
