#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Installs the Debian packages Zarello needs, by what is to be done:
#   setup.sh spielen   build and play (scripts/run.sh)
#   setup.sh paket     build the Debian package and check it (scripts/package.sh)
#   setup.sh testen    build and run every test, then the package (scripts/test.sh)
#   setup.sh messen    the benchmarks and their comparisons (bench/run.sh, bench/vergleich.py)
#   setup.sh           all of them, and what scripts/reproduzierbar.sh compares with
# Several groups may be named at once. Packages that are already installed are left alone.
set -euo pipefail

spielen=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n  # translations: Qt6LinguistTools, lupdate/lrelease, Qt's German texts
  fonts-dejavu-core fonts-liberation
)
paket=(
  "${spielen[@]}" ccache
  debhelper lintian dpkg-dev man-db file binutils  # build, lint, check the manual pages and the hardening
)
testen=(
  "${paket[@]}"
  libgtest-dev clang-format
  clang libclang-rt-dev lld  # the sanitizer build compiles with Clang; both test builds link with lld
  xvfb xauth x11-apps x11-utils xdotool openbox imagemagick python3
  desktop-file-utils appstream dex  # the desktop files' validators; start from the menu entry
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0  # the screen reader's view in end-to-end tests
  dbus-x11 dbus-daemon dbus-bin  # start-up tests: an autolaunched bus, a private session bus and its monitor
  weston qt6-wayland  # a Wayland desktop: a headless compositor and Qt's Wayland platform
)
messen=(
  "${spielen[@]}" libbenchmark-dev
  xvfb xauth xdotool python3 valgrind  # start-up under Xvfb; instruction counts in bench/vergleich.py
  locales  # the German and English locales that bench/vergleich.py measures in
)
alles=("${testen[@]}" "${messen[@]}" diffoscope-minimal)  # diffoscope: reports of differing builds

packages=()
if [ $# -eq 0 ]; then set -- alles; fi
for gruppe in "$@"; do
  case "$gruppe" in
    spielen) packages+=("${spielen[@]}") ;;
    paket) packages+=("${paket[@]}") ;;
    testen) packages+=("${testen[@]}") ;;
    messen) packages+=("${messen[@]}") ;;
    alles) packages+=("${alles[@]}") ;;
    *)
      echo "Unknown group: $gruppe (spielen, paket, testen, messen or alles)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# bench/vergleich.py measures in these locales; a fresh machine has only C.UTF-8. Their
# sources come with the package "locales" (group messen).
for l in de_DE en_US; do
  if [ -f "/usr/share/i18n/locales/$l" ] && ! locale -a 2>/dev/null | grep -qix "$l.utf-\?8"; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    echo "Generating the locale $l.UTF-8"
    "${sudo_cmd[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8"
  fi
done
