// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace zarello {

// The game's typeface "MS Sans Serif" at a point size; where the machine lacks it,
// a sans-serif family of similar metrics at the same size, weight and style.
// Sizes are set in device-independent pixels (96 per inch), like every other measure.
QFont Schrift(double punkte, bool fett = false, bool kursiv = false);

}  // namespace zarello
