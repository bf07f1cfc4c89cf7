#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Builds the Debian package with debhelper (dpkg-buildpackage -us -uc -b) and checks it and the
# source package with lintian. Everything lands in build-deb/ (or the folder given as the
# first argument): zarello_<version>_<arch>.deb, zarello_<version>.dsc and lintian.txt.
# The package is built from a copy of the tree as git sees it (committed and new files, no
# build folders), so the checkout's own build folders never reach the source package.
# Fails when lintian reports an error or a warning, or the packaged program lacks hardening.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${ZARELLO_SETUP_ERLEDIGT:-}" ]; then
  bash scripts/setup.sh paket
fi

ziel=$(realpath -m "${1:-build-deb}")
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
quelle="$ziel/zarello-$version"

rm -rf "$ziel"
mkdir -p "$quelle"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' datei; do
      if [ -e "$datei" ]; then printf '%s\0' "$datei"; fi
    done |
    tar --null -T - -cf - | tar -xf - -C "$quelle"
else
  tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$quelle"
fi

# The source package first, from the untouched copy; then the binary package.
(cd "$ziel" && dpkg-source -b "zarello-$version" >/dev/null)
(cd "$quelle" && dpkg-buildpackage -us -uc -b -Jauto)

echo "=== lintian"
lintian_status=0
lintian -I --pedantic --fail-on error,warning \
  "$ziel/zarello_${version}_${arch}.changes" "$ziel/zarello_${version}.dsc" \
  >"$ziel/lintian.txt" 2>&1 || lintian_status=$?
cat "$ziel/lintian.txt"
echo "lintian: $(grep -c '^E:' "$ziel/lintian.txt" || true) errors," \
  "$(grep -c '^W:' "$ziel/lintian.txt" || true) warnings," \
  "$(grep -c '^I:' "$ziel/lintian.txt" || true) infos," \
  "$(grep -c '^P:' "$ziel/lintian.txt" || true) pedantic notes (exit status $lintian_status)"
# The packaged program carries the hardening of cmake/Haertung.cmake; the compiler options
# are read from its debug information in the -dbgsym package, fortification from the probe the
# package build made with the same options.
echo "=== hardening of the packaged program"
entpackt="$ziel/entpackt"
haertung_status=0
dpkg-deb -x "$ziel/zarello_${version}_${arch}.deb" "$entpackt"
debug_datei=/dev/null
if [ -f "$ziel/zarello-dbgsym_${version}_${arch}.deb" ]; then
  dpkg-deb -x "$ziel/zarello-dbgsym_${version}_${arch}.deb" "$entpackt"
  debug_datei=$(find "$entpackt/usr/lib/debug" -name '*.debug' | head -n 1)
fi
probe=$(find "$quelle" -path '*/packaging/haertung_probe' -type f | head -n 1)
bash packaging/tests/haertung_pruefen.sh "$entpackt/usr/games/zarello" ON "$probe" ON \
  "$([ "$arch" = amd64 ] || [ "$arch" = i386 ] && echo ON || echo OFF)" "$debug_datei" ||
  haertung_status=1
rm -rf "$entpackt"

ls -1 "$ziel"/*.deb
[ "$lintian_status" -eq 0 ] && [ "$haertung_status" -eq 0 ]
