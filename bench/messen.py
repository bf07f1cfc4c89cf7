#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""Start-up, memory and idle-load measurements of Zarello against an empty window.

Called by bench/run.sh after the Release build. Starts one Xvfb server and, on it, the game
and the bare window in turn: time from exec until the window is first shown, peak resident
memory a second after that, and CPU use while the window sits idle; for the game also
while a text box has the keyboard focus (through xdotool). Then runs the rules, roll and
balance chart benchmarks, if built, and prints one markdown table.

Both programs report their first exposure on stdout as "shown <ns>" (monotonic clock) when
ZARELLO_BENCH_SHOWN is set, and quit ZARELLO_BENCH_QUIT_MS milliseconds after it.
"""

import argparse
import glob
import json
import os
import queue
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# Runs in the child: takes the monotonic time right before exec, so that the interpreter's
# own start is not counted.
STARTER = (
    "import os, sys, time\n"
    "print('start', time.monotonic_ns(), flush=True)\n"
    "os.execvp(sys.argv[1], sys.argv[1:])\n"
)

SEITE = os.sysconf("SC_PAGE_SIZE")
TAKT = os.sysconf("SC_CLK_TCK")


def melde(text):
    print(text, file=sys.stderr, flush=True)


def finde_programm(build, name):
    """The executable called name in the build tree, or None."""
    direkt = os.path.join(build, name)
    if os.path.isfile(direkt) and os.access(direkt, os.X_OK):
        return direkt
    for ordner, unterordner, dateien in os.walk(build):
        unterordner[:] = [u for u in unterordner if u != "CMakeFiles" and not u.endswith("_autogen")]
        if name in dateien:
            pfad = os.path.join(ordner, name)
            if os.access(pfad, os.X_OK):
                return pfad
    return None


class Xserver:
    """One Xvfb on a free display for all runs."""

    def __init__(self):
        lesen, schreiben = os.pipe()
        self.prozess = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schreiben)
        with os.fdopen(lesen) as f:
            nummer = f.readline().strip()
        if not nummer:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + nummer

    def beenden(self):
        self.prozess.terminate()
        self.prozess.wait(timeout=10)


class Lauf:
    """One start of a program with the benchmark hooks, its stdout read line by line."""

    def __init__(self, programm, umgebung, beenden_ms):
        env = dict(umgebung, ZARELLO_BENCH_SHOWN="1", ZARELLO_BENCH_QUIT_MS=str(beenden_ms))
        self.fehler = tempfile.TemporaryFile()
        self.prozess = subprocess.Popen(
            [sys.executable, "-c", STARTER, programm], env=env, stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=self.fehler, text=True)
        self.zeilen = queue.Queue()
        threading.Thread(target=self._lesen, daemon=True).start()

    def _lesen(self):
        for zeile in self.prozess.stdout:
            self.zeilen.put(zeile)
        self.zeilen.put(None)

    def warte_auf(self, wort, frist_s):
        """The number after the first line "<wort> <number>", or None."""
        ende = time.monotonic() + frist_s
        while True:
            rest = ende - time.monotonic()
            if rest <= 0:
                return None
            try:
                zeile = self.zeilen.get(timeout=rest)
            except queue.Empty:
                return None
            if zeile is None:
                return None
            teile = zeile.split()
            if len(teile) == 2 and teile[0] == wort:
                return int(teile[1])

    def status_kb(self, feld):
        with open(f"/proc/{self.prozess.pid}/status") as f:
            for zeile in f:
                if zeile.startswith(feld + ":"):
                    return int(zeile.split()[1])
        return None

    def cpu_ticks(self):
        with open(f"/proc/{self.prozess.pid}/stat") as f:
            felder = f.read().rpartition(")")[2].split()
        # utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
        return int(felder[11]) + int(felder[12])

    def wecker(self):
        """Context switches of all threads so far: how often the program woke up."""
        n = 0
        for status in glob.glob(f"/proc/{self.prozess.pid}/task/*/status"):
            try:
                with open(status) as f:
                    n += sum(int(z.split()[1]) for z in f if "ctxt_switches" in z)
            except OSError:
                pass  # a thread that ended meanwhile
        return n

    def fehlertext(self):
        self.fehler.seek(0)
        return self.fehler.read().decode(errors="replace")[-2000:]

    def abschliessen(self):
        try:
            self.prozess.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.prozess.kill()
            self.prozess.wait()
        self.fehler.close()


def schlafe_bis(zeitpunkt_ns):
    rest = (zeitpunkt_ns - time.monotonic_ns()) / 1e9
    if rest > 0:
        time.sleep(rest)


def start_messen(programm, umgebung):
    """(ms from exec until shown, VmHWM in kB one second after shown), or None."""
    lauf = Lauf(programm, umgebung, beenden_ms=1500)
    try:
        start = lauf.warte_auf("start", 30)
        gezeigt = lauf.warte_auf("shown", 30) if start else None
        if gezeigt is None:
            lauf.prozess.kill()
            melde(f"  {programm}: no 'shown' line\n{lauf.fehlertext()}")
            return None
        schlafe_bis(gezeigt + 1_000_000_000)
        spitze = lauf.status_kb("VmHWM")
        return (gezeigt - start) / 1e6, spitze
    finally:
        lauf.abschliessen()


def gezeigt_oder_none(lauf, programm):
    """When the run's window was shown (monotonic ns), or None after ending a run that
    never showed it."""
    gezeigt = lauf.warte_auf("shown", 30) if lauf.warte_auf("start", 30) else None
    if gezeigt is None:
        lauf.prozess.kill()
        melde(f"  {programm}: no 'shown' line\n{lauf.fehlertext()}")
    return gezeigt


def leerlauf_messen(programm, umgebung, dauer_s):
    """CPU use in percent over dauer_s seconds, starting one second after shown, or None."""
    lauf = Lauf(programm, umgebung, beenden_ms=int((dauer_s + 2) * 1000))
    try:
        gezeigt = gezeigt_oder_none(lauf, programm)
        if gezeigt is None:
            return None
        schlafe_bis(gezeigt + 1_000_000_000)
        t0, c0 = time.monotonic_ns(), lauf.cpu_ticks()
        time.sleep(dauer_s)
        t1, c1 = time.monotonic_ns(), lauf.cpu_ticks()
        return 100.0 * (c1 - c0) / TAKT / ((t1 - t0) / 1e9)
    finally:
        lauf.abschliessen()


def fokus_leerlauf_messen(programm, umgebung, dauer_s):
    """(CPU in percent, wake-ups per second) over dauer_s seconds while the game sits idle
    with the keyboard focus in a text box (Shift+Tab from the first field button leads to
    the game number), or None."""
    lauf = Lauf(programm, umgebung, beenden_ms=int((dauer_s + 3) * 1000))
    try:
        gezeigt = gezeigt_oder_none(lauf, programm)
        if gezeigt is None:
            return None
        schlafe_bis(gezeigt + 500_000_000)
        try:
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            "^Zarello$", "windowfocus", "--sync", "key", "shift+Tab"],
                           env=umgebung, check=True, capture_output=True, timeout=30)
        except (OSError, subprocess.SubprocessError) as fehler:
            melde(f"  xdotool: {fehler}")
            return None
        schlafe_bis(gezeigt + 1_500_000_000)
        t0, c0, w0 = time.monotonic_ns(), lauf.cpu_ticks(), lauf.wecker()
        time.sleep(dauer_s)
        t1, c1, w1 = time.monotonic_ns(), lauf.cpu_ticks(), lauf.wecker()
        sekunden = (t1 - t0) / 1e9
        return 100.0 * (c1 - c0) / TAKT / sekunden, (w1 - w0) / sekunden
    finally:
        lauf.abschliessen()


def google_bench(programm, umgebung=None):
    """[(name, median wall ns, median CPU ns per iteration)] from a Google benchmark."""
    ausgabe = subprocess.run(
        [programm, "--benchmark_format=json", "--benchmark_repetitions=5",
         "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True, env=umgebung).stdout
    werte = []
    for b in json.loads(ausgabe)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            faktor = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
            werte.append((b["run_name"], b["real_time"] * faktor, b["cpu_time"] * faktor))
    return werte


def wurf_bench(programm, umgebung):
    """The lines of the roll benchmark that start with cpu_percent."""
    ergebnis = subprocess.run([programm], env=umgebung, capture_output=True, text=True,
                              timeout=600, stdin=subprocess.DEVNULL)
    if ergebnis.returncode != 0:
        melde(f"  wurf_bench exited with {ergebnis.returncode}\n{ergebnis.stderr[-2000:]}")
    return [z.strip() for z in ergebnis.stdout.splitlines() if re.match(r"^cpu_percent", z)]


def median(werte):
    return statistics.median(werte) if werte else None


def zahl(wert, format_="{:.1f}"):
    return "n/a" if wert is None else format_.format(wert)


def verhaeltnis(spiel, leer):
    return "n/a" if spiel is None or not leer else f"{spiel / leer:.2f}"


def main():
    teiler = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    teiler.add_argument("--build", default="build-bench", help="build directory")
    teiler.add_argument("--spiel", help="the game (default: zarello_messung, the game with its measuring points)")
    teiler.add_argument("--leer", help="the bare window (default: bare_window in the build)")
    teiler.add_argument("--laeufe", type=int, default=10, help="starts of each program")
    teiler.add_argument("--leerlauf", type=float, default=5, help="seconds of idleness measured")
    teiler.add_argument("--ohne", action="append", default=[],
                        help="a program to leave out (not built); may be repeated")
    args = teiler.parse_args()

    def programm(name):
        return None if name in args.ohne else finde_programm(args.build, name)

    spiel = args.spiel or programm("zarello_messung")
    leer = args.leer or programm("bare_window")
    regeln = programm("regeln_bench")
    wurf = programm("wurf_bench")
    bilanz = programm("bilanz_bench")
    programme = {"bare window": leer, "bare window with one label": programm("bare_text_window"),
                 "zarello": spiel}

    ergebnisse = {name: {"ms": [], "kb": [], "cpu": None} for name in programme}
    x = Xserver()
    try:
        umgebung = dict(os.environ, DISPLAY=x.display, QT_QPA_PLATFORM="xcb")
        umgebung.pop("WAYLAND_DISPLAY", None)
        melde(f"Xvfb on {x.display}")
        vorhanden = {n: p for n, p in programme.items() if p}
        for name in programme:
            if not programme[name]:
                melde(f"{name}: not built, skipped")
        # One start of each first, not counted: fills the file system and font caches.
        for name, programm in vorhanden.items():
            start_messen(programm, umgebung)
        for i in range(args.laeufe):
            reihenfolge = list(vorhanden.items())
            if i % 2:
                reihenfolge.reverse()
            for name, programm in reihenfolge:
                messung = start_messen(programm, umgebung)
                if messung:
                    ergebnisse[name]["ms"].append(messung[0])
                    ergebnisse[name]["kb"].append(messung[1])
                    melde(f"{name} run {i + 1}: shown after {messung[0]:.1f} ms, "
                          f"VmHWM {messung[1]} kB")
        for name, programm in vorhanden.items():
            ergebnisse[name]["cpu"] = leerlauf_messen(programm, umgebung, args.leerlauf)
            melde(f"{name}: idle CPU {zahl(ergebnisse[name]['cpu'], '{:.2f}')} %")

        fokus = fokus_leerlauf_messen(spiel, umgebung, args.leerlauf) if spiel else None
        if fokus:
            melde(f"zarello, focus in a text box: idle CPU {fokus[0]:.2f} %, "
                  f"{fokus[1]:.1f} wake-ups/s")

        bench_werte = {}
        for name, pfad, bench_umgebung in (
                ("regeln_bench", regeln, None),
                ("bilanz_bench", bilanz, dict(os.environ, QT_QPA_PLATFORM="offscreen"))):
            if pfad:
                melde(f"{name} ...")
                bench_werte[name] = google_bench(pfad, bench_umgebung)
            else:
                melde(f"{name}: not built, skipped")
        wurf_zeilen = []
        if wurf:
            melde("wurf_bench ...")
            wurf_zeilen = wurf_bench(wurf, umgebung)
    finally:
        x.beenden()

    leer_e, text_e, spiel_e = (ergebnisse["bare window"], ergebnisse["bare window with one label"],
                               ergebnisse["zarello"])
    ms_leer, ms_text, ms_spiel = median(leer_e["ms"]), median(text_e["ms"]), median(spiel_e["ms"])

    def mib(e):
        return median(e["kb"]) / 1024 if e["kb"] else None

    mib_leer, mib_text, mib_spiel = mib(leer_e), mib(text_e), mib(spiel_e)

    zeilen = [
        "| Measure | bare window | bare window with one label | zarello | zarello / bare "
        "| zarello / bare with label |",
        "|---|---:|---:|---:|---:|---:|",
        f"| start: exec to window shown, median of {args.laeufe} (ms) | {zahl(ms_leer)} | "
        f"{zahl(ms_text)} | {zahl(ms_spiel)} | {verhaeltnis(ms_spiel, ms_leer)} | "
        f"{verhaeltnis(ms_spiel, ms_text)} |",
        f"| peak resident memory VmHWM 1 s after shown, median (MiB) | {zahl(mib_leer)} | "
        f"{zahl(mib_text)} | {zahl(mib_spiel)} | {verhaeltnis(mib_spiel, mib_leer)} | "
        f"{verhaeltnis(mib_spiel, mib_text)} |",
        f"| idle CPU over {args.leerlauf:g} s from 1 s after shown, in clock ticks (%) | "
        f"{zahl(leer_e['cpu'], '{:.2f}')} | {zahl(text_e['cpu'], '{:.2f}')} | "
        f"{zahl(spiel_e['cpu'], '{:.2f}')} | | |",
    ]
    zeilen.append(
        f"| idle with the keyboard focus in a text box, over {args.leerlauf:g} s: CPU in clock "
        f"ticks (%) / wake-ups (context switches) per second | | | "
        + (f"{fokus[0]:.2f} / {fokus[1]:.1f}" if fokus else "n/a") + " | | |")
    for bench, pfad in (("regeln_bench", regeln), ("bilanz_bench", bilanz)):
        for name, echt, cpu in bench_werte.get(bench, []):
            zeilen.append(f"| {bench} {name}: median wall / CPU time per iteration (ns) | | | "
                          f"{echt:.0f} / {cpu:.0f} | | |")
        if not pfad:
            zeilen.append(f"| {bench} | | | not built | | |")
    for z in wurf_zeilen:
        name, _, wert = z.partition(" ")
        zeilen.append(f"| wurf_bench {name} | | | {wert.strip()} | | |")
    if not wurf:
        zeilen.append("| wurf_bench | | | not built | | |")
    print("\n".join(zeilen))
    return 0


if __name__ == "__main__":
    sys.exit(main())
