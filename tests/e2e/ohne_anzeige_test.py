# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""Without a usable display the game says so in one line and ends with status 1.

No abort: with core dumps allowed, no core file appears in the current folder.
"""

import os
import resource
import subprocess
import sys
import tempfile
import unittest

from xsitzung import X_Sitzung, freie_anzeige

PROGRAMM = sys.argv.pop(1)


class Ohne_Anzeige(unittest.TestCase):
    def starten(self, umgebung):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(umgebung)
        with tempfile.TemporaryDirectory() as ordner:
            r = subprocess.run(
                [PROGRAMM], env=env, cwd=ordner, capture_output=True, text=True, timeout=60,
                preexec_fn=lambda: resource.setrlimit(
                    resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY)))
            return r, os.listdir(ordner)

    def test_eine_zeile_und_status_1(self):
        with X_Sitzung() as x:
            faelle = [
                ("DISPLAY unset", {}, "DISPLAY="),
                ("DISPLAY garbage", {"DISPLAY": "garbage"}, "DISPLAY=garbage"),
                ("DISPLAY unreachable", {"DISPLAY": freie_anzeige()}, "DISPLAY=:"),
                ("unknown platform", {"DISPLAY": x.display, "QT_QPA_PLATFORM": "nonsense"},
                 "QT_QPA_PLATFORM=nonsense"),
            ]
            for name, umgebung, hinweis in faelle:
                with self.subTest(name):
                    r, dateien = self.starten(umgebung)
                    self.assertEqual(r.returncode, 1, r.stderr)
                    zeilen = r.stderr.splitlines()
                    self.assertEqual(len(zeilen), 1, r.stderr)
                    self.assertIn("Anzeige", zeilen[0])
                    self.assertIn(hinweis, zeilen[0])
                    self.assertNotIn("einstall", zeilen[0])
                    self.assertEqual(dateien, [])


if __name__ == "__main__":
    unittest.main()
