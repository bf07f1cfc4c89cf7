// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "farben.h"
#include "twips.h"
#include "typen.h"

namespace zarello {

// Makes `fenster` a fixed-size top-level window with a caption and a close box but no
// minimise or maximise button. The system places it; closing it (close box or Escape)
// destroys it. Screen readers see it as a dialog named by its caption (see Info_Zugang).
void Info_Fenster_Einrichten(QWidget& fenster, const char* name, const QString& titel);

// The accessibility factory that makes the windows above dialogs (registered by
// Zugang_Anmelden).
QAccessibleInterface* Info_Zugang(const QString& klasse, QObject* objekt);

// Gives `w` a fixed background colour and, with it, a fixed black text colour (the default
// text colour on a light background), so that its text reads under a dark system theme too.
void Feste_Farben(QWidget& w, const QColor& hintergrund);

// A label on `fenster`: caption left-aligned at the top, broken at word boundaries, on an
// opaque background. With a colour it is black text on that colour; without one, background
// and text are the system's own label colours, whatever colours the window itself has. A
// label one line high keeps its caption on that line (see Sperrung in the source).
QLabel* Beschriftung(QWidget& fenster, const char* name, const QRect& ort, const QString& text,
                     std::optional<Farbe> hintergrund, const QFont& schrift);

}  // namespace zarello
