// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "symbol_pixel.h"

namespace zarello {

// The window icon with every size compiled into the program (16 to 256 pixels), so the window
// system takes a sharp picture for each place instead of scaling one. The pixels are compiled
// in undecoded: the images refer to them and the pixmaps share them, as they are already in the
// format of an opaque pixmap.
inline QIcon Programm_Symbol() {
    QIcon symbol;
    for (const Symbol_Bild& b : Symbol_Bilder()) {
        const QImage bild(reinterpret_cast<const uchar*>(b.pixel), b.groesse, b.groesse,
                          QImage::Format_RGB32);
        symbol.addPixmap(QPixmap::fromImage(bild));
    }
    return symbol;
}

}  // namespace zarello
