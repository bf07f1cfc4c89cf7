// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>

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

// The light of an sRGB channel value 0 to 255 on the screen, 0 to 1: ((v + 0.055) / 1.055)^2.4
// above the dark end, worked out when the program is compiled. The C library's pow reads large
// tables, which the captions drawn at start would be alone in bringing into memory.
inline constexpr std::array<double, 256> Kanal_Licht = [] {
    std::array<double, 256> licht{};
    for (int wert = 0; wert < 256; ++wert) {
        const double v = wert / 255.0;
        if (v <= 0.04045) {
            licht[std::size_t(wert)] = v / 12.92;
            continue;
        }
        // x^2.4 = x^2 * (x^(1/5))^2, the fifth root by Newton's method from above.
        const double x = (v + 0.055) / 1.055;
        double w = 1;
        for (int i = 0; i < 100; ++i) {
            const double w4 = w * w * w * w;
            const double weiter = (4 * w + x / w4) / 5;
            if (weiter >= w) break;
            w = weiter;
        }
        licht[std::size_t(wert)] = x * x * w * w;
    }
    return licht;
}();

// Relative luminance of a colour on an sRGB screen, 0 for black to 1 for white.
inline double Leuchtdichte(const QColor& c) {
    const auto kanal = [](int wert) { return Kanal_Licht[std::size_t(std::clamp(wert, 0, 255))]; };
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
