#include "zeichenflaeche.h"

#include <QPainter>
#include <cmath>
#include <numbers>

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
    p.setPen(Stift(farbe, linienbreite));
    p.drawLine(QPointF(x1 / T, y1 / T), QPointF(x2 / T, y2 / T));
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
