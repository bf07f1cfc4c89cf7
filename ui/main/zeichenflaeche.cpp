// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "zeichenflaeche.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "farben.h"
#include "twips.h"

namespace zarello {

namespace {

constexpr qreal T = Twips_je_Pixel;

QPen Stift(Farbe farbe, int breite) {
    QPen stift(Qt_Farbe(farbe));
    stift.setWidth(breite);
    stift.setCapStyle(Qt::SquareCap);
    stift.setJoinStyle(Qt::MiterJoin);
    return stift;
}

}  // namespace

Zeichenflaeche::Zeichenflaeche(QSize bereich, Farbe hintergrund, qreal pixelverhaeltnis)
    : hintergrund_(hintergrund) {
    bild_ = QImage(bereich * pixelverhaeltnis, QImage::Format_RGB32);
    bild_.setDevicePixelRatio(pixelverhaeltnis);
    bild_.fill(Qt_Farbe(hintergrund));
}

void Zeichenflaeche::Pixelverhaeltnis_Setzen(qreal verhaeltnis) {
    if (verhaeltnis == bild_.devicePixelRatio()) return;
    const QSizeF logisch = bild_.deviceIndependentSize();
    QImage neu(logisch.toSize() * verhaeltnis, QImage::Format_RGB32);
    neu.setDevicePixelRatio(verhaeltnis);
    QPainter p(&neu);
    p.drawImage(QRectF(QPointF(0, 0), logisch), bild_);
    p.end();
    bild_ = std::move(neu);
}

void Zeichenflaeche::Geaendert(const QRectF& twips) {
    if (!geaendert_) return;
    const qreal rand = linienbreite + 1;
    geaendert_(QRectF(twips.x() / T, twips.y() / T, twips.width() / T, twips.height() / T)
                   .adjusted(-rand, -rand, rand, rand));
}

void Zeichenflaeche::Linie(float x1, float y1, float x2, float y2, Farbe farbe) {
    QPainter p(&bild_);
    if (x1 == x2 || y1 == y2) {
        // An upright or level line is filled as a rectangle of whole device pixels, the
        // line width rounded to whole device pixels: every bar, tick and grid line is
        // equally thick at any scale, and the same line in the background colour covers
        // exactly the pixels it drew. A pixel belongs to the line when its centre lies in
        // the band of the line's width around it, lengthened at both ends by half the width
        // as with square caps (at scale 1 these are the pixels a pen would set).
        const qreal dpr = bild_.devicePixelRatio();
        const qreal breite = std::max<qreal>(1, std::round(linienbreite * dpr));
        const auto spanne = [dpr, breite](qreal a, qreal b) {
            const qreal von = std::min(a, b) / T * dpr - breite / 2;
            const qreal bis = std::max(a, b) / T * dpr + breite / 2;
            const int erstes = static_cast<int>(std::floor(von - 0.5)) + 1;
            const int letztes = static_cast<int>(std::floor(bis - 0.5)) + 1;
            return std::pair{erstes, std::max(letztes - erstes, 1)};
        };
        const auto [x, w] = spanne(x1, x2);
        const auto [y, h] = spanne(y1, y2);
        p.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));  // device pixels
        p.fillRect(QRect(x, y, w, h), Qt_Farbe(farbe));
    } else {
        p.setPen(Stift(farbe, linienbreite));
        p.drawLine(QPointF(x1 / T, y1 / T), QPointF(x2 / T, y2 / T));
    }
    p.end();
    Geaendert(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void Zeichenflaeche::Rahmen(float x1, float y1, float x2, float y2, Farbe farbe) {
    QPainter p(&bild_);
    p.setPen(Stift(farbe, linienbreite));
    if (fuellstil == Fuellstil::Voll) p.setBrush(Qt_Farbe(fuellfarbe));
    const QRectF r = QRectF(QPointF(x1 / T, y1 / T), QPointF(x2 / T, y2 / T)).normalized();
    p.drawRect(r);
    p.end();
    Geaendert(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void Zeichenflaeche::Kreis(float x, float y, float radius, Farbe farbe) {
    QPainter p(&bild_);
    p.setPen(Stift(farbe, linienbreite));
    if (fuellstil == Fuellstil::Voll) p.setBrush(Qt_Farbe(fuellfarbe));
    p.drawEllipse(QPointF(x / T, y / T), radius / T, radius / T);
    p.end();
    Geaendert(QRectF(x - radius, y - radius, 2 * radius, 2 * radius));
}

void Zeichenflaeche::Bogen(float x, float y, float radius, Farbe farbe, float anfang, float ende) {
    constexpr double voll = 2 * std::numbers::pi;
    double spanne = static_cast<double>(ende) - anfang;
    if (anfang > ende) spanne += voll;
    // Qt counts angles counter-clockwise on screen in sixteenths of a degree.
    const auto sechzehntel = [](double rad) {
        return static_cast<int>(std::lround(rad * 180.0 / std::numbers::pi * 16.0));
    };
    QPainter p(&bild_);
    p.setPen(Stift(farbe, linienbreite));
    const QRectF kreis((x - radius) / T, (y - radius) / T, 2 * radius / T, 2 * radius / T);
    p.drawArc(kreis, sechzehntel(anfang), sechzehntel(spanne));
    p.end();
    Geaendert(QRectF(x - radius, y - radius, 2 * radius, 2 * radius));
}

}  // namespace zarello
