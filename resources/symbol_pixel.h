// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <span>

namespace zarello {

// One size of the window icon: groesse x groesse pixels in QImage::Format_RGB32, row by row,
// taken from resources/icons/zarello-<groesse>.png when the program is built.
struct Symbol_Bild {
    int groesse;
    const quint32* pixel;
};

// Every size of the window icon, smallest first.
std::span<const Symbol_Bild> Symbol_Bilder();

}  // namespace zarello
