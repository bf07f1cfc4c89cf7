#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test twice: in a normal build
# (preset "normal", build/) and with AddressSanitizer and UndefinedBehaviorSanitizer
# (preset "sanitizer", build-asan/); then builds the Debian package (build-deb/) and checks
# it with lintian. Both builds treat warnings as errors; the test presets run two tests at a
# time, and those that measure time or idleness alone.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh testen

# ccache, where it is installed, keeps the second and later builds short. The window tests
# use precompiled headers, which ccache only caches when told that their time stamps and
# the macros defined by them are no reason to compile anew.
schneller=()
if command -v ccache >/dev/null; then
  schneller=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi

status=0
run_build() {
  local preset=$1
  echo "=== $preset"
  cmake --preset "$preset" "${schneller[@]}"
  cmake --build --preset "$preset"
  ctest --preset "$preset" || status=1
}

run_build normal
run_build sanitizer

echo "=== build-deb (Debian package and lintian)"
ZARELLO_SETUP_ERLEDIGT=1 bash scripts/package.sh || status=1

if [ "$status" -ne 0 ]; then
  echo "Some tests failed."
fi
exit "$status"
