# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The command line and the descriptors the game is started with.

--help, --version and -h answer without a display and end with status 0; a wrong option
ends with status 2, with or without a display. Closed standard output or error neither
hang the game nor keep its window away. The toolkit's own options -platform and -display
are named when they fail.
"""

import os
import subprocess
import sys
import tempfile
import unittest

from xsitzung import X_Sitzung, freie_anzeige

PROGRAMM = sys.argv.pop(1)


def schliessen(*fds):
    """Closes descriptors in the child before it starts, as the shell's >&- does."""
    def tun():
        for fd in fds:
            os.close(fd)
    return tun


class Befehlszeile(unittest.TestCase):
    def starten(self, argumente, umgebung, zu=()):
        with tempfile.TemporaryDirectory() as ordner:
            return subprocess.run(
                [PROGRAMM] + argumente, env=umgebung, cwd=ordner, capture_output=not zu,
                text=True, timeout=30, preexec_fn=schliessen(*zu) if zu else None)

    def test_ohne_und_mit_anzeige(self):
        ohne = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        ohne.update(LANGUAGE="", LC_ALL="", LC_MESSAGES="", LANG="C")
        with X_Sitzung() as x:
            mit = dict(x.umgebung, LANGUAGE="", LC_ALL="", LC_MESSAGES="", LANG="C")
            faelle = [
                # (name, arguments, status, text on stdout, text on stderr)
                ("--help", ["--help"], 0, "--lang", None),
                ("-h", ["-h"], 0, "--lang", None),
                ("--version", ["--version"], 0, "Zarello 1.00", None),
                ("english help", ["--lang", "en", "--help"], 0, "Shows this help", None),
                ("unknown option", ["--bogus"], 2, None, "bogus"),
                ("wrong language", ["--lang", "xx"], 2, None, "xx"),
                ("stray argument", ["datei"], 2, None, "datei"),
            ]
            for umgebung_name, umgebung in (("no display", ohne), ("display", mit)):
                for name, argumente, status, aus, fehler in faelle:
                    with self.subTest(umgebung_name + ": " + name):
                        r = self.starten(argumente, umgebung)
                        self.assertEqual(r.returncode, status, r.stderr)
                        if aus:
                            self.assertIn(aus, r.stdout)
                        if fehler:
                            self.assertIn(fehler, r.stderr)
                            self.assertNotIn("Anzeige", r.stderr)
                            self.assertEqual(r.stdout, "")

    def test_geschlossene_ausgaben(self):
        """With a display the connection would otherwise take the closed descriptor."""
        with X_Sitzung() as x:
            for name, argumente, zu, status in [
                ("--help >&-", ["--help"], (1,), 0),
                ("--version >&-", ["--version"], (1,), 0),
                ("--bogus 2>&-", ["--bogus"], (2,), 2),
                ("--help <&- >&- 2>&-", ["--help"], (0, 1, 2), 0),
            ]:
                with self.subTest(name):
                    r = self.starten(argumente, x.umgebung, zu)
                    self.assertEqual(r.returncode, status)

    def test_fenster_mit_geschlossenem_fehlerkanal(self):
        with X_Sitzung() as x:
            umgebung = dict(x.umgebung, XDG_RUNTIME_DIR="")
            spiel = subprocess.Popen([PROGRAMM], env=umgebung, preexec_fn=schliessen(2))
            try:
                x.fenster_suchen("Zarello", frist=30)
                self.assertIsNone(spiel.poll())
            finally:
                spiel.kill()
                spiel.wait(10)

    def test_optionen_des_toolkits_benannt(self):
        with X_Sitzung() as x:
            frei = freie_anzeige()
            for name, argumente, genannt in [
                ("-platform bogus", ["-platform", "bogus"], "-platform bogus"),
                ("-display unreachable", ["-display", frei], frei),
            ]:
                with self.subTest(name):
                    r = self.starten(argumente, x.umgebung)
                    self.assertEqual(r.returncode, 1, r.stderr)
                    zeilen = r.stderr.splitlines()
                    self.assertEqual(len(zeilen), 1, r.stderr)
                    self.assertIn(genannt, zeilen[0])
                    self.assertNotIn("DISPLAY=" + x.display, zeilen[0])


if __name__ == "__main__":
    unittest.main()
