#pragma once

#include <QString>

#include "typen.h"

namespace zarello {

// What pointing at field k shows: its numbers and area, the stake, and for every outcome
// what the stake would bring and how likely it is.
QString Feld_Tipp(Feldindex k, int satz);

}  // namespace zarello
