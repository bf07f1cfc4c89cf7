# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""A whole game through a screen reader's view alone: the AT-SPI tree and its events, as Orca
reads them, with the keyboard as the only input. The program runs on Xvfb with its own
session bus and accessibility bus."""

import sys
import unittest

from vorleser import Vorleser_Fall, gewinnfelder_text, treffer


class Vorleser_Sicht(Vorleser_Fall):
    PROGRAMM = sys.argv.pop(1)

    # ----- helpers -----

    def taste(self, *tasten):
        self.x.tasten(*tasten)
        self.v.pumpen(0.3)

    def fokus_ist(self, name):
        self.v.warten_bis(lambda: (f := self.v.fokus(self.app)) is not None
                          and f.get_name() == name, 10, f"focus never on {name!r}")

    def text(self, name):
        return self.v.text(self.v.eines(self.haupt, "text", name))

    def label(self, anfang):
        # The announcer's label lies inside the notification; it is no display.
        treffer = [o for o in self.v.alle(self.haupt, "label")
                   if o.get_name().startswith(anfang)
                   and o.get_parent().get_role_name() != "notification"]
        self.assertEqual(len(treffer), 1, anfang)
        return treffer[0].get_name()

    # ----- the game -----

    def test_ein_ganzes_spiel_nur_mit_tastatur_und_vorleser(self):
        v, haupt = self.v, self.haupt
        self.assertEqual(haupt.get_role_name(), "frame")

        # Everything a sighted player reads is there, with its content.
        felder = v.alle(haupt, "push button")
        feldnamen = [f.get_name() for f in felder if f.get_name().startswith("Spalte")]
        self.assertEqual(len(feldnamen), 81)
        self.assertIn("Spalte 5, Reihe 5: 0", feldnamen)
        feld = v.eines(haupt, "push button", "Spalte 5, Reihe 5: 0")
        self.assertIn("Pasch", feld.get_description())
        self.assertIn("Wahrscheinlichkeit", feld.get_description())
        for name in ("Würfeln", "Löschen"):
            v.eines(haupt, "push button", name)
        self.assertEqual(self.text("Kredit"), "50000")
        self.assertEqual(self.text("Einsatz"), "0")
        self.assertEqual(self.text("Spielnummer"), "")
        verlauf = [o for o in v.alle(haupt, "text") if o.get_name().startswith("Verlauf Reihe")]
        self.assertEqual(len(verlauf), 36)
        v.warten_bis(lambda: self.label("Meldung") == "Meldung: Machen Sie Ihr Spiel!")
        self.assertEqual(self.label("Würfel 1"), "Würfel 1")
        self.assertEqual(self.label("Häufigkeit"), "Häufigkeit der Zahlen: " + ", ".join(
            f"{n} kam 0-mal" for n in range(1, 10)))
        self.fokus_ist("Spalte 1, Reihe 1: 0")

        # Chips: Space on field 0, then back to the board (Shift+Tab twice reaches field 18,
        # column 3, row 1) for two chips there, one of them taken back with Backspace.
        self.taste("space")
        self.fokus_ist("Würfeln")
        for _ in range(2):
            self.taste("shift+Tab", "shift+Tab")
            self.fokus_ist(f"Spalte 3, Reihe 1: {10 * _}")
            self.taste("space")
            self.fokus_ist("Würfeln")
        self.taste("shift+Tab", "shift+Tab")
        self.fokus_ist("Spalte 3, Reihe 1: 20")
        self.taste("BackSpace")
        self.fokus_ist("Spalte 3, Reihe 1: 10")  # a chip is left: the focus stays
        self.assertEqual(self.text("Einsatz"), "20")
        # Shift+Space and Ctrl+Space place nothing.
        self.taste("shift+space", "ctrl+space")
        self.fokus_ist("Spalte 3, Reihe 1: 10")
        self.assertEqual(self.text("Einsatz"), "20")

        # The roll: exactly one announcement of its outcome, which agrees with the displays.
        self.taste("Tab", "Tab")
        self.fokus_ist("Würfeln")
        ab = len(v.ereignisse)
        self.taste("Return")
        v.warten_bis(lambda: v.ansagen(ab), 15, "no announcement after the roll")
        v.warten_bis(lambda: self.text("Spielnummer") == "1", 10, "the roll was not counted")
        v.pumpen(0.5)
        ansagen = v.ansagen(ab)
        self.assertEqual(len(ansagen), 1, ansagen)
        ansage = ansagen[0]
        wurf = [int(self.label(f"Würfel {w}").split(": ")[1]) for w in (1, 2, 3)]
        gewinne = [(c, r, 10 * treffer(c, r, wurf)) for c, r in ((1, 1), (3, 1))]
        gewinn = sum(g for _, _, g in gewinne)
        erwartet = f"Würfel {wurf[0]}, {wurf[1]} und {wurf[2]}. "
        anzahl = sum(1 for _, _, g in gewinne if g)
        erwartet += gewinnfelder_text(anzahl)
        erwartet += f" Gewinn {gewinn:g}, Kredit {50000 - 20 + gewinn:g}."
        self.assertEqual(ansage, erwartet)
        self.assertEqual(self.text("Kredit"), f"{50000 - 20 + gewinn:g}")
        self.assertEqual(self.text("Gewinn"), f"{gewinn:g}")
        self.assertEqual([self.text(f"Verlauf Reihe 12, Würfel {w}") for w in (1, 2, 3)],
                         [str(z) for z in wurf])
        haeufig = self.label("Häufigkeit")
        for n in range(1, 10):
            self.assertIn(f"{n} kam {wurf.count(n)}-mal", haeufig)
        # The title flash is painted only: the message label's name does not change.
        namen = [n for art, _, rolle, n, _ in v.ereignisse[ab:]
                 if art == "object:property-change:accessible-name" and rolle == "label"
                 and n.startswith("Meldung")]
        self.assertEqual(namen, [])

        # Every information window is a dialog named by its caption, its text readable, and
        # Escape closes it.
        fenster = {
            "F1": ("Regeln", "text", "Zarello:\n\nSpielablauf:"),
            "alt+h": ("Hubrik'sche Würfel", "label", "Die Hubrik'schen Würfel bestehen aus"),
            "alt+e": ("Erwartung", "label", "zwei Zahlen gewinnen"),
            "alt+z": ("Zarello", "label", "Zarello ist ein Glücks-Spiel"),
        }
        for taste, (titel, rolle, inhalt) in fenster.items():
            with self.subTest(titel):
                self.taste(taste)
                dialog = v.warten_bis(
                    lambda: next((f for f in v.kinder(self.app) if f.get_role_name() == "dialog"
                                  and f.get_name() == titel and v.zeigt(f)), None),
                    10, f"no dialog {titel!r}")
                texte = [v.text(o) for o in v.alle(dialog, rolle)]
                self.assertTrue(any(inhalt in t for t in texte), texte)
                if rolle == "text":
                    self.assertEqual(v.fokus(self.app).get_name(), "Spielregeln")
                self.taste("Escape")
                v.geschlossen(self.app, titel)

        # A new game from the keyboard, told to the player.
        ab = len(v.ereignisse)
        self.taste("ctrl+n")
        v.warten_bis(lambda: v.ansagen(ab) == ["Neues Spiel. Kredit 50000."], 10,
                     lambda: f"new game not announced: {v.ansagen(ab)}")
        self.assertEqual(self.text("Einsatz"), "0")
        self.assertEqual(self.text("Spielnummer"), "")

        # Ctrl+Q ends the program.
        self.taste("ctrl+q")
        self.assertEqual(self.spiel.wait(10), 0)


if __name__ == "__main__":
    unittest.main()
