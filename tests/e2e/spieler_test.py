# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The game played as a player plays it: the real program on a real X server with the
openbox window manager, driven by real mouse and keyboard input, checked on the screen's
pixels and the window manager's view of the windows."""

import sys
import time
import unittest

from spiel import (CMD_WUERFELN, HINTERGRUND_PUNKT, TXT_KREDIT, TXT_SPIEL_NR, Spiel,
                   feld, feld_ort)
from xsitzung import X_Sitzung

PROGRAMM = sys.argv.pop(1)


class Spieler(unittest.TestCase):
    def setUp(self):
        self.x = X_Sitzung(fenstermanager=True)
        self.addCleanup(self.x.beenden)
        self.spiel = Spiel(self.x, PROGRAMM)

    def _roll_settled(self, vorher):
        """The roll drew the dice, charged the stake and counted the game."""
        s = self.spiel
        s.warten_auf_wurf()
        self.x.warten_bis(lambda: s.ausschnitt(TXT_SPIEL_NR) != vorher[TXT_SPIEL_NR], 15,
                          "the game was not counted")
        self.assertNotEqual(s.ausschnitt(TXT_KREDIT), vorher[TXT_KREDIT])

    def _vorher(self):
        bild = self.x.bild()
        return {ort: self.spiel.ausschnitt(ort, bild) for ort in (TXT_KREDIT, TXT_SPIEL_NR)}

    def test_full_roll_by_mouse(self):
        vorher = self._vorher()
        self.spiel.klick(feld_ort(feld(5, 5)))
        self.spiel.klick(CMD_WUERFELN)
        self._roll_settled(vorher)

    def test_full_roll_by_keyboard(self):
        # The focus starts on field 0; Up moves to the field above, Space places a chip
        # there and sends the focus to "Würfeln", and Space again rolls.
        vorher = self._vorher()
        self.x.tasten("Up", "space", "space")
        self._roll_settled(vorher)

    def test_right_press_leaves_the_focus(self):
        # Three chips on field 40 send the focus to "Würfeln". Taking one back (30 -> 20)
        # and a right press on an empty field leave it there, so Space rolls.
        s = self.spiel
        for _ in range(3):
            s.klick(feld_ort(40))
        s.klick(feld_ort(40), knopf=3)
        s.klick(feld_ort(41), knopf=3)
        self.x.tasten("space")
        s.warten_auf_wurf(frist=5)

    def _regeln_zeigen(self):
        """The menu item "&Regeln", chosen with its access key in the main window."""
        self.x.xdotool("windowactivate", "--sync", self.spiel.fenster)
        self.x.tasten("alt+r")

    def test_minimised_window_comes_back_and_forward(self):
        self._regeln_zeigen()
        regeln = self.x.fenster_suchen("Regeln")
        self.x.xdotool("windowminimize", "--sync", regeln)
        self.x.warten_bis(lambda: not self.x.sichtbar(regeln), 5, "not minimised")
        self._regeln_zeigen()
        self.x.warten_bis(lambda: self.x.sichtbar(regeln), 5, "still minimised")
        self.x.warten_bis(lambda: self.x.aktives_fenster() == regeln, 5, "not in front")

    def test_hidden_window_keeps_its_place(self):
        self._regeln_zeigen()
        regeln = self.x.fenster_suchen("Regeln")
        self.x.xdotool("windowmove", "--sync", regeln, 800, 560)
        time.sleep(0.3)  # the window manager's own answer to the move comes after it
        ort = self.x.geometrie(regeln)
        self.spiel.klick(HINTERGRUND_PUNKT + (0, 0))  # a click on the background hides it
        self.x.warten_bis(lambda: not self.x.sichtbar(regeln), 5, "not hidden")
        self._regeln_zeigen()
        self.x.warten_bis(lambda: self.x.sichtbar(regeln), 5, "not shown again")
        time.sleep(0.3)
        self.assertEqual(self.x.geometrie(regeln), ort)


if __name__ == "__main__":
    unittest.main()
