# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The real program's command line: --help and --version print in the chosen language and
end with status 0; wrong arguments give a clear message on stderr and status 2, and never
start the game (a started game would run until the timeout)."""
import os
import subprocess
import sys

PROGRAMM = sys.argv[1]
fehler = []


def starten(argumente, lang="C", language="", anzeige=True):
    umgebung = dict(os.environ, LANG=lang, LANGUAGE=language, LC_ALL="", LC_MESSAGES="",
                    QT_QPA_PLATFORM="offscreen")
    if not anzeige:
        for name in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"):
            umgebung.pop(name, None)
    try:
        p = subprocess.run([PROGRAMM, *argumente], env=umgebung, capture_output=True,
                           text=True, timeout=30)
    except subprocess.TimeoutExpired:
        return None, "", "(still running after 30 s: the game started)"
    return p.returncode, p.stdout, p.stderr


def pruefen(name, argumente, status, aus=(), fehl=(), lang="C", language="", anzeige=True):
    ist, stdout, stderr = starten(argumente, lang, language, anzeige)
    gruende = []
    if ist != status:
        gruende.append(f"status {ist}, expected {status}")
    for text in aus:
        if text not in stdout:
            gruende.append(f"stdout lacks {text!r}")
    for text in fehl:
        if text not in stderr:
            gruende.append(f"stderr lacks {text!r}")
    if status == 2 and stdout:
        gruende.append("an error printed to stdout")
    if gruende:
        fehler.append(f"{name}: " + "; ".join(gruende) +
                      f"\n  stdout: {stdout!r}\n  stderr: {stderr!r}")


HILFE_DE = ("Aufruf:", "Optionen:", "--lang <Sprache>", "Zeigt diese Hilfe und endet.")
HILFE_EN = ("Usage:", "Options:", "--lang <language>", "Shows this help and exits.")

pruefen("help, C locale", ["--help"], 0, aus=HILFE_DE)
pruefen("help, German locale", ["-h"], 0, aus=HILFE_DE, lang="de_DE.UTF-8")
pruefen("help, English locale", ["--help"], 0, aus=HILFE_EN, lang="en_US.UTF-8")
pruefen("help, LANGUAGE", ["--help"], 0, aus=HILFE_EN, lang="de_DE.UTF-8", language="en")
pruefen("help, --lang en over the locale", ["--lang", "en", "--help"], 0, aus=HILFE_EN)
pruefen("help, --lang=de over the locale", ["--lang=de", "--help"], 0, aus=HILFE_DE,
        lang="en_US.UTF-8")
pruefen("version", ["--version"], 0, aus=("Zarello 1.00\n",))
pruefen("version, short", ["-v"], 0, aus=("Zarello 1.00\n",), lang="en_US.UTF-8")
pruefen("unknown option, German", ["--farbe"], 2,
        fehl=("Unbekannte Option 'farbe'.", "--help"))
pruefen("unknown option, English", ["--farbe"], 2,
        fehl=("Unknown option 'farbe'.", "--help"), lang="en_US.UTF-8")
pruefen("unknown language", ["--lang", "fr"], 2,
        fehl=("Unbekannte Sprache „fr“ für --lang: möglich sind de und en.",))
pruefen("unknown language, English locale", ["--lang=fr"], 2,
        fehl=("Unknown language “fr” for --lang: possible are de and en.",),
        lang="en_US.UTF-8")
pruefen("missing value", ["--lang"], 2, fehl=("Nach '--lang' fehlt der Wert.",))
pruefen("an argument", ["spielstand.txt"], 2,
        fehl=("Unerwartetes Argument „spielstand.txt“.",))
pruefen("an argument, English", ["--lang", "en", "x"], 2, fehl=("Unexpected argument “x”.",))

# Without a display the toolkit cannot start; what the program says then is in the chosen
# language too, although no application exists yet to load the translation.
pruefen("no display, German", [], 1, fehl=("DISPLAY ist nicht gesetzt",), anzeige=False)
pruefen("no display, English", [], 1, fehl=("because DISPLAY is not set",),
        lang="en_US.UTF-8", anzeige=False)
pruefen("no display, --lang en", ["--lang", "en"], 1, fehl=("because DISPLAY is not set",),
        anzeige=False)

if fehler:
    print("\n".join(fehler))
    sys.exit(1)
print("all command lines as expected")
