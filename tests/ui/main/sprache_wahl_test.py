# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The language chosen in the menu, as the real program reads it at start: it beats the
environment, and --lang beats it for one run."""
import os
import subprocess
import sys
import tempfile

PROGRAMM = sys.argv[1]
fehler = []
konfig = tempfile.mkdtemp(prefix="zarello-sprache-")


def hilfe(wahl, argumente, lang):
    os.makedirs(os.path.join(konfig, "zarello"), exist_ok=True)
    pfad = os.path.join(konfig, "zarello", "einstellungen.ini")
    if wahl:
        with open(pfad, "w") as f:
            f.write(f"[Spiel]\nSprache={wahl}\n")
    elif os.path.exists(pfad):
        os.remove(pfad)
    umgebung = dict(os.environ, LANG=lang, LANGUAGE="", LC_ALL="", LC_MESSAGES="",
                    QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=konfig)
    p = subprocess.run([PROGRAMM, *argumente, "--help"], env=umgebung, capture_output=True,
                       text=True, timeout=30)
    return "Usage:" in p.stdout and "englisch" or "Aufruf:" in p.stdout and "deutsch" or "?"


for wahl, argumente, lang, erwartet in [
    (None, [], "de_DE.UTF-8", "deutsch"),
    ("en", [], "de_DE.UTF-8", "englisch"),
    ("de", [], "en_US.UTF-8", "deutsch"),
    ("en", ["--lang", "de"], "en_US.UTF-8", "deutsch"),
    ("de", ["--lang=en"], "de_DE.UTF-8", "englisch"),
    ("xx", [], "en_US.UTF-8", "englisch"),  # an unknown choice leaves the environment's
]:
    ist = hilfe(wahl, argumente, lang)
    if ist != erwartet:
        fehler.append(f"choice {wahl}, {argumente}, LANG={lang}: {ist}, expected {erwartet}")

if fehler:
    print("FAIL:\n  " + "\n  ".join(fehler))
    sys.exit(1)
print("ok")
