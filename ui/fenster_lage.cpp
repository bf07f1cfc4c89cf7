// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "fenster_lage.h"

#include <algorithm>

namespace zarello {

QPoint Fenster_Lage(const QRect& bildschirm, const QRect& verfuegbar, const QSize& rahmen) {
    const int links = bildschirm.x() + (bildschirm.width() - rahmen.width()) / 2;
    const int oben = bildschirm.y() + (bildschirm.height() - rahmen.height()) / 2;
    return {std::max(links, verfuegbar.left()), std::max(oben, verfuegbar.top())};
}

}  // namespace zarello
