// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "zeichenflaeche.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "farben.h"
#include "twips.h"

namespace zarello {

namespace {

constexpr qreal T = Twips_je_Pixel;

// Sine and cosine of an angle in radians, to double precision. The C library's trigonometry
// reads large tables; the emblem's arc, drawn at start, would be their only reader, and the
// pages they bring in cost a third of a megabyte of memory for a handful of values.
void Sinus_Kosinus(double x, double& sinus, double& kosinus) {
    // x = n * pi/2 + y with |y| <= pi/4; pi/2 in two parts, so that n * pi/2 stays exact.
    constexpr double halb_pi_oben = 1.57079632673412561417e+00;
    constexpr double halb_pi_unten = 6.07710050650619224932e-11;
    const double q = x * (2.0 / std::numbers::pi);
    const auto n = static_cast<long long>(q < 0 ? q - 0.5 : q + 0.5);
    const double y = (x - double(n) * halb_pi_oben) - double(n) * halb_pi_unten;
    // The Taylor series of both; the first term left out is below 1e-16 for |y| <= pi/4.
    double sy = 0, cy = 0, glied_s = y, glied_c = 1;
    for (int i = 1; i <= 17; i += 2) {
        sy += glied_s;
        cy += glied_c;
        glied_s *= -y * y / double((i + 1) * (i + 2));
        glied_c *= -y * y / double(i * (i + 1));
    }
    switch (n & 3) {
    case 0: sinus = sy, kosinus = cy; break;
    case 1: sinus = cy, kosinus = -sy; break;
    case 2: sinus = -sy, kosinus = -cy; break;
    default: sinus = -cy, kosinus = sy; break;
    }
}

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
    // Angles in degrees counter-clockwise on screen, rounded to sixteenths as Qt takes them.
    const auto grad = [](double rad) {
        return double(std::lround(rad * 180.0 / std::numbers::pi * 16.0)) / 16.0;
    };
    const double von = grad(anfang);
    const double bis = von + grad(spanne);

    // The circle in quarters, each the usual cubic Bezier curve from one axis to the next; a
    // quarter the arc only partly covers is cut where the arc starts or ends. Qt builds its
    // arcs so, and the line takes the same pixels as QPainter::drawArc's; but Qt would ask the
    // C library for the sines.
    constexpr double kappa = 0.5522847498307933984;
    const double mx = x / T, my = y / T, r = radius / T;
    // The parameter of a quarter's curve at `winkel` degrees into it: Newton's method on
    // each coordinate from the proportional guess, and the mean of the two.
    const auto parameter = [](double winkel) {
        if (winkel <= 1e-12) return 0.0;
        if (winkel >= 90 - 1e-12) return 1.0;
        double s = 0, c = 1;
        Sinus_Kosinus(winkel * std::numbers::pi / 180.0, s, c);
        // The first coordinate of the quarter from (1, 0) to (0, 1) is this cubic in t; the
        // second is the first at 1 - t.
        const auto naeherung = [](double t, double ziel) {
            for (int i = 0; i < 2; ++i) {
                const double wert = (((2 - 3 * kappa) * t + 3 * (kappa - 1)) * t) * t + 1 - ziel;
                const double steigung = ((6 - 9 * kappa) * t + 6 * (kappa - 1)) * t;
                t -= wert / steigung;
            }
            return t;
        };
        const double t0 = winkel / 90;
        return 0.5 * (naeherung(t0, c) + (1 - naeherung(1 - t0, s)));
    };
    // The piece of quarter q (0 from 0 to 90 degrees, 1 from 90 to 180, ...) between the
    // parameters t0 and t1, cut from the quarter's curve by de Casteljau's construction.
    const auto stueck = [&](QPainterPath& weg, int q, double t0, double t1) {
        // The quarter's control points on the unit circle, turned by q right angles.
        const QPointF einheit[4] = {{1, 0}, {1, kappa}, {kappa, 1}, {0, 1}};
        QPointF b[4];
        for (int i = 0; i < 4; ++i) {
            QPointF e = einheit[i];
            for (int k = 0; k < q; ++k) e = QPointF(-e.y(), e.x());
            b[i] = QPointF(mx + r * e.x(), my - r * e.y());
        }
        // Splits the curve b at t; keeps the part after t, or with `vorne` the part before.
        const auto teilen = [&b](double t, bool vorne) {
            const QPointF ab = b[0] + (b[1] - b[0]) * t, bc = b[1] + (b[2] - b[1]) * t,
                          cd = b[2] + (b[3] - b[2]) * t;
            const QPointF abc = ab + (bc - ab) * t, bcd = bc + (cd - bc) * t;
            const QPointF m = abc + (bcd - abc) * t;
            if (vorne) {
                b[1] = ab, b[2] = abc, b[3] = m;
            } else {
                b[0] = m, b[1] = bcd, b[2] = cd;
            }
        };
        if (t0 > 0) teilen(t0, false);
        if (t1 < 1) teilen((t1 - t0) / (1 - t0), true);
        if (weg.elementCount() == 0) weg.moveTo(b[0]);
        weg.cubicTo(b[1], b[2], b[3]);
    };
    QPainterPath weg;
    const int erstes = static_cast<int>(std::floor(von / 90));
    const int letztes = static_cast<int>(std::ceil(bis / 90)) - 1;
    for (int q = erstes; q <= letztes; ++q) {
        const double t0 = q == erstes ? parameter(von - 90.0 * q) : 0;
        const double t1 = q == letztes ? parameter(bis - 90.0 * q) : 1;
        if (t1 > t0) stueck(weg, ((q % 4) + 4) % 4, t0, t1);
    }
    QPainter p(&bild_);
    p.setPen(Stift(farbe, linienbreite));
    p.drawPath(weg);
    p.end();
    Geaendert(QRectF(x - radius, y - radius, 2 * radius, 2 * radius));
}

}  // namespace zarello
