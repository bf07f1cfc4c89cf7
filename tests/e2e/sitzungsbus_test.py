# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The game and the D-Bus session bus.

Without a session bus the game starts no helper process (no dbus-launch, no dbus-daemon
left behind) and writes no file, even with a home folder it may not write. With a session
bus it still looks for the global menu and the screen reader bus there. A session bus that
never answers does not keep the window from appearing.
"""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import uuid

from xsitzung import X_Sitzung

PROGRAMM = sys.argv.pop(1)


def prozesse_mit(marke):
    """Pids of all processes whose environment carries `marke`: the game's descendants."""
    gefunden = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if marke.encode() in f.read().split(b"\0"):
                    gefunden.append(int(pid))
        except OSError:
            pass
    return gefunden


def alle_dateien(ordner):
    return sorted(os.path.relpath(os.path.join(w, n), ordner)
                  for w, ordner_, dateien in os.walk(ordner) for n in ordner_ + dateien)


class Sitzungsbus(unittest.TestCase):
    def setUp(self):
        self.marke = f"ZARELLO_TEST_MARKE={uuid.uuid4().hex}"
        self.heim = tempfile.mkdtemp(prefix="zarello-heim-")
        self.addCleanup(shutil.rmtree, self.heim, True)
        self.addCleanup(self.aufraeumen)

    def aufraeumen(self):
        for pid in prozesse_mit(self.marke):
            try:
                os.kill(pid, 9)
            except OSError:
                pass

    def umgebung(self, bus):
        name, wert = self.marke.split("=", 1)
        env = {name: wert, "HOME": self.heim}
        if bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus
        return env

    def test_ohne_bus_kein_prozess_und_keine_datei(self):
        self.assertTrue(shutil.which("dbus-launch"), "dbus-launch (dbus-x11) is needed")
        os.chmod(self.heim, 0o555)
        self.addCleanup(os.chmod, self.heim, 0o755)
        with X_Sitzung(fenstermanager=True) as x:
            x.umgebung.pop("DBUS_SESSION_BUS_ADDRESS", None)
            spiel = x.starten([PROGRAMM], self.umgebung(None))
            x.fenster_suchen("Zarello")
            time.sleep(1)  # menus, accessibility and the theme are set up by now
            self.assertEqual(prozesse_mit(self.marke), [spiel.pid])
            spiel.terminate()
            spiel.wait(10)
            time.sleep(0.5)
            self.assertEqual(prozesse_mit(self.marke), [])
        self.assertEqual(alle_dateien(self.heim), [])

    def test_mit_bus_globales_menue_und_barrierefreiheit(self):
        with X_Sitzung(fenstermanager=True) as x:
            daemon = x.starten(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               ausgabe=subprocess.PIPE)
            bus = daemon.stdout.readline().decode().strip()
            daemon.stdout.close()
            self.assertTrue(bus)
            monitor = x.starten(["dbus-monitor", "--address", bus], ausgabe=subprocess.PIPE)
            time.sleep(0.3)
            spiel = x.starten([PROGRAMM], self.umgebung(bus))
            x.fenster_suchen("Zarello")
            time.sleep(1)
            self.assertEqual(prozesse_mit(self.marke), [spiel.pid])
            monitor.terminate()
            gesehen = monitor.communicate(timeout=10)[0].decode(errors="replace")
            # The game asks the bus for the global menu service and the accessibility bus.
            self.assertIn("com.canonical.AppMenu.Registrar", gesehen)
            self.assertIn("org.a11y.Bus", gesehen)
            self.assertIsNone(spiel.poll())

    def test_stummer_bus_haelt_das_fenster_nicht_auf(self):
        """A bus socket that takes connections and never answers: a hung daemon."""
        for art in ("path", "abstract"):
            with self.subTest(art), X_Sitzung(fenstermanager=True) as x:
                stumm = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                self.addCleanup(stumm.close)
                if art == "path":
                    ort = os.path.join(self.heim, "bus")
                    stumm.bind(ort)
                else:
                    ort = "zarello-stumm-" + uuid.uuid4().hex
                    stumm.bind("\0" + ort)
                stumm.listen(64)
                umgebung = self.umgebung(f"unix:{art}={ort}")
                spiel = x.starten([PROGRAMM], umgebung)
                x.fenster_suchen("Zarello", frist=30)
                self.assertIsNone(spiel.poll())
                spiel.kill()
                spiel.wait(10)

    def test_stummer_bus_im_laufzeitordner(self):
        """The user's bus found in XDG_RUNTIME_DIR, hung."""
        with X_Sitzung(fenstermanager=True) as x:
            stumm = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self.addCleanup(stumm.close)
            stumm.bind(os.path.join(x.umgebung["XDG_RUNTIME_DIR"], "bus"))
            stumm.listen(64)
            x.umgebung.pop("DBUS_SESSION_BUS_ADDRESS", None)
            spiel = x.starten([PROGRAMM], self.umgebung(None))
            x.fenster_suchen("Zarello", frist=30)
            self.assertIsNone(spiel.poll())


if __name__ == "__main__":
    unittest.main()
