# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""A message stays while the player points at the fields: the odds tooltip is no window that
covers the main window. A real window that covered it, and a menu that closed over it, still
bring the prompt back. Runs the game started short of money, so that a roll is refused with
"Einsatz zu hoch"."""

import sys
import time
import unittest

from spiel import BRETT, CMD_WUERFELN, HINTERGRUND_PUNKT, LBL_OBEN, Spiel, feld, feld_ort
from xsitzung import X_Sitzung

PROGRAMM = sys.argv.pop(1)
# A field of the top row, level with the message.
OBEN = feld_ort(feld(5, 9))


def ueberlappen(a, b):
    """Whether two rectangles (x, y, width, height) share a pixel."""
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and
            a[1] < b[1] + b[3] and b[1] < a[1] + a[3])


class Meldung(unittest.TestCase):
    def test_tooltip_leaves_the_message_a_covering_window_and_a_menu_do_not(self):
        with X_Sitzung(fenstermanager=True) as x:
            s = Spiel(x, PROGRAMM)
            x.warten_bis(lambda: not s.leer(LBL_OBEN), 10, "no prompt")
            aufforderung = s.ausschnitt(LBL_OBEN)

            def einsatz_zu_hoch():
                s.klick(CMD_WUERFELN)
                x.warten_bis(lambda: s.ausschnitt(LBL_OBEN) != aufforderung, 5,
                             "the roll was not refused")
                return s.ausschnitt(LBL_OBEN)

            s.klick(OBEN)  # one chip: more than the credit of 5
            meldung = einsatz_zu_hoch()

            # Point at the field until its tooltip shows, then away. The pointer rests on the
            # background first, where it lights up nothing.
            x.xdotool("mousemove", "--sync", *s.punkt(*HINTERGRUND_PUNKT))
            time.sleep(0.3)
            vorher = x.bild()
            x.xdotool("mousemove", "--sync", *s.mitte(OBEN))
            tipp = []
            x.warten_bis(lambda: tipp.append(x.bild().unterschied(vorher)) or tipp[-1], 10,
                         "no tooltip")
            tipp = tipp[-1]
            x.xdotool("mousemove", "--sync", *s.punkt(*HINTERGRUND_PUNKT))
            x.warten_bis(lambda: x.bild().ausschnitt(*tipp) == vorher.ausschnitt(*tipp), 10,
                         "the tooltip stays")
            time.sleep(0.5)  # time for the window system's exposure to arrive
            self.assertEqual(s.ausschnitt(LBL_OBEN), meldung)

            # It lay beside the board, hiding none of it and none of the message.
            brett = s.punkt(*BRETT[:2]) + (s.px(BRETT[2]), s.px(BRETT[3]))
            self.assertFalse(ueberlappen(tipp, brett), (tipp, brett))
            meldung_ort = s.punkt(*LBL_OBEN[:2]) + (s.px(LBL_OBEN[2]), s.px(LBL_OBEN[3]))
            self.assertFalse(ueberlappen(tipp, meldung_ort), (tipp, meldung_ort))

            # A real window over the message, hidden by a click on the background.
            x.xdotool("windowactivate", "--sync", s.fenster)
            x.tasten("alt+r")
            regeln = x.fenster_suchen("Regeln")
            x.xdotool("windowmove", "--sync", regeln, *s.punkt(LBL_OBEN[0], 0))
            time.sleep(0.3)
            s.klick(HINTERGRUND_PUNKT + (0, 0))
            x.warten_bis(lambda: s.ausschnitt(LBL_OBEN) == aufforderung, 5,
                         "the covering window did not bring the prompt back")

            # A menu that opens and closes over the window.
            einsatz_zu_hoch()
            x.tasten("alt+s")
            time.sleep(0.3)
            x.tasten("Escape", "Escape")
            x.warten_bis(lambda: s.ausschnitt(LBL_OBEN) == aufforderung, 5,
                         "the menu did not bring the prompt back")


if __name__ == "__main__":
    unittest.main()
