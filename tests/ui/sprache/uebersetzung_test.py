# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The English translation file against the code: lupdate collects every translatable text
of the code into a copy of the file, and lrelease must then find every text translated:
none unfinished, none untranslated. A text added to the code without its translation fails
here. Arguments: lupdate, lrelease, the .ts file, the source folders. The build's own lupdate
options come in LUPDATE_OPTIONEN, separated by blanks."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

lupdate, lrelease, ts, *ordner = sys.argv[1:]
with tempfile.TemporaryDirectory() as tmp:
    kopie = Path(tmp) / Path(ts).name
    shutil.copy(ts, kopie)
    optionen = os.environ["LUPDATE_OPTIONEN"].split()
    aufnahme = subprocess.run([lupdate, *ordner, *optionen, "-ts", str(kopie)],
                              capture_output=True, text=True)
    print(aufnahme.stdout, aufnahme.stderr)
    if aufnahme.returncode != 0:
        sys.exit("lupdate failed")
    neu = re.search(r"Found (\d+) source text\(s\) \((\d+) new", aufnahme.stdout)
    freigabe = subprocess.run([lrelease, str(kopie), "-qm", str(Path(tmp) / "x.qm")],
                              capture_output=True, text=True)
    print(freigabe.stdout, freigabe.stderr)
    bericht = freigabe.stdout + freigabe.stderr
    erzeugt = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)",
                        bericht)
    if freigabe.returncode != 0 or not erzeugt or not neu:
        sys.exit("lrelease gave no report")
    probleme = []
    if int(neu.group(2)):
        probleme.append(f"{neu.group(2)} text(s) of the code are missing from {ts}")
    if int(erzeugt.group(3)):
        probleme.append(f"{erzeugt.group(3)} translation(s) unfinished")
    unuebersetzt = re.search(r"Ignored (\d+) untranslated source text", bericht)
    if unuebersetzt and int(unuebersetzt.group(1)):
        probleme.append(f"{unuebersetzt.group(1)} text(s) untranslated")
    if int(erzeugt.group(1)) < 50:
        probleme.append("suspiciously few translations")
    if probleme:
        unfertig = re.findall(r"<source>([^<]*)</source>\s*<translation type=\"unfinished\"",
                              kopie.read_text(encoding="utf-8"), re.S)
        sys.exit("; ".join(probleme) + "\n" + "\n".join(unfertig))
print("translation complete")
