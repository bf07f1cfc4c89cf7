#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""Draws the Zarello icon and writes it as XPM, Windows ICO and PNG files.

The icon is 32 x 32 pixels in the 16 standard colours on white: a 7 x 7 grid of
hollow black 3 x 3-pixel squares at a pitch of 4 pixels (one white pixel between
neighbouring squares). The grid spans 27 pixels and starts 2 pixels from the left
and top edges, leaving 3 pixels at the right and bottom. The centre pixel of a
square is white, except on the diagonal from bottom-left to top-right, where it
is red.

The two small sizes, 16 and 24, are drawn for their size, since a scaled-down
copy would blur: the same 7 x 7 board as a grid of black lines one pixel wide,
the squares sharing their outlines, with cells of 1 x 1 (16) or 2 x 2 pixels
(24), the cells of the rising diagonal red. The grid starts at the top-left
corner (16, pitch 2) or one pixel in (24, pitch 3).

The larger sizes are the same pixel grid scaled up by nearest neighbour, with
the same pixel mapping as Qt's QImage::scaled(..., Qt::FastTransformation)
(target pixel i takes drawn pixel i * 32 / size, rounded down), so the edges
stay sharp: 64, 128 and 256 are whole multiples; at 48 the drawn pixels become
alternately 2 and 1 pixels wide, which gives every square the same shape
(2-pixel outline, 1-pixel centre, 1 pixel between squares).

Uses the standard library only. Run from anywhere:
    python3 resources/icon_erzeugen.py [output folder]
