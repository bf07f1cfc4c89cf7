#!/usr/bin/env bash
# Checks a built program for the hardening of cmake/Haertung.cmake:
#   position-independent executable, full RELRO, stack protector, fortified library calls.
# Usage: haertung_pruefen.sh PROGRAM ON|OFF [PROBE]
# PROBE is a small program built with the same options that makes a call the compiler can
# check: fortification shows in a program only where it makes such a call.
# With OFF (Debug and sanitizer builds, which are built without hardening) it reports the
# check as skipped with exit code 77.
set -uo pipefail

programm=$1
aktiv=$2
probe=${3:-}

case "$aktiv" in
  ON | on | TRUE | true | 1 | YES | yes) ;;
  *)
    echo "Hardening is off in this build (Debug or sanitizer build): check skipped."
    exit 77
    ;;
esac

kopf=$(readelf -hW "$programm") || exit 1
segmente=$(readelf -lW "$programm") || exit 1
dynamisch=$(readelf -dW "$programm") || exit 1
symbole=$(readelf --dyn-syms -W "$programm") || exit 1

fehler=0
pruefe() {
  local was=$1
  shift
  if "$@"; then
    echo "ok:     $was"
  else
    echo "FEHLT:  $was"
    fehler=1
  fi
}

# A position-independent executable is an ELF file of type DYN that still has a program
# interpreter (a shared library has none).
pruefe "position-independent executable (ELF type DYN)" \
  grep -qE '^ *Type: +DYN' <<<"$kopf"
pruefe "program interpreter (an executable, not a library)" \
  grep -qE '^ *INTERP ' <<<"$segmente"
pruefe "RELRO segment (GNU_RELRO)" \
  grep -qE '^ *GNU_RELRO ' <<<"$segmente"
pruefe "all symbols bound at load time (BIND_NOW or FLAGS_1 NOW)" \
  grep -qE '\((BIND_NOW)\)|\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*\bNOW\b' <<<"$dynamisch"
pruefe "stack protector (__stack_chk_fail referenced)" \
  grep -qE ' __stack_chk_fail(@|$)' <<<"$symbole"
fortifiziert() {
  grep -qE ' __[a-z0-9_]+_chk(@|$)' <<<"$symbole" && return 0
  [ -n "$probe" ] && readelf --dyn-syms -W "$probe" | grep -qE ' __[a-z0-9_]+_chk(@|$)'
}
pruefe "fortified library calls (a __*_chk function referenced, here or in the probe)" \
  fortifiziert

if ! grep -qE ' __[a-z0-9_]+_chk(@|$)' <<<"$symbole"; then
  echo "(Fortification shows only where the program calls a C library function that has a"
  echo " checked variant, such as the printf family or memcpy into a buffer of known size.)"
fi
if [ "$fehler" -eq 0 ]; then
  echo "Fortified calls: $(grep -oE ' __[a-z0-9_]+_chk(@|$)' <<<"$symbole" | tr -d ' @' | sort -u | tr '\n' ' ')"
fi
exit "$fehler"
