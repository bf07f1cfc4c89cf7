// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "typen.h"

namespace zarello {

// What pointing at field k shows: its numbers and area, the stake, and for every outcome
// what the stake would bring and how likely it is. On an empty field the amounts are those
// one chip of `jeton` would bring.
QString Feld_Tipp(Feldindex k, int satz, double jeton);

}  // namespace zarello
