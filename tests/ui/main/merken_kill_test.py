# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
"""The kept game against kills: a game of 200 rolls, killed with SIGKILL at random moments
and started again each time. Every start must continue a readable game (no note about a
damaged file) at most the roll in flight away from the last roll the program reported as
kept, with the same credit; at the end no temporary file is left. Then SIGTERM: the game
ends as from the menu (status 0) and the next start continues it."""
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

PROGRAMM = sys.argv[1]
ZIEL = 200
saat = int(os.environ.get("ZARELLO_KILL_SAAT", random.randrange(1 << 30)))
print(f"seed {saat} (ZARELLO_KILL_SAAT={saat} replays it)")
zufall = random.Random(saat)
fehler = []
ordner = tempfile.mkdtemp(prefix="zarello-kill-")
umgebung = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def starten():
    p = subprocess.Popen([PROGRAMM, ordner, str(ZIEL), str(zufall.randrange(1 << 30))],
                         stdout=subprocess.PIPE, text=True, env=umgebung)
    kopf = p.stdout.readline().split()
    if len(kopf) != 4 or kopf[0] != "start":
        p.kill()
        p.wait()
        raise SystemExit(f"FAIL: no start line, got {kopf!r}")
    return p, int(kopf[1]), int(kopf[2]), int(kopf[3])


kredite = {0: 50000}   # credit after each roll the program reported as kept
gesehen = 0            # the last such roll
starts = kills = 0
while True:
    p, wuerfe, kredit, hinweise = starten()
    starts += 1
    if hinweise:
        fehler.append(f"start {starts}: {hinweise} note(s) shown (damaged or lost game?)")
    if wuerfe not in (gesehen, gesehen + 1):
        fehler.append(f"start {starts}: continues at roll {wuerfe}, last kept {gesehen}")
    elif wuerfe in kredite and kredite[wuerfe] != kredit:
        fehler.append(f"start {starts}: credit {kredit} after roll {wuerfe}, "
                      f"{kredite[wuerfe]} before")
    kredite[wuerfe] = kredit
    gesehen = wuerfe
    if gesehen >= ZIEL:
        p.kill()
        p.wait()
        break
    # Killed after a random number of kept rolls, or while it runs between them.
    rest = zufall.randint(0, 12)
    ende = None
    for zeile in p.stdout:
        teile = zeile.split()
        if teile[0] == "wurf":
            gesehen = int(teile[1])
            kredite[gesehen] = int(teile[2])
            rest -= 1
            if rest < 0:
                time.sleep(zufall.random() * 0.01)
                break
        elif teile[0] == "fertig":
            ende = True
            break
    p.send_signal(signal.SIGKILL)
    p.wait()
    kills += 1
    # Lines printed before the kill arrived are kept rolls too.
    for zeile in p.stdout.read().splitlines():
        teile = zeile.split()
        if teile and teile[0] == "wurf":
            gesehen = int(teile[1])
            kredite[gesehen] = int(teile[2])

# SIGTERM ends the game as the menu does, keeping it.
p, wuerfe, kredit, _ = starten()
time.sleep(0.3)
p.send_signal(signal.SIGTERM)
try:
    status = p.wait(timeout=20)
except subprocess.TimeoutExpired:
    p.kill()
    status = "still running"
if status != 0:
    fehler.append(f"SIGTERM: status {status}, expected 0")
p, wuerfe2, kredit2, hinweise = starten()
if (wuerfe2, kredit2, hinweise) != (wuerfe, kredit, 0):
    fehler.append(f"after SIGTERM: roll {wuerfe2} credit {kredit2} notes {hinweise}, "
                  f"expected roll {wuerfe} credit {kredit}")
p.kill()
p.wait()

namen = sorted(os.listdir(ordner))
reste = [n for n in namen if n.startswith("spielstand.txt.")]
if reste:
    fehler.append(f"left in the folder: {reste}")
print(f"{starts} starts, {kills} kills, {gesehen} rolls; folder: {namen}")
if fehler:
    print("FAIL:\n  " + "\n  ".join(fehler))
    sys.exit(1)
print("ok")
