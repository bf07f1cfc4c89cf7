#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Checks that a program carries no test or benchmark hook:
# - the measuring hook: its class, its environment variables, its "shown" report;
# - the storm test's environment variables;
# - the test helpers: the simulated clock, the display log, the test game and its dice, the
#   shown-window helpers (all of namespace zarello::test), and their headers;
# - the end-to-end game that starts with a short credit (its source, named in debug info).
# Usage: ohne_haken_pruefen.sh PROGRAM [CONTROL...]
# Each CONTROL is a program built with hooks (the measuring build, a test, the short-credit
# game): the check must find a hook in every one of them, which shows that it can see them.
set -uo pipefail

haken() {
  local programm=$1
  {
    strings -a "$programm" |
      grep -E 'ZARELLO_BENCH|ZARELLO_STURM|^shown |knapper_kredit|simulierte_uhr\.h|anzeige_protokoll\.h|gezeigtes_fenster\.h'
    nm -C "$programm" 2>/dev/null |
      grep -E 'Gezeigt_Melder|Simulierte_Uhr|Anzeige_Protokoll|Testspiel|Wuerfel_Mit|Gezeigtes_Fenster|zarello::test::'
  } | sort -u
}

gefunden=$(haken "$1")
if [ -n "$gefunden" ]; then
  echo "The program $1 carries hooks:"
  echo "$gefunden"
  exit 1
fi
echo "No test or benchmark hook in $1."

shift
for kontrolle in "$@"; do
  gesehen=$(haken "$kontrolle")
  if [ -z "$gesehen" ]; then
    echo "The check finds no hook in $kontrolle, which has some: it sees nothing."
    exit 1
  fi
  echo "$kontrolle carries its hooks, as it should: $(echo "$gesehen" | wc -l) found."
done
