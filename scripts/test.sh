#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test twice: in a normal build
# (preset "normal", build/) and with AddressSanitizer and UndefinedBehaviorSanitizer
# (preset "sanitizer", build-asan/); then builds the Debian package (build-deb/) and checks
# it with lintian. Both builds treat warnings as errors; the test presets run two tests at a
# time, and the sanitizer build's tests three beside the package build.
#
# Most tests wait on windows, timers and child programs and leave the processors half idle,
# so the next build runs beside them at a lower priority: the sanitizer build beside the
# normal build's tests, the package build beside the sanitizer build's tests. The tests that
# measure time or idleness (label "allein") run last, with no build and no busy test running:
# one at a time in each build, the two builds' side by side.
# Each step's output is printed whole when it ends; every step says when it started and ended
# (minutes and seconds since the start), so that the log shows where the time went.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh testen

# ccache, where it is installed, keeps the second and later builds short. The window tests
# use precompiled headers, which ccache only caches when told that their time stamps and
# the macros defined by them are no reason to compile anew. In its depend mode ccache takes
# the headers a source read from the compiler's dependency file instead of running the
# preprocessor once more before each compile that it does not have yet.
schneller=()
if command -v ccache >/dev/null; then
  schneller=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_DEPEND=1
fi

protokolle=$(mktemp -d)
trap 'rm -rf "$protokolle"' EXIT
status=0

# Minutes and seconds since the start of the script.
uhr() {
  printf '%d:%02d' $((SECONDS / 60)) $((SECONDS % 60))
}

bauen() {
  echo "=== build $1 (at $(uhr))"
  cmake --preset "$1" "${schneller[@]}"
  cmake --build --preset "$1"
}

# Runs "$@" in the background with its output kept for later; its process id in $neben.
nebenher() {
  local name=$1
  shift
  (
    echo "=== $name (started at $(uhr))"
    rc=0
    "$@" || rc=$?
    echo "=== $name ended at $(uhr)"
    exit "$rc"
  ) >"$protokolle/$name" 2>&1 &
  neben=$!
}

# Waits for the step started as `name` and prints its output; a failure sets the status.
abwarten() {
  local name=$1 pid=$2 rc=0
  wait "$pid" || rc=$?
  cat "$protokolle/$name"
  if [ "$rc" -ne 0 ]; then
    echo "=== $name failed (exit status $rc)"
    status=1
  fi
}

bauen normal

nebenher "tests normal" ctest --preset normal -LE allein
tests_normal=$neben
echo "=== build sanitizer, beside the tests of the normal build (at $(uhr))"
{ nice -n 19 cmake --preset sanitizer "${schneller[@]}" &&
  nice -n 19 cmake --build --preset sanitizer; } || { echo "=== build sanitizer failed"; status=1; }
echo "=== build sanitizer ended at $(uhr)"
abwarten "tests normal" "$tests_normal"

# Three at a time, with the package build beside them at a priority a little below theirs:
# the tests alone leave a quarter of the processors idle, too little for the package, which at
# the lowest priority then still compiled for a quarter of a minute after the last test.
if [ -f build-asan/CTestTestfile.cmake ]; then
  nebenher "tests sanitizer" ctest --preset sanitizer -LE allein -j3
  tests_asan=$neben
else
  tests_asan=""
fi
echo "=== build-deb: Debian package and lintian, beside the tests of the sanitizer build (at $(uhr))"
ZARELLO_SETUP_ERLEDIGT=1 nice -n 5 bash scripts/package.sh || status=1
echo "=== build-deb ended at $(uhr)"
if [ -n "$tests_asan" ]; then abwarten "tests sanitizer" "$tests_asan"; fi

# Each build's timing tests run one at a time (RUN_SERIAL), the two builds' side by side: each
# of them needs a few per cent of one processor, so the two leave each other a whole one.
nebenher "tests normal that run alone" ctest --preset normal -L allein
allein_normal=$neben
echo "=== tests sanitizer that run alone, beside those of the normal build (at $(uhr))"
ctest --preset sanitizer -L allein || status=1
abwarten "tests normal that run alone" "$allein_normal"

echo "=== all done at $(uhr)"
if [ "$status" -ne 0 ]; then
  echo "Some tests failed."
fi
exit "$status"
