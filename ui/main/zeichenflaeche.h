// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <functional>

#include "typen.h"

namespace zarello {

// The drawing surface of the main window's client area, in twips with single-precision
// coordinates. It draws into an image that persists, at the screen's device pixel ratio,
// so the figures survive covering and repainting; the window only shows the image.
// The image covers the area from the top-left corner of the client area that holds the
// figures (logical pixels); drawing beyond it is cut off.
// Lines are one logical pixel wide and drawn without antialiasing, so drawing a figure
// again in the background colour removes it completely.
class Zeichenflaeche {
public:
    enum class Fuellstil { Durchsichtig, Voll };

    Zeichenflaeche(QSize bereich, Farbe hintergrund, qreal pixelverhaeltnis = 1.0);

    // Adopts a new device pixel ratio, keeping what was drawn.
    void Pixelverhaeltnis_Setzen(qreal verhaeltnis);

    const QImage& Bild() const { return bild_; }
    Farbe Hintergrundfarbe() const { return hintergrund_; }

    // Told of every changed area, in logical pixels.
    void Bei_Aenderung(std::function<void(const QRectF&)> melde) { geaendert_ = std::move(melde); }

    // Drawing state.
    int linienbreite = 1;
    Fuellstil fuellstil = Fuellstil::Durchsichtig;
    Farbe fuellfarbe = 0;

    void Linie(float x1, float y1, float x2, float y2, Farbe farbe);
    void Rahmen(float x1, float y1, float x2, float y2, Farbe farbe);
    void Kreis(float x, float y, float radius, Farbe farbe);
    // Angles in radians, counter-clockwise on screen from the positive x axis;
    // when anfang > ende the arc runs through angle 0.
    void Bogen(float x, float y, float radius, Farbe farbe, float anfang, float ende);

private:
    void Geaendert(const QRectF& twips);

    QImage bild_;
    Farbe hintergrund_;
    std::function<void(const QRectF&)> geaendert_;
};

}  // namespace zarello
