# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""A real X session for end-to-end tests of the game.

Starts Xvfb on a free display (chosen by the server itself with -displayfd), optionally a
window manager and a private session bus with the accessibility bus (AT-SPI) on it, and
offers real input through XTest (xdotool) and the screen's pixels read back with
ImageMagick's `import`. Everything it starts ends with the session.
"""

import os
import shutil
import subprocess
import tempfile
import time


def freie_anzeige():
    """A display number no X server listens on."""
    n = 4711
    while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
        n += 1
    return f":{n}"


class X_Sitzung:
    def __init__(self, groesse="1280x1024", fenstermanager=False, tiefe=24,
                 barrierefrei=False):
        self._prozesse = []
        self._ordner = tempfile.mkdtemp(prefix="zarello-x-")
        lesen, schreiben = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", f"{groesse}x{tiefe}",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schreiben)
        self._prozesse.append(xvfb)
        nummer = b""
        with os.fdopen(lesen, "rb") as rohr:
            while not nummer.endswith(b"\n"):
                zeichen = rohr.read(1)
                if not zeichen:
                    raise RuntimeError("Xvfb did not start")
                nummer += zeichen
        self.display = ":" + nummer.decode().strip()
        self.umgebung = dict(os.environ)
        self.umgebung["DISPLAY"] = self.display
        self.umgebung.pop("WAYLAND_DISPLAY", None)
        self.umgebung.pop("QT_QPA_PLATFORM", None)
        self.umgebung["XDG_RUNTIME_DIR"] = self._ordner
        # Settings, records and window places of its own: the tests run side by side, and a
        # game of one must not start with what a game of another wrote.
        self.umgebung["XDG_CONFIG_HOME"] = os.path.join(self._ordner, "konfig")
        if fenstermanager:
            self.starten(["openbox", "--sm-disable"], ausgabe=subprocess.DEVNULL)
            self.warten_bis(lambda: self._wm_laeuft(), 10, "openbox did not start")
        if barrierefrei:
            self._barrierefrei_starten()

    def _barrierefrei_starten(self):
        """A session bus of its own with the AT-SPI bus launcher on it, accessibility
        switched on; programs started later find both through the environment. The
        accessibility bus and its registry are started by the launcher on demand."""
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                               env=self.umgebung, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
        self._prozesse.append(bus)
        adresse = bus.stdout.readline().decode().strip()
        bus.stdout.close()  # it prints nothing more
        if not adresse:
            raise RuntimeError("dbus-daemon did not start")
        self.umgebung["DBUS_SESSION_BUS_ADDRESS"] = adresse
        self.umgebung["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # Qt's bridge leaks a key event copy when a key quits the program (see
        # tests/lsan.supp); Qt has no frame pointers, so only the slow unwinder gives the
        # stacks by which that leak is suppressed. The suppressed frames lie at most six
        # deep (malloc, the array allocation, the string's construction and conversion,
        # QXkbCommon::lookupString). Ten frames keep a margin; the slow unwinder's cost
        # follows the depth, and its default of thirty frames made the screen-reader speed
        # test's program take 49 instead of 34 s of processor time.
        if "ASAN_OPTIONS" in self.umgebung:
            self.umgebung["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0:malloc_context_size=10"
        self.starten(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                     ausgabe=subprocess.DEVNULL)

    # ----- processes -----

    def starten(self, befehl, umgebung=None, ausgabe=None):
        """Starts a program on this display; it is ended with the session."""
        env = dict(self.umgebung)
        env.update(umgebung or {})
        p = subprocess.Popen(befehl, env=env, stdout=ausgabe, stderr=ausgabe)
        self._prozesse.append(p)
        return p

    def beenden(self):
        for p in reversed(self._prozesse):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self._prozesse.clear()
        shutil.rmtree(self._ordner, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.beenden()

    # ----- input and windows -----

    def xdotool(self, *argumente, pruefen=True):
        r = subprocess.run(["xdotool", *map(str, argumente)], env=self.umgebung,
                           capture_output=True, text=True, timeout=30)
        if pruefen and r.returncode != 0:
            raise RuntimeError(f"xdotool {argumente}: {r.stderr.strip()}")
        return r.stdout.strip()

    def fenster_suchen(self, titel, frist=15.0):
        """The id of the visible window whose title is exactly `titel`."""
        ergebnis = []

        def gefunden():
            r = self.xdotool("search", "--onlyvisible", "--name", f"^{titel}$", pruefen=False)
            ergebnis[:] = [z for z in r.split() if z]
            return bool(ergebnis)

        try:
            self.warten_bis(gefunden, frist, f"no window '{titel}'")
        except AssertionError as fehler:
            # A window that never comes may be a program that ended: say which and how.
            beendet = [f"{p.args[0]} ended with status {p.returncode}"
                       for p in self._prozesse if p.poll() is not None]
            raise AssertionError("; ".join([str(fehler), *beendet])) from None
        return int(ergebnis[-1])

    def geometrie(self, fenster):
        """(x, y, width, height) of a window's client area on the root window."""
        r = subprocess.run(["xwininfo", "-id", str(fenster)], env=self.umgebung,
                           capture_output=True, text=True, check=True)
        werte = {}
        for zeile in r.stdout.splitlines():
            teile = zeile.strip().split(":", 1)
            if len(teile) == 2:
                werte[teile[0]] = teile[1].strip()
        return (int(werte["Absolute upper-left X"]), int(werte["Absolute upper-left Y"]),
                int(werte["Width"]), int(werte["Height"]))

    def sichtbar(self, fenster):
        """Whether the window is mapped and viewable (not hidden, not minimised)."""
        r = subprocess.run(["xwininfo", "-id", str(fenster)], env=self.umgebung,
                           capture_output=True, text=True)
        return r.returncode == 0 and "Map State: IsViewable" in r.stdout

    def aktives_fenster(self):
        """The id of the window that has the input focus, as the window manager tells."""
        r = self.xdotool("getactivewindow", pruefen=False)
        return int(r) if r.isdigit() else None

    def zeiger(self):
        """The pointer's position on the screen."""
        werte = dict(teil.split(":") for teil in self.xdotool("getmouselocation").split())
        return int(werte["x"]), int(werte["y"])

    def klick(self, x, y, knopf=1):
        # mousemove --sync waits for the pointer to move: it would wait long for a pointer
        # that is already there.
        if self.zeiger() != (x, y):
            self.xdotool("mousemove", "--sync", x, y)
        self.xdotool("click", knopf)

    def tasten(self, *tasten):
        for t in tasten:
            self.xdotool("key", "--clearmodifiers", t)

    # ----- pixels -----

    def bild(self, datei=None):
        """The whole screen as a Bild; also saved as PNG when `datei` is given."""
        roh = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.umgebung,
                             capture_output=True, check=True, timeout=30).stdout
        if datei:
            subprocess.run(["convert", "ppm:-", datei], input=roh, check=True)
        return Bild(roh)

    # ----- waiting -----

    @staticmethod
    def warten_bis(bedingung, frist, meldung):
        ende = time.monotonic() + frist
        while True:
            if bedingung():
                return
            if time.monotonic() > ende:
                raise AssertionError(meldung)
            time.sleep(0.05)

    def _wm_laeuft(self):
        r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.umgebung,
                           capture_output=True, text=True)
        return "window id" in r.stdout


