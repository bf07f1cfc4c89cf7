# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""On a real X server the game's window carries the class its desktop entry names, so docks and
task bars group the window with its launcher, and a window icon in every installed size."""

import os
import re
import subprocess
import sys
import unittest

from xsitzung import X_Sitzung

PROGRAMM = sys.argv.pop(1)
DESKTOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                       "desktop.in")
GROESSEN = [16, 24, 32, 48, 64, 128, 256]


def eintrag(schluessel):
    with open(DESKTOP, encoding="utf-8") as datei:
        for zeile in datei:
            if zeile.startswith(schluessel + "="):
                return zeile.split("=", 1)[1].strip()
    return None


class Fensterklasse(unittest.TestCase):
    def test_klasse_und_symbol(self):
        with X_Sitzung(fenstermanager=True) as x:
            x.starten([PROGRAMM])
            fenster = x.fenster_suchen("Zarello")
            xprop = subprocess.run(
                ["xprop", "-len", "100000000", "-id", str(fenster), "WM_CLASS", "_NET_WM_ICON"],
                env=x.umgebung, capture_output=True, text=True, check=True).stdout
        klasse = re.search(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', xprop)
        self.assertIsNotNone(klasse, xprop[:300])
        # Docks match StartupWMClass against the class part of WM_CLASS.
        self.assertEqual(klasse.group(2), eintrag("StartupWMClass"))
        groessen = sorted(int(b) for b, h in re.findall(r"Icon \((\d+) x (\d+)\)", xprop) if b == h)
        self.assertEqual(groessen, GROESSEN)


if __name__ == "__main__":
    unittest.main()
