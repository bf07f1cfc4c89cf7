# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""How fast and how sure a round is with the keyboard and a screen reader alone, as Orca
would hear it over AT-SPI: the key presses a round takes, what is announced after a chip, a
refused chip, "Löschen" and a roll, how long the roll's announcement is with all 81 fields
staked, the quiet of the displays, and where the focus is when an information window opens
and after Escape."""

import subprocess
import sys
import unittest

from vorleser import Vorleser_Fall, gewinnfelder_text, treffer

HOECHSTLAENGE = 160


class Vorleser_Tempo(Vorleser_Fall):
    PROGRAMM = sys.argv.pop(1)

    def setUp(self):
        super().setUp()
        self.fokus_ist("Spalte 1, Reihe 1: 0")
        self.gedrueckt = 0

    # ----- helpers -----

    def taste(self, *tasten, zaehlen=True):
        """Presses keys; those that count are the player's presses beyond arrow moves."""
        for t in tasten:
            self.x.tasten(t)
            self.v.pumpen(0.15)
            if zaehlen:
                self.gedrueckt += 1

    def gehen(self, *tasten):
        """Arrow moves between fields: not counted."""
        self.taste(*tasten, zaehlen=False)

    def fokus_ist(self, name):
        self.v.warten_bis(lambda: (f := self.v.fokus(self.app)) is not None
                          and f.get_name() == name, 10,
                          f"focus never on {name!r}, but on "
                          f"{(f := self.v.fokus(self.app)) and f.get_name()!r}")

    def text(self, name):
        return self.v.text(self.v.eines(self.haupt, "text", name))

    def wuerfel(self):
        namen = [o.get_name() for o in self.v.alle(self.haupt, "label")
                 if o.get_name().startswith("Würfel ")]
        return [int(next(n for n in namen if n.startswith(f"Würfel {w}: ")).split(": ")[1])
                for w in (1, 2, 3)]

    def eine_ansage(self, ab, frist=15):
        """The one announcement made since event number `ab`; fails on none or several."""
        self.v.warten_bis(lambda: self.v.ansagen(ab), frist, "nothing announced")
        self.v.pumpen(0.4)
        ansagen = self.v.ansagen(ab)
        self.assertEqual(len(ansagen), 1, ansagen)
        return ansagen[0]

    def wurf(self, taste="Return"):
        """Rolls from "Würfeln"; returns the announcement and the dice."""
        nummer = self.text("Spielnummer")
        ab = len(self.v.ereignisse)
        self.taste(taste)
        ansage = self.eine_ansage(ab, 30)
        self.v.warten_bis(lambda: self.text("Spielnummer") != nummer, 10, "roll not counted")
        return ansage, self.wuerfel(), ab

    # ----- the round in two halves, each in a process and session of its own (libatspi
    # serves one session per process), so that they can run side by side -----

    def test_fenster_und_jetons(self):
        self.fenster_nehmen_den_fokus_und_escape_gibt_ihn_zurueck()
        self.jetons_ablehnung_loeschen_und_wurf_gehoert_und_gezaehlt()
        ab = len(self.v.ereignisse)
        self.taste("ctrl+n")
        self.v.warten_bis(lambda: self.v.ansagen(ab) == ["Neues Spiel. Kredit 50000."], 10,
                          lambda: f"new game not announced: {self.v.ansagen(ab)}")
        self.beenden()

    def test_volles_brett(self):
        self.volles_brett_kurze_ansage_und_gewinnfelder_auf_wunsch()
        self.beenden()

    def beenden(self):
        self.taste("ctrl+q")
        self.assertEqual(self.spiel.wait(10), 0)

    def jetons_ablehnung_loeschen_und_wurf_gehoert_und_gezaehlt(self):
        v = self.v
        # Three chips on column 5, row 5 and a roll: arrow moves reach the field from column
        # 2, row 2, then Space, back, Space, back, Space, Enter: 6 presses.
        self.gedrueckt = 0
        self.gehen("Right", "Right", "Right", "Up", "Up", "Up")
        self.fokus_ist("Spalte 5, Reihe 5: 0")
        for n in (1, 2, 3):
            ab = len(v.ereignisse)
            self.taste("space")
            self.assertEqual(self.eine_ansage(ab), f"Spalte 5, Reihe 5: {10 * n}. Einsatz {10 * n}.")
            self.fokus_ist("Würfeln")
            if n < 3:
                self.taste("Left")
                self.fokus_ist(f"Spalte 5, Reihe 5: {10 * n}")
        ansage, wurf, ab = self.wurf("KP_Enter")
        self.assertEqual(self.gedrueckt, 6)
        print(f"three chips on one field and a roll: {self.gedrueckt} presses; {ansage!r}",
              file=sys.stderr)
        gewinn = 30 * treffer(5, 5, wurf)
        self.assertEqual(ansage, f"Würfel {wurf[0]}, {wurf[1]} und {wurf[2]}. "
                                 f"{gewinnfelder_text(1 if gewinn else 0)} "
                                 f"Gewinn {gewinn:g}, Kredit {50000 - 30 + gewinn:g}.")
        # The title flash sends nothing: no name of the message label changed.
        self.assertEqual([n for art, _, _, n, _ in v.ereignisse[ab:]
                          if art == "object:property-change:accessible-name"
                          and n.startswith("Meldung")], [])
        # The newest history row says so.
        neu = self.v.eines(self.haupt, "text", "Verlauf Reihe 12, Würfel 1")
        self.assertEqual(neu.get_description(), "neuester Wurf")
        # The displays are read-only, not editable.
        kredit = self.v.eines(self.haupt, "text", "Kredit")
        zustand = kredit.get_state_set()
        self.assertFalse(zustand.contains(v.Atspi.StateType.EDITABLE))
        self.assertTrue(zustand.contains(v.Atspi.StateType.READ_ONLY))

        # Six more chips on the field up to the cap of 90, then one refused: it says why.
        self.taste("Left")
        for n in range(4, 11):
            ab = len(v.ereignisse)
            self.taste("space")
            erwartet = (f"Spalte 5, Reihe 5: {10 * n}. Einsatz {10 * n}." if n <= 9
                        else "höchstens 90 auf einem Feld")
            self.assertEqual(self.eine_ansage(ab), erwartet)
            self.fokus_ist("Würfeln")
            if n < 10:
                self.taste("Up")

        # "Löschen" says so, once.
        self.taste("shift+Tab")
        self.fokus_ist("Löschen")
        ab = len(v.ereignisse)
        self.taste("space")
        self.assertEqual(self.eine_ansage(ab), "Einsatz gelöscht")
        self.fokus_ist("Würfeln")

        # Four chips on four neighbouring fields and a roll: at most 2k + 1 = 9 presses
        # beyond the arrow moves.
        self.taste("Left")
        self.fokus_ist("Spalte 5, Reihe 5: 0")
        self.gedrueckt = 0
        for weiter in ("Right", "Up", "Left", None):
            self.taste("space")
            self.fokus_ist("Würfeln")
            if weiter:
                self.taste("Down")
                self.gehen(weiter)
        self.wurf()
        self.assertLessEqual(self.gedrueckt, 2 * 4 + 1)
        print(f"four chips on neighbouring fields and a roll: {self.gedrueckt} presses",
              file=sys.stderr)
        for c, r in ((5, 5), (6, 5), (6, 6), (5, 6)):
            v.eines(self.haupt, "push button", f"Spalte {c}, Reihe {r}: 10")

    def volles_brett_kurze_ansage_und_gewinnfelder_auf_wunsch(self):
        v = self.v
        # 90 on every field, column by column, with the keyboard: Space and back nine times
        # on each field, then on to the next.
        tasten = []
        for c in range(1, 10):
            for i in range(9):
                tasten += ["space", "Left"] * 9
                if i < 8:
                    tasten.append("Up" if c % 2 else "Down")
            if c < 9:
                tasten.append("Right")
        tasten.pop()  # the last chip leaves the focus on "Würfeln"
        self.x.xdotool("key", "--delay", "4", *tasten)
        v.warten_bis(lambda: self.text("Einsatz") == "7290", 240,
                     lambda: f"stake {self.text('Einsatz')}", geduldig=True)
        self.fokus_ist("Würfeln")
        v.pumpen(1)

        ansage, wurf, _ = self.wurf()
        zahlungen = [(c, r, 90 * treffer(c, r, wurf)) for c in range(1, 10)
                     for r in range(1, 10)]
        gewonnen = [(c, r, g) for c, r, g in zahlungen if g]
        gewinn = sum(g for _, _, g in gewonnen)
        self.assertEqual(ansage, f"Würfel {wurf[0]}, {wurf[1]} und {wurf[2]}. "
                                 f"{gewinnfelder_text(len(gewonnen))} "
                                 f"Gewinn {gewinn:g}, Kredit {50000 - 7290 + gewinn:g}.")
        self.assertLessEqual(len(ansage), HOECHSTLAENGE)
        print(f"all 81 fields staked: {len(ansage)} characters: {ansage!r}", file=sys.stderr)

        # The winning fields on request, and in the win display's description.
        liste = "Gewinnfelder: " + "; ".join(f"Spalte {c}, Reihe {r}: {g:g}"
                                             for c, r, g in gewonnen) + "."
        ab = len(v.ereignisse)
        self.taste("ctrl+g")
        self.assertEqual(self.eine_ansage(ab), liste)
        self.assertTrue(v.eines(self.haupt, "text", "Gewinn").get_description().endswith(liste))

    def fenster_nehmen_den_fokus_und_escape_gibt_ihn_zurueck(self):
        v = self.v
        self.gehen("Right", "Up")
        herkunft = "Spalte 2, Reihe 2: 0"
        self.fokus_ist(herkunft)
        fenster = [("F1", "Regeln", "text", "Spielregeln"),
                   ("alt+r", "Regeln", "text", "Spielregeln"),
                   ("alt+h", "Hubrik'sche Würfel", "document frame", "Hubrik'sche Würfel"),
                   ("alt+e", "Erwartung", "dialog", "Erwartung"),
                   ("alt+b", "Bilanz", "dialog", "Bilanz"),
                   ("alt+z", "Zarello", "dialog", "Zarello")]
        for taste, titel, rolle, name in fenster:
            with self.subTest(taste):
                self.taste(taste)
                dialog = v.warten_bis(
                    lambda: next((f for f in v.kinder(self.app) if f.get_role_name() == "dialog"
                                  and f.get_name() == titel and v.zeigt(f)), None),
                    10, f"no dialog {titel!r}")
                fokus = v.warten_bis(
                    lambda: (f := v.fokus(self.app)) is not None
                    and f.get_role_name() == rolle and f.get_name() == name and f, 10,
                    f"focus not on {rolle} {name!r} but on "
                    f"{(f := v.fokus(self.app)) and (f.get_role_name(), f.get_name())}")
                oben = fokus
                while oben is not None and oben.get_role_name() != "dialog":
                    oben = oben.get_parent()
                self.assertEqual(oben.get_name() if oben else None, titel)
                if rolle == "document frame":  # the dice text, paragraph by paragraph
                    absaetze = [k.get_name() for k in v.kinder(fokus)]
                    self.assertEqual(len(absaetze), 7, absaetze)
                    self.assertEqual(absaetze[0], "Die Hubrik'schen Würfel: 25.9.1998")
                    self.assertTrue(all(len(a) < 400 for a in absaetze), absaetze)
                self.taste("Escape")
                v.geschlossen(self.app, titel)
                self.fokus_ist(herkunft)

        # The rules move a page, and to either end, with the keys a reader expects.
        self.taste("F1")
        box = v.warten_bis(lambda: (f := v.fokus(self.app)) is not None
                           and f.get_name() == "Spielregeln" and f, 10, "no rules box")
        text = box.get_text_iface()
        ende = text.get_character_count()
        self.taste("ctrl+End")
        v.warten_bis(lambda: text.get_caret_offset() == ende, 5,
                     f"Ctrl+End: caret at {text.get_caret_offset()} of {ende}")
        self.assertTrue(v.text(box).endswith("Strg+Pos1, Strg+Ende.\n"))
        self.taste("ctrl+Home")
        v.warten_bis(lambda: text.get_caret_offset() == 0, 5, "Ctrl+Home")
        # End and Home on the first line ("Zarello:"), which is never empty.
        self.taste("End")
        v.warten_bis(lambda: text.get_caret_offset() == len("Zarello:"), 5, "End")
        self.taste("Home")
        v.warten_bis(lambda: text.get_caret_offset() == 0, 5, "Home")
        self.taste("Next")
        self.assertGreater(text.get_caret_offset(), 200)
        self.taste("Escape")
        self.fokus_ist(herkunft)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        unittest.main()
    else:  # no half named: each in a process of its own
        for haelfte in unittest.TestLoader().getTestCaseNames(Vorleser_Tempo):
            subprocess.run([sys.executable, __file__, Vorleser_Tempo.PROGRAMM,
                            f"Vorleser_Tempo.{haelfte}"], check=True)