class Bild:
    """A binary PPM (P6) image with pixel access."""

    def __init__(self, roh):
        teile = []
        pos = 0
        while len(teile) < 4:
            while roh[pos:pos + 1].isspace():
                pos += 1
            if roh[pos:pos + 1] == b"#":
                pos = roh.index(b"\n", pos) + 1
                continue
            ende = pos
            while not roh[ende:ende + 1].isspace():
                ende += 1
            teile.append(roh[pos:ende])
            pos = ende
        if teile[0] != b"P6" or teile[3] != b"255":
            raise ValueError("not an 8-bit P6 image")
        self.breite = int(teile[1])
        self.hoehe = int(teile[2])
        self._daten = roh[pos + 1:]

    def pixel(self, x, y):
        i = 3 * (y * self.breite + x)
        return tuple(self._daten[i:i + 3])

    def unterschied(self, anderes):
        """The smallest rectangle (x, y, width, height) holding every pixel in which the two
        pictures differ; None when they are equal."""
        zeile = 3 * self.breite
        zeilen = [y for y in range(self.hoehe)
                  if self._daten[y * zeile:(y + 1) * zeile]
                  != anderes._daten[y * zeile:(y + 1) * zeile]]
        if not zeilen:
            return None
        spalten = [x for x in range(self.breite)
                   if any(self.pixel(x, y) != anderes.pixel(x, y) for y in zeilen)]
        return (spalten[0], zeilen[0], spalten[-1] - spalten[0] + 1, zeilen[-1] - zeilen[0] + 1)

    def ausschnitt(self, x, y, breite, hoehe):
        """The pixels of a rectangle as bytes, for comparing two pictures of one place."""
        return b"".join(self._daten[3 * ((y + z) * self.breite + x):
                                    3 * ((y + z) * self.breite + x + breite)]
                        for z in range(hoehe))
