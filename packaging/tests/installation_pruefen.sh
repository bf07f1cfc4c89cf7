#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Installs the build into a scratch folder the way the Debian package does (prefix /usr) and
# checks the result: exactly the expected files, icons of the size their folder names, and
# the installed desktop entry and metadata accepted by their validators as one tree.
# Usage: installation_pruefen.sh BUILD_DIR SCRATCH_DIR APP_ID HAS_PROGRAM(0|1) ICON_SIZE...
set -euo pipefail

build=$1
ziel=$2
app_id=$3
mit_programm=$4
shift 4
groessen=("$@")

rm -rf "$ziel"
DESTDIR="$ziel" cmake --install "$build" --prefix /usr >/dev/null

erwartet=(
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/doc/zarello/LICENSE"
  "usr/share/icons/hicolor/scalable/apps/zarello.svg"
  "usr/share/man/man6/zarello.6"
  "usr/share/man/de/man6/zarello.6"
)
if [ "$mit_programm" = 1 ]; then
  erwartet+=("usr/games/zarello")
fi
for g in "${groessen[@]}"; do
  erwartet+=("usr/share/icons/hicolor/${g}x${g}/apps/zarello.png")
done

fehler=0
soll=$(printf '%s\n' "${erwartet[@]}" | sort)
ist=$(cd "$ziel" && find . -type f -printf '%P\n' | sort)
if [ "$soll" != "$ist" ]; then
  echo "Installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$soll") <(echo "$ist") || true
  fehler=1
fi

if [ "$mit_programm" = 1 ] && [ ! -x "$ziel/usr/games/zarello" ]; then
  echo "usr/games/zarello is not executable"
  fehler=1
fi

for g in "${groessen[@]}"; do
  png="$ziel/usr/share/icons/hicolor/${g}x${g}/apps/zarello.png"
  if [ -f "$png" ] && ! file -b "$png" | grep -q "PNG image data, $g x $g,"; then
    echo "${g}x${g} icon has the wrong size: $(file -b "$png")"
    fehler=1
  fi
done

desktop="$ziel/usr/share/applications/$app_id.desktop"
if [ -f "$desktop" ]; then
  meldungen=$(desktop-file-validate "$desktop" 2>&1) || fehler=1
  if [ -n "$meldungen" ]; then
    echo "$meldungen"
    fehler=1
  fi
  # The entry starts the installed program by its full path under the install prefix.
  if ! grep -qx 'Exec=/usr/games/zarello' "$desktop"; then
    echo "The desktop entry does not start /usr/games/zarello: $(grep '^Exec=' "$desktop")"
    fehler=1
  fi
fi

# The manual pages format without a warning from groff or man.
for seite in usr/share/man/man6/zarello.6 usr/share/man/de/man6/zarello.6; do
  if [ -f "$ziel/$seite" ]; then
    warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$ziel/$seite" 2>&1 >/dev/null)
    if [ -n "$warnungen" ]; then
      echo "$seite: $warnungen"
      fehler=1
    fi
  fi
done
appstreamcli validate-tree --no-net "$ziel" || fehler=1

if [ "$fehler" -eq 0 ]; then
  echo "Installed as expected: ${#erwartet[@]} files."
fi
exit "$fehler"
