# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The game opens on a real X server with its board window at its full client size."""

import sys
import unittest

from xsitzung import X_Sitzung

PROGRAMM = sys.argv.pop(1)


class Start(unittest.TestCase):
    def test_fenster_erscheint_mit_voller_groesse(self):
        with X_Sitzung(fenstermanager=True) as x:
            spiel = x.starten([PROGRAMM])
            fenster = x.fenster_suchen("Zarello")
            _, _, breite, hoehe = x.geometrie(fenster)
            # 9480 × 7365 twips at 15 twips a pixel, plus the menu bar above the client area.
            self.assertEqual(breite, 632)
            self.assertGreater(hoehe, 491)
            self.assertIsNone(spiel.poll())


if __name__ == "__main__":
    unittest.main()
