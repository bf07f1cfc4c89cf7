#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""Takes the screenshots of the AppStream metadata from the real program on a virtual X server.

    python3 resources/bildschirmfotos_erzeugen.py [PROGRAM]

PROGRAM defaults to build/zarello. Writes resources/screenshots/zarello-brett.png (the board
after a few rolls with chips on it) and zarello-erwartungswerte.png (the expected-values window).
Needs Xvfb, openbox, xdotool and ImageMagick (scripts/setup.sh installs them).
"""

import os
import subprocess
import sys
import time

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "tests", "e2e"))
from xsitzung import X_Sitzung  # noqa: E402

ZIEL = os.path.join(HIER, "screenshots")
PROGRAMM = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HIER, "..", "build", "zarello")
KLIENT_HOEHE = 491  # 7365 twips at 15 twips a pixel; the menu bar lies above


def feld(c, r):
    """Centre of the field in column c and row r (1 to 9), in pixels of the client area."""
    return (2160 + 600 * (c - 1) + 187) // 15, (5280 - 600 * (r - 1) + 187) // 15


def speichern(x, fenster, name):
    """The window's content as a PNG without time stamps."""
    roh = subprocess.run(["import", "-window", str(fenster), "ppm:-"], env=x.umgebung,
                         capture_output=True, check=True).stdout
    subprocess.run(["convert", "ppm:-", "-depth", "8", "-strip", os.path.join(ZIEL, name)], input=roh, check=True)


def main():
    os.makedirs(ZIEL, exist_ok=True)
    with X_Sitzung(groesse="1280x800", fenstermanager=True) as x:
        x.starten([PROGRAMM])
        fenster = x.fenster_suchen("Zarello")
        time.sleep(1)
        links, oben, _, hoehe = x.geometrie(fenster)
        oben += hoehe - KLIENT_HOEHE

        def klick(px, py, knopf=1):
            x.klick(links + px, oben + py, knopf)

        # A few chips: two on the diagonal, some beside it, a pile on one field.
        for c, r, anzahl in [(5, 5, 3), (2, 7, 1), (7, 3, 2), (3, 3, 1), (8, 1, 1), (4, 6, 5)]:
            for _ in range(anzahl):
                klick(*feld(c, r))
        for _ in range(4):  # four rolls fill the history and the chart a little
            klick((7800 + 667) // 15, (5880 + 307) // 15)
            time.sleep(3)
        speichern(x, fenster, "zarello-brett.png")

        x.tasten("alt+e")  # "&Erwartungswerte"
        time.sleep(1.5)
        info = int(x.xdotool("getactivewindow"))
        speichern(x, info, "zarello-erwartungswerte.png")


if __name__ == "__main__":
    main()
