// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "typen.h"

namespace zarello {

inline QColor Qt_Farbe(Farbe f) { return QColor(Rot(f), Gruen(f), Blau(f)); }

// Fills the widget's background with one colour.
inline void Hintergrund_Setzen(QWidget& w, const QColor& farbe) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, farbe);
    w.setPalette(pal);
    w.setAutoFillBackground(true);
}

// Relative luminance of a colour on an sRGB screen, 0 for black to 1 for white.
inline double Leuchtdichte(const QColor& c) {
    const auto kanal = [](int wert) {
        const double v = wert / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

// Contrast ratio of two colours, from 1 (equal) to 21 (black on white).
inline double Kontrast(const QColor& a, const QColor& b) {
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white, whichever stands out more from `hintergrund`: white on the blue fields and
// the purple flash, black on the light ones.
inline QColor Schrift_Auf(const QColor& hintergrund) {
    return Kontrast(Qt::white, hintergrund) > Kontrast(Qt::black, hintergrund) ? QColor(Qt::white)
                                                                               : QColor(Qt::black);
}

}  // namespace zarello
