#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Checks a built program for the hardening of cmake/Haertung.cmake:
#   position-independent executable, full RELRO, stack protector, fortified library calls,
#   stack clash protection and control-flow protection (CET).
# Usage: haertung_pruefen.sh PROGRAM ON|OFF [PROBE] [STACK_CLASH ON|OFF] [CF_PROTECTION ON|OFF]
#                            [DEBUG_FILE]
# PROBE is a small program built with the same options that makes a call the compiler can
# check: fortification shows in a program only where it makes such a call (may be empty).
# With OFF (Debug and sanitizer builds, which are built without hardening) it reports the
# check as skipped with exit code 77. STACK_CLASH and CF_PROTECTION say whether the compiler
# took those options (cmake/Haertung.cmake tests it); both default to ON. DEBUG_FILE is the
# separate debug information of a stripped program (as in a Debian -dbgsym package). Without
# debug information (a plain Release build) the checks that need it say so and are skipped.
#
# Stack clash protection leaves no mark in the program itself, so it is read from the options
# every compilation unit records in its debug information (DW_AT_producer, which GCC writes
# with -g); -fcf-protection shows there too, and in the endbr64 that opens main. (The program's
# x86 feature note cannot show it: the linker keeps it only when every linked object has it,
# and Debian 12's C start-up files do not.)
set -uo pipefail

programm=$1
aktiv=$2
probe=${3:-}
stack_clash=${4:-ON}
cf_schutz=${5:-ON}
debug_datei=${6:-$programm}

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

ist_an() { case "$1" in ON | on | TRUE | true | 1 | YES | yes) return 0 ;; *) return 1 ;; esac; }

# The options of every C++ compilation unit of the program.
urheber=$(readelf --debug-dump=info --dwarf-depth=1 "$debug_datei" 2>/dev/null |
  grep -E 'DW_AT_producer' | grep -E 'GNU C\+\+' | sed -E 's/.*: (GNU C\+\+)/\1/')
einheiten=$(grep -c . <<<"$urheber")
alle_mit() {
  [ -n "$urheber" ] && ! grep -vqE -- "(^| )$1( |$)" <<<"$urheber"
}
# A build without debug information (a plain Release build) records no options: those two
# checks cannot run there and say so; every other check still runs on the program itself.
if [ -z "$urheber" ] && { ist_an "$stack_clash" || ist_an "$cf_schutz"; }; then
  echo "skipped: compiler options of the C++ units (stack clash protection, -fcf-protection):"
  echo "         the program carries no debug information in this build (build with -g, or"
  echo "         give the debug file)"
else
  if ist_an "$stack_clash"; then
    pruefe "stack clash protection (-fstack-clash-protection in all $einheiten C++ units)" \
      alle_mit -fstack-clash-protection
  fi
  if ist_an "$cf_schutz"; then
    pruefe "control-flow protection (-fcf-protection in all $einheiten C++ units)" \
      alle_mit '-fcf-protection(=full)?'
  fi
fi
# A function that may be called indirectly begins with the landing mark endbr64 (x86): this
# shows in the program itself, with or without debug information.
if ist_an "$cf_schutz" && [ "$(uname -m)" = x86_64 ] &&
  nm "$programm" 2>/dev/null | grep -qE ' T main$'; then
  pruefe "main begins with endbr64 (indirect branch tracking)" \
    grep -qE '^ +[0-9a-f]+:\s+endbr64' <<<"$(objdump -d --no-show-raw-insn --disassemble=main \
      "$programm" | grep -A1 '<main>:')"
fi

if ! grep -qE ' __[a-z0-9_]+_chk(@|$)' <<<"$symbole"; then
  echo "(Fortification shows only where the program calls a C library function that has a"
  echo " checked variant, such as the printf family or memcpy into a buffer of known size.)"
fi
if [ "$fehler" -eq 0 ]; then
  echo "Fortified calls: $(grep -oE ' __[a-z0-9_]+_chk(@|$)' <<<"$symbole" | tr -d ' @' | sort -u | tr '\n' ' ')"
fi
exit "$fehler"
