#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# The hardening check on the program as a plain Release build makes it, without debug
# information: the checks that need it say they are skipped, all others pass as before.
# Usage: haertung_ohne_debug.sh CHECKER PROGRAM PROBE STACK_CLASH CF_PROTECTION
set -uo pipefail
pruefer=$1
programm=$2
probe=$3
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
objcopy --strip-debug "$programm" "$ordner/zarello" || exit 1
ausgabe=$(bash "$pruefer" "$ordner/zarello" ON "$probe" "$4" "$5")
status=$?
echo "$ausgabe"
if [ "$status" -ne 0 ]; then
  echo "The check failed on a program without debug information (exit $status)."
  exit 1
fi
if ! grep -q '^skipped: compiler options' <<<"$ausgabe"; then
  echo "The check did not say which part it skipped."
  exit 1
fi
grep -q '^ok: *position-independent executable' <<<"$ausgabe" || exit 1
grep -q '^ok: *stack protector' <<<"$ausgabe" || exit 1
