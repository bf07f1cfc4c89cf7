// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <span>

namespace zarello {

// `anzahl` pixels of one colour (QImage::Format_RGB32) in a row of the window icon, which may
// run on into the next rows.
struct Symbol_Lauf {
    quint32 anzahl;
    quint32 farbe;
};

// One size of the window icon: groesse x groesse pixels as runs of equal pixels, row by row,
// taken from resources/icons/zarello-<groesse>.png when the program is built.
struct Symbol_Bild {
    int groesse;
    std::span<const Symbol_Lauf> laeufe;
};

// Every size of the window icon, smallest first.
std::span<const Symbol_Bild> Symbol_Bilder();

}  // namespace zarello
