# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""An idle game does not wake up, also while one of its text boxes has the keyboard focus.

The text boxes only display figures: a blinking caret in them would wake the program
several times a second. Wake-ups are counted as the context switches of all its threads.
"""

import glob
import sys
import time
import unittest

from xsitzung import X_Sitzung

PROGRAMM = sys.argv.pop(1)
PIXEL = 15  # twips to a pixel at scale 1
CLIENT_HOEHE = 491  # 7365 twips: the client area below the menu bar


def wecker(pid):
    n = 0
    for datei in glob.glob(f"/proc/{pid}/task/*/status"):
        with open(datei) as f:
            for zeile in f:
                if "ctxt_switches" in zeile:
                    n += int(zeile.split()[1])
    return n


class Leerlauf(unittest.TestCase):
    def test_fokus_im_textfeld_weckt_nicht(self):
        with X_Sitzung(fenstermanager=True) as x:
            spiel = x.starten([PROGRAMM])
            fenster = x.fenster_suchen("Zarello")
            time.sleep(1)
            links, oben, _, hoehe = x.geometrie(fenster)
            oben += hoehe - CLIENT_HOEHE

            def feld(l, o, b, h):
                """The pixels of a box given in twips."""
                bild = x.bild()
                return [bild.pixel(links + l // PIXEL + i, oben + o // PIXEL + j)
                        for i in range(b // PIXEL) for j in range(h // PIXEL)]

            # From the first field button: backwards to the game number and the top history
            # box, forwards past all the field buttons to the stake display.
            faelle = [
                ("game number", ["shift+Tab"], (7800, 1050, 1335, 285)),
                ("history box", ["shift+Tab"], (7800 + 960, 1440, 375, 285)),
                ("stake", ["Tab", "Tab"] + ["Tab"] * 80, (2160, 6720, 1575, 330)),
            ]
            for name, tasten, box in faelle:
                with self.subTest(name):
                    ohne_fokus = feld(*box)
                    x.xdotool("key", "--delay", "5", *tasten)
                    time.sleep(1)
                    self.assertNotEqual(feld(*box), ohne_fokus, "the box shows no focus")
                    vorher = wecker(spiel.pid)
                    time.sleep(3)
                    # A blinking caret alone wakes the program more than ten times a second.
                    self.assertLessEqual(wecker(spiel.pid) - vorher, 1)
            self.assertIsNone(spiel.poll())


if __name__ == "__main__":
    unittest.main()
