// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QScrollArea>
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

// The background of a plain label: the light grey of the game's original desktop.
inline constexpr Farbe Standard_Grau = RGB(192, 192, 192);

// A label on `fenster`: caption left-aligned at the top, broken at word boundaries, on an
// opaque background. It is black text on its colour, or without one on `Standard_Grau`,
// whatever the desktop's theme. A label one line high keeps its caption on that line (see
// Sperrung in the source).
QLabel* Beschriftung(QWidget& fenster, const char* name, const QRect& ort, const QString& text,
                     std::optional<Farbe> hintergrund, const QFont& schrift);

// The client area of an information window whose contents may be larger than a small
// screen: the contents keep their own fixed size, and the window is exactly as large as they
// are, unless Begrenzen limits it; then the window is smaller and its contents scroll.
class Rollbereich : public QScrollArea {
    Q_OBJECT
public:
    // Fills `fenster`; the contents go on Inhalt(), in `hintergrund` with black text.
    Rollbereich(QWidget& fenster, const QColor& hintergrund);
    QWidget* Inhalt() const { return widget(); }
    // The largest client size the window may take on the screen it opens on.
    void Begrenzen(const QSize& hoechstens);
    // Sizes the window to its contents, within that limit; called once the contents are
    // made, and whenever their size changes.
    void Anpassen();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QSize hoechstens_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

}  // namespace zarello
