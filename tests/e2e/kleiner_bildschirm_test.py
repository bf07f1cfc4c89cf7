# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""On a screen smaller than the window the frame's top-left stays on screen.

The title bar (under a window manager) or the menu bar (without one) can then always be
reached with the mouse; the window is narrow enough to fit across the screen completely.
"""

import subprocess
import sys
import time
import unittest

from xsitzung import X_Sitzung

PROGRAMM = sys.argv.pop(1)


def rahmen_raender(x, fenster):
    """(left, right, top, bottom) of the frame the window manager put around the window."""
    r = subprocess.run(["xprop", "-id", str(fenster), "_NET_FRAME_EXTENTS"], env=x.umgebung,
                       capture_output=True, text=True, check=True).stdout
    if "=" not in r:
        return (0, 0, 0, 0)
    return tuple(int(w) for w in r.split("=", 1)[1].split(","))


class Kleiner_Bildschirm(unittest.TestCase):
    def test_rahmen_auf_dem_bildschirm(self):
        faelle = [
            ("640x480 without window manager", "640x480", False, {}),
            ("640x480 under openbox", "640x480", True, {}),
            ("1280x1024 at scale 2 under openbox", "1280x1024", True, {"QT_SCALE_FACTOR": "2"}),
        ]
        for name, groesse, fenstermanager, umgebung in faelle:
            with self.subTest(name), X_Sitzung(groesse=groesse,
                                               fenstermanager=fenstermanager) as x:
                breite, hoehe = map(int, groesse.split("x"))
                spiel = x.starten([PROGRAMM], umgebung)
                fenster = x.fenster_suchen("Zarello")
                time.sleep(1)  # the window is placed again once its frame is known
                links, oben, b, h = x.geometrie(fenster)
                r_links, r_rechts, r_oben, _ = rahmen_raender(x, fenster)
                if fenstermanager:
                    self.assertGreater(r_oben, 0, "no title bar")
                rahmen_links, rahmen_oben = links - r_links, oben - r_oben
                self.assertGreaterEqual(rahmen_links, 0)
                self.assertGreaterEqual(rahmen_oben, 0)
                self.assertLessEqual(links + b + r_rechts, breite)
                self.assertIsNone(spiel.poll())


if __name__ == "__main__":
    unittest.main()
