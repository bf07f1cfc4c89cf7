// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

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

}  // namespace zarello
