// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "farben.h"
#include "typen.h"
#include "zeichenflaeche.h"

namespace zarello::test {

// The main window's background colour.
inline constexpr Farbe Hinten = RGB(0, 0, 64);

// The pixel under a point given in twips, at the image's resolution.
inline QColor Pixel(const QImage& bild, float x_twips, float y_twips) {
    const qreal dpr = bild.devicePixelRatio();
    return bild.pixelColor(static_cast<int>(x_twips / 15.0f * dpr),
                           static_cast<int>(y_twips / 15.0f * dpr));
}
inline QColor Pixel(const Zeichenflaeche& f, float x_twips, float y_twips) {
    return Pixel(f.Bild(), x_twips, y_twips);
}

inline int Pixel_In_Farbe(const QImage& bild, QColor farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
    return n;
}

// A die pip (radius 30 twips, 2 logical pixels, with its outline of one logical pixel) at
// device pixel ratio 2 is a round filled disc of radius about 5 device pixels: everything
// well inside is filled, the corners of its square are not, about 78 pixels in all. Returns
// what is wrong with the pip at (x, y) twips, or an empty text.
inline QString Augenscheibe_Fehler(const QImage& bild, float x_twips, float y_twips, QColor farbe) {
    if (bild.devicePixelRatio() != 2) return QStringLiteral("the image is not at scale 2");
    const QPoint mitte(qRound(x_twips / 15.0 * 2), qRound(y_twips / 15.0 * 2));
    int flaeche = 0;
    for (int dy = -7; dy <= 7; ++dy) {
        for (int dx = -7; dx <= 7; ++dx) {
            const bool gefuellt = bild.pixelColor(mitte + QPoint(dx, dy)) == farbe;
            flaeche += gefuellt;
            if (dx * dx + dy * dy <= 9 && !gefuellt)
                return QStringLiteral("not filled at %1,%2").arg(dx).arg(dy);
            if (dx * dx + dy * dy >= 50 &&
                bild.pixelColor(mitte + QPoint(dx, dy)) != Qt_Farbe(Hinten))
                return QStringLiteral("not round: painted at %1,%2").arg(dx).arg(dy);
        }
    }
    if (flaeche < 60 || flaeche > 95) return QStringLiteral("%1 pixels").arg(flaeche);
    return QString();
}

}  // namespace zarello::test
