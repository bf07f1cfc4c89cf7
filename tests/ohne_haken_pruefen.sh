#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Checks that a program carries no test or benchmark hook: none of the benchmark's
# environment variables or reports among its strings, and none of the test seams or
# measuring classes among its symbols.
# Usage: ohne_haken_pruefen.sh PROGRAM [MEASURING_BUILD]
# With MEASURING_BUILD (the same program with its measuring points), the check must also
# find the hook there, which shows that it can see one.
set -uo pipefail

haken() {
  local programm=$1
  {
    strings -a "$programm" | grep -E 'ZARELLO_BENCH|ZARELLO_STURM|^shown '
    nm -C "$programm" 2>/dev/null | grep -E 'Gezeigt_Melder|Simulierte_Uhr|Zeit_Simulieren|Stand_Aendern|Wuerfel_Quelle|Testspiel'
  } | sort -u
}

gefunden=$(haken "$1")
if [ -n "$gefunden" ]; then
  echo "The program $1 carries hooks:"
  echo "$gefunden"
  exit 1
fi
echo "No test or benchmark hook in $1."

if [ $# -ge 2 ]; then
  if [ -z "$(haken "$2")" ]; then
    echo "The check finds no hook in the measuring build $2 either: it sees nothing."
    exit 1
  fi
  echo "The measuring build $2 carries its hook, as it should."
fi
