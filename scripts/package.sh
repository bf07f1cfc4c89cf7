#!/usr/bin/env bash
# Builds the Debian package with debhelper (dpkg-buildpackage -us -uc -b) and checks it and the
# source package with lintian. Everything lands in build-deb/ (or the folder given as the
# first argument): zarello_<version>_<arch>.deb, zarello_<version>.dsc and lintian.txt.
# The package is built from a copy of the tree as git sees it (committed and new files, no
# build folders), so the checkout's own build folders never reach the source package.
# Fails when lintian reports an error or a warning.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${ZARELLO_SETUP_ERLEDIGT:-}" ]; then
  bash scripts/setup.sh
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
ls -1 "$ziel"/*.deb
exit "$lintian_status"
