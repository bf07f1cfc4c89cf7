// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace zarello {

// Where a window of the outer size `rahmen` (frame and title bar included) goes: centred on
// the whole screen `bildschirm`, but never left of or above the screen's available area
// `verfuegbar` (the screen without panels), so that a window larger than the screen keeps
// its title bar and menu bar within reach.
QPoint Fenster_Lage(const QRect& bildschirm, const QRect& verfuegbar, const QSize& rahmen);

// `r` moved onto `flaeche`, as far as it fits; where it is larger, its top-left edge stays on.
QRect Eingepasst(QRect r, const QRect& flaeche);

// Of the places `plaetze` (each first moved onto the screen area `schirm`), the first that
// covers none of `frei`; where every one covers some of them, the one that covers the least.
// Among places that cover as little of `frei`, the first that covers the least of `andere`.
QRect Freier_Platz(const std::vector<QRect>& plaetze, const QRect& schirm,
                   const std::vector<QRect>& frei, const std::vector<QRect>& andere = {});

// Where an information window of the outer size `rahmen` opens when nothing is remembered:
// beside the main window `haupt` (right, left, below, above) or else in a corner of the
// screen's available area `verfuegbar`, where it covers none of `frei` (the main window's
// menu bar and board) if the screen has room, and as little of the windows `andere` as may be.
QPoint Info_Lage(const QRect& verfuegbar, const QRect& haupt, const std::vector<QRect>& frei,
                 const std::vector<QRect>& andere, const QSize& rahmen);

}  // namespace zarello
