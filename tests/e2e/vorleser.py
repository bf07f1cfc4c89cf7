# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""What a screen reader sees: the AT-SPI tree of the programs on an X_Sitzung started with
barrierefrei=True, and the events they send, read through libatspi (python3-gi,
gir1.2-atspi-2.0) as Orca reads them.

libatspi finds the accessibility bus through the session bus and the display it is given
when first used, so a process can look at one session only.
"""

import os
import time
import unittest

from xsitzung import X_Sitzung


def treffer(c, r, wurf):
    """What a roll pays a field of column c and row r, as a multiple of its stake: the rules
    that the announcements heard are checked against."""
    if c == r:
        return 30 if wurf.count(c) >= 2 else 0
    getroffen = (c in wurf) + (r in wurf)
    return {0: 0, 1: 1.5, 2: 3}[getroffen]


def gewinnfelder_text(n):
    """How the roll's announcement counts the winning fields."""
    return {0: "Kein Gewinnfeld.", 1: "1 Gewinnfeld."}.get(n, f"{n} Gewinnfelder.")


class Vorleser:
    EREIGNISSE = (
        "object:state-changed:showing",
        "object:state-changed:focused",
        "object:property-change:accessible-name",
        "window:activate",
    )

    def __init__(self, sitzung):
        os.environ["DISPLAY"] = sitzung.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = sitzung.umgebung["DBUS_SESSION_BUS_ADDRESS"]
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi = Atspi
        self.GLib = GLib
        self._kontext = GLib.MainContext.default()
        Atspi.init()
        # Every event as it arrives: (type, detail1, role, name). The name is read at once,
        # before the program can change it again.
        self.ereignisse = []
        self._hoerer = Atspi.EventListener.new(self._gehoert)
        for art in self.EREIGNISSE:
            self._hoerer.register(art)

    def _gehoert(self, ereignis):
        try:
            quelle = ereignis.source
            rolle = quelle.get_role_name()
            name = quelle.get_name()
            if rolle == "notification":
                # Orca reads a notification as the labels inside it.
                name = " ".join(k.get_name() for k in self.kinder(quelle)
                                if k.get_role_name() == "label")
            eintrag = (ereignis.type, ereignis.detail1, rolle, name, quelle)
        except Exception:  # the object is already gone
            return
        self.ereignisse.append(eintrag)

    # ----- waiting: events are only received while the main context runs -----

    def pumpen(self, sekunden=0.0):
        ende = time.monotonic() + sekunden
        while True:
            while self._kontext.iteration(False):
                pass
            if time.monotonic() >= ende:
                return
            time.sleep(0.01)

    def warten_bis(self, bedingung, frist=10.0, meldung="timed out", geduldig=False):
        """Waits until `bedingung` holds. `meldung` may be a function, asked only on failure.
        Patient (`geduldig`): a program too busy to answer within the bus's own time limit
        (thousands of queued key presses under the sanitizers) is asked again until `frist`."""
        ende = time.monotonic() + frist
        while True:
            self.pumpen()
            try:
                ergebnis = bedingung()
            except self.GLib.GError:
                if not geduldig or time.monotonic() > ende:
                    raise
                ergebnis = None
            if ergebnis:
                return ergebnis
            if time.monotonic() > ende:
                raise AssertionError(meldung() if callable(meldung) else meldung)
            time.sleep(0.02)

    # ----- the tree -----

    def programm(self, name, frist=15.0):
        def suchen():
            desktop = self.Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_name() == name:
                    return app
            return None
        return self.warten_bis(suchen, frist, f"no accessible application '{name}'")

    def kinder(self, objekt):
        """The children that still exist: a window that is closing may still be counted while
        its object is already gone."""
        kinder = (objekt.get_child_at_index(i) for i in range(objekt.get_child_count()))
        return [k for k in kinder if k is not None]

    def alle(self, wurzel, rolle=None, name=None):
        """Every descendant of `wurzel` (itself included) with the role and name given."""
        gefunden = []
        stapel = [wurzel]
        while stapel:
            o = stapel.pop()
            if o is None:
                continue
            if (rolle is None or o.get_role_name() == rolle) and \
                    (name is None or o.get_name() == name):
                gefunden.append(o)
            stapel.extend(reversed(self.kinder(o)))
        return gefunden

    def eines(self, wurzel, rolle=None, name=None):
        treffer = self.alle(wurzel, rolle, name)
        if len(treffer) != 1:
            raise AssertionError(f"{len(treffer)} objects with role {rolle!r}, name {name!r}")
        return treffer[0]

    def fenster(self, app, name, frist=10.0):
        """The showing top-level window (frame or dialog) named `name`."""
        def suchen():
            for f in self.kinder(app):
                if f.get_name() == name and self.zeigt(f):
                    return f
            return None
        return self.warten_bis(suchen, frist, f"no window '{name}'")

    def geschlossen(self, app, titel, frist=10.0):
        """Waits until the window `titel` has closed and only the main window shows. A window
        being torn down may fail a question about itself, so the wait is patient."""
        self.warten_bis(lambda: self.fensterliste(app) == [("frame", "Zarello")], frist,
                        lambda: f"{titel!r} did not close: {self.fensterliste(app)}",
                        geduldig=True)

    def fensterliste(self, app):
        return [(f.get_role_name(), f.get_name()) for f in self.kinder(app) if self.zeigt(f)]

    def zeigt(self, objekt):
        return objekt.get_state_set().contains(self.Atspi.StateType.SHOWING)

    def text(self, objekt):
        """What the object shows: the text of a text object, otherwise its name."""
        t = objekt.get_text_iface()
        if t is not None:
            return t.get_text(0, t.get_character_count())
        return objekt.get_name()

    def fokus(self, app):
        treffer = [o for o in self.alle(app)
                   if o.get_state_set().contains(self.Atspi.StateType.FOCUSED)]
        return treffer[0] if treffer else None

    # ----- what a screen reader speaks unasked -----

    def ansagen(self, ab=0):
        """The texts of the notifications shown since event number `ab`, as Orca reads a
        notification: the labels inside it, read when the event came."""
        return [name for art, detail, rolle, name, _ in self.ereignisse[ab:]
                if art == "object:state-changed:showing" and detail == 1
                and rolle == "notification"]


class Vorleser_Fall(unittest.TestCase):
    """A test of the game as a screen reader meets it: the program `PROGRAMM` started on an X
    session of its own with a window manager and the accessibility bus (`self.x`), what the
    screen reader sees (`self.v`), the program (`self.spiel`), its accessible application
    (`self.app`) and its main window (`self.haupt`)."""

    PROGRAMM = None

    def setUp(self):
        self.x = X_Sitzung(fenstermanager=True, barrierefrei=True)
        self.addCleanup(self.x.beenden)
        self.v = Vorleser(self.x)
        self.spiel = self.x.starten([self.PROGRAMM])
        self.app = self.v.programm("Zarello")
        self.haupt = self.v.fenster(self.app, "Zarello")
