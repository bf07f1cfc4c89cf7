#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Checks that the Debian package builds reproducibly: two fresh checkouts of the same commit,
# in different folders, with different file times, made and built at different times, with
# different time zones, locales and umasks, must give bit-identical .deb files.
# Usage: scripts/reproduzierbar.sh [COMMIT] (default: HEAD; only committed files take part)
# Compares with cmp; on a difference diffoscope (if installed) writes its report beside the
# builds and the script fails. Takes two full package builds.
set -euo pipefail
cd "$(dirname "$0")/.."

commit=$(git rev-parse "${1:-HEAD}")
repo=$(pwd)
arbeit=$(mktemp -d /tmp/zarello-reproduzierbar.XXXXXX)
echo "Commit $commit, builds in $arbeit"

auschecken() {
  local ziel=$1
  git clone --quiet --no-checkout --no-hardlinks "$repo" "$ziel"
  git -C "$ziel" -c advice.detachedHead=false checkout --quiet --detach "$commit"
}

bauen() {
  local quelle=$1
  shift
  (cd "$quelle" && env "$@" dpkg-buildpackage -us -uc -b -Jauto >"$quelle.log" 2>&1) || {
    echo "Build in $quelle failed; see $quelle.log"
    exit 1
  }
}

# First checkout: files dated a day back, built in UTC, UTF-8 locale, umask 022.
mkdir -p "$arbeit/eins"
auschecken "$arbeit/eins/zarello"
find "$arbeit/eins/zarello" -exec touch -h -d '-1 day' {} +
(umask 022 && bauen "$arbeit/eins/zarello" TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8)

# Second checkout, made after the first build: a longer path, files of now, another time
# zone, locale and umask.
mkdir -p "$arbeit/zweiter-ordner/tiefer"
auschecken "$arbeit/zweiter-ordner/tiefer/zarello-quelle"
(umask 002 && bauen "$arbeit/zweiter-ordner/tiefer/zarello-quelle" TZ=Pacific/Kiritimati \
  LC_ALL=C LANG=C)

status=0
anzahl=0
for deb in "$arbeit"/eins/*.deb; do
  name=$(basename "$deb")
  zwei="$arbeit/zweiter-ordner/tiefer/$name"
  anzahl=$((anzahl + 1))
  if [ ! -f "$zwei" ]; then
    echo "DIFFERENT: $name exists only in the first build"
    status=1
  elif cmp -s "$deb" "$zwei"; then
    echo "identical: $name  sha256 $(sha256sum <"$deb" | cut -d' ' -f1)"
  else
    echo "DIFFERENT: $name"
    status=1
    if command -v diffoscope >/dev/null; then
      diffoscope --text "$arbeit/$name.diffoscope.txt" "$deb" "$zwei" >/dev/null 2>&1 || true
      echo "  diffoscope report: $arbeit/$name.diffoscope.txt"
      head -40 "$arbeit/$name.diffoscope.txt" | sed 's/^/  /'
    fi
  fi
done
if [ "$anzahl" -eq 0 ]; then
  echo "No package was built."
  status=1
fi
if [ "$status" -eq 0 ]; then
  echo "Reproducible: $anzahl package(s) bit-identical across both builds."
  rm -rf "$arbeit"
fi
exit "$status"