Without a folder it writes next to this script: zarello.xpm, zarello.ico (the
32 x 32 drawing for the Windows resource), icons/zarello-<size>.png for every
size and icons/zarello.svg, the 32 x 32 drawing as squares for any size.
"""

import os
import struct
import sys
import zlib

GROESSE = 32
ANZAHL = 7  # squares per row and column
SEITE = 3  # side of one square in pixels
ABSTAND = 4  # pitch from one square to the next
RAND = 2  # distance of the grid from the left and top edges

# The 16 colours of the standard palette, in its usual order, with the XPM
# character that stands for each.
PALETTE = [
    (".", "#000000"),  # black
    ("m", "#800000"),  # dark red
    ("g", "#008000"),  # dark green
    ("o", "#808000"),  # olive
    ("n", "#000080"),  # navy
    ("p", "#800080"),  # purple
    ("t", "#008080"),  # teal
    ("s", "#C0C0C0"),  # silver
    ("d", "#808080"),  # grey
    ("r", "#FF0000"),  # red
    ("l", "#00FF00"),  # lime
    ("y", "#FFFF00"),  # yellow
    ("b", "#0000FF"),  # blue
    ("f", "#FF00FF"),  # fuchsia
    ("a", "#00FFFF"),  # aqua
    (" ", "#FFFFFF"),  # white
]
SCHWARZ = 0
ROT = 9
WEISS = 15

GROESSEN = (16, 24, 32, 48, 64, 128, 256)
# Small sizes drawn for their size: pitch of the grid and where its first line lies.
KLEIN = {16: (2, 0), 24: (3, 1)}


def zeichnen():
    """Returns the drawing as a list of rows of palette indices."""
    bild = [[WEISS] * GROESSE for _ in range(GROESSE)]
    for reihe in range(ANZAHL):  # reihe 0 is the top row of squares
        for spalte in range(ANZAHL):
            links = RAND + ABSTAND * spalte
            oben = RAND + ABSTAND * reihe
            for dy in range(SEITE):
                for dx in range(SEITE):
                    bild[oben + dy][links + dx] = SCHWARZ
            mitte = WEISS
            # Rising diagonal: bottom-left square to top-right square.
            if spalte + reihe == ANZAHL - 1:
                mitte = ROT
            bild[oben + SEITE // 2][links + SEITE // 2] = mitte
    return bild


def klein_zeichnen(groesse):
    """The grid of shared outlines for the small sizes, as rows of palette indices."""
    teilung, anfang = KLEIN[groesse]
    bild = [[WEISS] * groesse for _ in range(groesse)]
    ende = anfang + ANZAHL * teilung  # position of the last grid line
    for i in range(ANZAHL + 1):
        linie = anfang + i * teilung
        for p in range(anfang, ende + 1):
            bild[linie][p] = SCHWARZ
            bild[p][linie] = SCHWARZ
    for reihe in range(ANZAHL):
        for spalte in range(ANZAHL):
            if spalte + reihe == ANZAHL - 1:
                for dy in range(1, teilung):
                    for dx in range(1, teilung):
                        bild[anfang + reihe * teilung + dy][anfang + spalte * teilung + dx] = ROT
    return bild


def skalieren(bild, groesse):
    """Nearest-neighbour scaling: target pixel i shows drawn pixel i * 32 / size, rounded down."""
    quelle = [(i * GROESSE) // groesse for i in range(groesse)]
    return [[bild[quelle[y]][quelle[x]] for x in range(groesse)] for y in range(groesse)]


def als_xpm(bild):
    zeilen = ["/* XPM */", "static const char *const zarello_xpm[] = {"]
    zeilen.append(f'"{GROESSE} {GROESSE} {len(PALETTE)} 1",')
    for zeichen, farbe in PALETTE:
        zeilen.append(f'"{zeichen} c {farbe}",')
    pixel = ['"' + "".join(PALETTE[i][0] for i in reihe) + '"' for reihe in bild]
    zeilen.append(",\n".join(pixel))
    zeilen.append("};")
    return "\n".join(zeilen) + "\n"


def png_block(art, daten):
    return (
        struct.pack(">I", len(daten))
        + art
        + daten
        + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF)
    )


def als_png(bild):
    """A 4-bit palette PNG with the 16 colours, without time stamps, so the bytes are reproducible."""
    groesse = len(bild)
    kopf = struct.pack(">IIBBBBB", groesse, groesse, 4, 3, 0, 0, 0)
    plte = b"".join(bytes.fromhex(farbe[1:]) for _, farbe in PALETTE)
    roh = bytearray()
    for reihe in bild:
        roh.append(0)  # filter type: none
        for x in range(0, groesse, 2):
            roh.append((reihe[x] << 4) | reihe[x + 1])
    return (
        b"\x89PNG\r\n\x1a\n"
        + png_block(b"IHDR", kopf)
        + png_block(b"PLTE", plte)
        + png_block(b"IDAT", zlib.compress(bytes(roh), 9))
        + png_block(b"IEND", b"")
    )


def als_svg():
    """The 32 x 32 drawing as squares on white, for any size: a black 3 x 3 square per board
    field with its centre pixel white, or red on the rising diagonal."""
    zeilen = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"'
        ' shape-rendering="crispEdges">',
        '  <rect width="32" height="32" fill="#FFFFFF"/>',
    ]
    for reihe in range(ANZAHL):
        for spalte in range(ANZAHL):
            links = RAND + ABSTAND * spalte
            oben = RAND + ABSTAND * reihe
            mitte = PALETTE[ROT if spalte + reihe == ANZAHL - 1 else WEISS][1]
            zeilen.append(
                f'  <rect x="{links}" y="{oben}" width="{SEITE}" height="{SEITE}" fill="#000000"/>'
                f'<rect x="{links + 1}" y="{oben + 1}" width="1" height="1" fill="{mitte}"/>'
            )
    zeilen.append("</svg>")
    return "\n".join(zeilen) + "\n"


def als_ico(bild):
    """A Windows icon with one 32 x 32 image of 4 bits per pixel and an all-opaque mask."""
    farben = b"".join(bytes.fromhex(farbe[1:])[::-1] + b"\0" for _, farbe in PALETTE)
    punkte = bytearray()
    for reihe in reversed(bild):  # the bitmap is stored bottom-up
        for x in range(0, GROESSE, 2):
            punkte.append((reihe[x] << 4) | reihe[x + 1])
    maske = bytes(GROESSE * GROESSE // 8)  # one bit per pixel, rows of 4 bytes, 0 = opaque
    # BITMAPINFOHEADER; the height counts the colour bitmap and the mask together.
    kopf = struct.pack(
        "<IiiHHIIiiII", 40, GROESSE, 2 * GROESSE, 1, 4, 0, len(punkte) + len(maske), 0, 0, 16, 0
    )
    daten = kopf + farben + bytes(punkte) + maske
    verzeichnis = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", GROESSE, GROESSE, 16, 0, 1, 4, len(daten), 6 + 16
    )
    return verzeichnis + daten


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(ziel, "icons"), exist_ok=True)
    bild = zeichnen()
    with open(os.path.join(ziel, "zarello.xpm"), "w", encoding="ascii", newline="\n") as datei:
        datei.write(als_xpm(bild))
    with open(os.path.join(ziel, "zarello.ico"), "wb") as datei:
        datei.write(als_ico(bild))
    for groesse in GROESSEN:
        name = os.path.join(ziel, "icons", f"zarello-{groesse}.png")
        pixel = klein_zeichnen(groesse) if groesse in KLEIN else skalieren(bild, groesse)
        with open(name, "wb") as datei:
            datei.write(als_png(pixel))
    with open(os.path.join(ziel, "icons", "zarello.svg"), "w", encoding="ascii", newline="\n") as datei:
        datei.write(als_svg())


if __name__ == "__main__":
    main()
