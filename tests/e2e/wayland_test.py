# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""A whole game on a Wayland desktop: the program runs as a native Wayland client of a
headless weston compositor (no X server for the program), places a chip, rolls, opens the
information windows and closes. It is driven and read through the screen reader's view
(AT-SPI), which works the same on every display server; the X server of the session only
carries the accessibility bus for the test itself."""

import os
import subprocess
import sys
import time
import unittest

from vorleser import Vorleser
from xsitzung import X_Sitzung

PROGRAMM = sys.argv.pop(1)
SOCKEL = "wayland-zarello"


class Wayland(unittest.TestCase):
    def setUp(self):
        self.x = X_Sitzung(barrierefrei=True)
        self.addCleanup(self.x.beenden)
        laufzeit = self.x.umgebung["XDG_RUNTIME_DIR"]
        self.weston = self.x.starten(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKEL}",
             "--width=1280", "--height=1024", "--idle-time=0"],
            umgebung={"DISPLAY": ""}, ausgabe=subprocess.DEVNULL)
        ende = time.monotonic() + 15
        while not os.path.exists(os.path.join(laufzeit, SOCKEL)):
            self.assertIsNone(self.weston.poll(), "weston ended at once")
            self.assertLess(time.monotonic(), ende, "weston opened no socket")
            time.sleep(0.05)
        self.v = Vorleser(self.x)
        self.spiel = self.x.starten(
            [PROGRAMM],
            umgebung={"DISPLAY": "", "WAYLAND_DISPLAY": SOCKEL, "QT_QPA_PLATFORM": "wayland"})
        self.app = self.v.programm("Zarello", frist=30)
        self.haupt = self.v.fenster(self.app, "Zarello")

    def knopf(self, wurzel, name):
        return self.v.eines(wurzel, "push button", name)

    def druecken(self, objekt):
        aktionen = objekt.get_action_iface()
        self.assertIsNotNone(aktionen, objekt.get_name())
        aktionen.do_action(0)
        self.v.pumpen(0.2)

    def text(self, name):
        return self.v.text(self.v.eines(self.haupt, "text", name))

    def test_ein_wurf_und_die_fenster_unter_wayland(self):
        v = self.v
        # A chip on the field of column 1 and row 1 (red), then the roll: the game number and
        # the credit follow.
        feld = [o for o in v.alle(self.haupt, "push button")
                if o.get_name().startswith("Spalte 1, Reihe 1")]
        self.assertEqual(len(feld), 1)
        self.druecken(feld[0])
        v.warten_bis(lambda: self.text("Einsatz") == "10", 10, "no chip placed")
        self.druecken(self.knopf(self.haupt, "Würfeln"))
        v.warten_bis(lambda: self.text("Spielnummer") == "1", 20, "the roll never settled")
        kredit = int(self.text("Kredit"))
        self.assertIn(kredit, (49990, 50290))

        # Each information window opens from the menu bar as a window of its own.
        for menue, titel in (("Regeln", "Regeln"), ("Hubrik'sche Würfel", "Hubrik'sche Würfel"),
                             ("Erwartungswerte", "Erwartung"), ("Bilanz", "Bilanz"),
                             ("Zarello", "Zarello")):
            eintrag = [o for o in v.alle(self.haupt, "menu item")
                       if o.get_name().replace("&", "") == menue]
            self.assertEqual(len(eintrag), 1, menue)
            self.druecken(eintrag[0])
            v.warten_bis(lambda: ("dialog", titel) in v.fensterliste(self.app), 10,
                         f"no window {titel!r}")
        self.assertIsNone(self.spiel.poll())
        self.assertIsNone(self.weston.poll())


if __name__ == "__main__":
    unittest.main()
