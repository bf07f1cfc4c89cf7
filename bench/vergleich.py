#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""Compares two builds of the measured game (zarello_messung) in what start-up costs,
independent of how busy the machine is: the instructions the program executes from exec
until it quits 100 ms after its first frame, counted by Valgrind's callgrind, and the peak
resident memory (VmHWM) one second after the first frame. Each locale given is measured
separately, so that a translation's cost shows by itself.

    bench/vergleich.py OLD NEW [--laeufe 3] [--sprache C.UTF-8 --sprache en_US.UTF-8 ...]

OLD and NEW are paths to zarello_messung (e.g. a build of an earlier commit and
build-bench/bench/zarello_messung). Prints one markdown table on stdout.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from messen import Lauf, Xserver, melde  # noqa: E402


def anweisungen(programm, umgebung):
    """Instructions executed from exec to quit, in millions."""
    env = dict(umgebung, ZARELLO_BENCH_SHOWN="1", ZARELLO_BENCH_QUIT_MS="100")
    r = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                        programm], env=env, capture_output=True, text=True, timeout=600)
    treffer = re.search(r"Collected : (\d+)", r.stderr)
    if r.returncode != 0 or not treffer:
        raise RuntimeError(f"{programm} under callgrind: {r.stderr[-500:]}")
    return int(treffer.group(1)) / 1e6


def spitze(programm, umgebung):
    """VmHWM in MiB one second after the first frame."""
    lauf = Lauf(programm, umgebung, 1500)
    try:
        if lauf.warte_auf("shown", 30) is None:
            raise RuntimeError(f"{programm} never showed its window: {lauf.fehlertext()}")
        time.sleep(1)
        return lauf.status_kb("VmHWM") / 1024
    finally:
        lauf.abschliessen()


def main():
    teiler = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    teiler.add_argument("alt")
    teiler.add_argument("neu")
    teiler.add_argument("--laeufe", type=int, default=3, help="runs of each build and locale")
    teiler.add_argument("--sprache", action="append",
                        help="locale (LANG) to measure in; default C.UTF-8, de_DE.UTF-8, "
                             "en_US.UTF-8")
    args = teiler.parse_args()
    sprachen = args.sprache or ["C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"]

    zeilen = ["| LANG | instructions old (M) | new (M) | new / old | VmHWM old (MiB) | new (MiB) "
              "| new / old |", "|---|---:|---:|---:|---:|---:|---:|"]
    x = Xserver()
    try:
        for sprache in sprachen:
            umgebung = dict(os.environ, DISPLAY=x.display, QT_QPA_PLATFORM="xcb", LANG=sprache,
                            LANGUAGE="", LC_ALL="", LC_MESSAGES="")
            umgebung.pop("WAYLAND_DISPLAY", None)
            werte = {"alt": ([], []), "neu": ([], [])}
            for i in range(args.laeufe):
                for name in ("alt", "neu") if i % 2 == 0 else ("neu", "alt"):
                    programm = getattr(args, name)
                    werte[name][0].append(anweisungen(programm, umgebung))
                    werte[name][1].append(spitze(programm, umgebung))
                    melde(f"{sprache} {name} run {i + 1}: {werte[name][0][-1]:.1f} M instructions,"
                          f" VmHWM {werte[name][1][-1]:.1f} MiB")
            ia, iz = (statistics.median(werte[n][0]) for n in ("alt", "neu"))
            ma, mz = (statistics.median(werte[n][1]) for n in ("alt", "neu"))
            zeilen.append(f"| {sprache} | {ia:.1f} | {iz:.1f} | {iz / ia:.3f} | {ma:.1f} | "
                          f"{mz:.1f} | {mz / ma:.3f} |")
    finally:
        x.beenden()
    print("\n".join(zeilen))


if __name__ == "__main__":
    main()
