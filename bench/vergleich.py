#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""Compares builds of the measured game (zarello_messung) with the text floor (the bare
window with one label, bare_text_window) in what start-up costs, independent of how busy the
machine is: the instructions the program executes from exec until it quits 100 ms after its
first frame, counted by Valgrind's callgrind, and the peak resident memory (VmHWM) one second
after the first frame. Each locale given is measured separately, so that a translation's
cost shows by itself. All programs run in turn, in one sitting.

    bench/vergleich.py [OLD] NEW [--boden PATH] [--laeufe 2] [--sprache C.UTF-8 ...]
                       [--profil DIR]

OLD and NEW are paths to zarello_messung (e.g. a build of an earlier commit and
build-bench/bench/zarello_messung); with NEW alone only NEW and the floor are measured. The
floor defaults to bare_text_window beside NEW. Prints one markdown table on stdout: the
medians, the ratios of each game build to the floor, and with OLD also NEW / OLD. --profil
keeps one callgrind profile per program and locale in DIR (callgrind_annotate
--inclusive=yes reads them).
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


def anweisungen(programm, umgebung, profil="/dev/null"):
    """Instructions executed from exec to quit, in millions."""
    env = dict(umgebung, ZARELLO_BENCH_SHOWN="1", ZARELLO_BENCH_QUIT_MS="100")
    r = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={profil}",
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
    teiler.add_argument("programme", nargs="+", metavar="[OLD] NEW")
    teiler.add_argument("--boden", help="the text floor; default bare_text_window beside NEW")
    teiler.add_argument("--laeufe", type=int, default=2, help="runs of each program and locale")
    teiler.add_argument("--sprache", action="append",
                        help="locale (LANG) to measure in; default C.UTF-8, de_DE.UTF-8, "
                             "en_US.UTF-8")
    teiler.add_argument("--profil", help="folder for one callgrind profile per program and locale")
    teiler.add_argument("--kurz", action="store_true",
                        help="print only NEW's instruction ratio to the floor, one line a locale")
    args = teiler.parse_args()
    if len(args.programme) > 2:
        teiler.error("at most two builds: OLD NEW")
    sprachen = args.sprache or ["C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"]
    boden = args.boden or os.path.join(os.path.dirname(args.programme[-1]), "bare_text_window")
    namen = ["floor"] + (["old"] if len(args.programme) == 2 else []) + ["new"]
    pfade = dict(zip(namen, [boden] + args.programme))
    if args.profil:
        os.makedirs(args.profil, exist_ok=True)

    kopf = "| LANG | floor (M instr.) |"
    trenner = "|---|---:|"
    for n in namen[1:]:
        kopf += f" {n} (M) | {n} / floor |"
        trenner += "---:|---:|"
    if "old" in namen:
        kopf += " new / old |"
        trenner += "---:|"
    kopf += " VmHWM " + " / ".join(namen) + " (MiB) | " + \
        " | ".join(f"{n} / floor" for n in namen[1:]) + " |"
    trenner += "---:|" + "---:|" * (len(namen) - 1)
    zeilen = [kopf, trenner]
    kurz = []

    x = Xserver()
    try:
        for sprache in sprachen:
            umgebung = dict(os.environ, DISPLAY=x.display, QT_QPA_PLATFORM="xcb", LANG=sprache,
                            LANGUAGE="", LC_ALL="", LC_MESSAGES="")
            umgebung.pop("WAYLAND_DISPLAY", None)
            werte = {n: ([], []) for n in namen}
            for i in range(args.laeufe):
                # The order turns from run to run, so that no program always goes first.
                folge = namen[i % len(namen):] + namen[:i % len(namen)]
                for name in folge:
                    programm = pfade[name]
                    profil = "/dev/null"
                    if args.profil and i == 0:
                        profil = os.path.join(args.profil, f"callgrind.{name}.{sprache}")
                    werte[name][0].append(anweisungen(programm, umgebung, profil))
                    werte[name][1].append(spitze(programm, umgebung))
                    melde(f"{sprache} {name} run {i + 1}: {werte[name][0][-1]:.1f} M instructions,"
                          f" VmHWM {werte[name][1][-1]:.1f} MiB")
            i_ = {n: statistics.median(werte[n][0]) for n in namen}
            m_ = {n: statistics.median(werte[n][1]) for n in namen}
            zeile = f"| {sprache} | {i_['floor']:.1f} |"
            for n in namen[1:]:
                zeile += f" {i_[n]:.1f} | {i_[n] / i_['floor']:.2f} |"
            if "old" in namen:
                zeile += f" {i_['new'] / i_['old']:.3f} |"
            zeile += " " + " / ".join(f"{m_[n]:.1f}" for n in namen) + " | " + \
                " | ".join(f"{m_[n] / m_['floor']:.3f}" for n in namen[1:]) + " |"
            zeilen.append(zeile)
            kurz.append(f"instructions zarello / text floor ({sprache}): "
                        f"{i_['new'] / i_['floor']:.2f} ({i_['new']:.1f} M / {i_['floor']:.1f} M)")
    finally:
        x.beenden()
    print("\n".join(kurz if args.kurz else zeilen))


if __name__ == "__main__":
    main()
