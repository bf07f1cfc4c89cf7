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

from spiel import ORTE, Spiel
from xsitzung import X_Sitzung

PROGRAMM = sys.argv.pop(1)
# A blinking caret alone wakes the program more than twice in this time.
GEMESSEN = 2.0


def wecker(pid):
    n = 0
    for datei in glob.glob(f"/proc/{pid}/task/*/status"):
        with open(datei) as f:
            for zeile in f:
                if "ctxt_switches" in zeile:
                    n += int(zeile.split()[1])
    return n


def zur_ruhe_gekommen(pid, still=0.5, frist=5.0):
    """Waits until the program has not woken up for `still` seconds, at most `frist` seconds:
    what it does in answer to the last input is over before its idleness is measured."""
    ende = time.monotonic() + frist
    stand, seit = wecker(pid), time.monotonic()
    while time.monotonic() < ende:
        time.sleep(0.05)
        jetzt = wecker(pid)
        if jetzt != stand:
            stand, seit = jetzt, time.monotonic()
        elif time.monotonic() - seit >= still:
            return


class Leerlauf(unittest.TestCase):
    def test_fokus_im_textfeld_weckt_nicht(self):
        with X_Sitzung(fenstermanager=True) as x:
            s = Spiel(x, PROGRAMM)

            # From the first field button: backwards to the game number and the top history
            # box, forwards past all the field buttons to the stake display.
            faelle = [
                ("game number", ["shift+Tab"], ORTE["txt_Spiel_Nr"]),
                ("history box", ["shift+Tab"], ORTE["txt_Wurf_1_3"]),
                ("stake", ["Tab", "Tab"] + ["Tab"] * 80, ORTE["txt_Einsatz"]),
            ]
            for name, tasten, box in faelle:
                with self.subTest(name):
                    ohne_fokus = s.ausschnitt(box)
                    x.xdotool("key", "--delay", "5", *tasten)
                    x.warten_bis(lambda: s.ausschnitt(box) != ohne_fokus, 10,
                                 "the box shows no focus")
                    zur_ruhe_gekommen(s.prozess.pid)
                    vorher = wecker(s.prozess.pid)
                    time.sleep(GEMESSEN)
                    self.assertLessEqual(wecker(s.prozess.pid) - vorher, 1)
            self.assertIsNone(s.prozess.poll())


if __name__ == "__main__":
    unittest.main()
