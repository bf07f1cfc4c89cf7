// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zarello {

// Where a window of the outer size `rahmen` (frame and title bar included) goes: centred on
// the whole screen `bildschirm`, but never left of or above the screen's available area
// `verfuegbar` (the screen without panels), so that a window larger than the screen keeps
// its title bar and menu bar within reach.
QPoint Fenster_Lage(const QRect& bildschirm, const QRect& verfuegbar, const QSize& rahmen);

}  // namespace zarello
