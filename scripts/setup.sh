#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Installs the Debian packages Zarello needs to build, run and test.
# Packages that are already installed are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation
  xvfb xauth x11-apps x11-utils xdotool openbox imagemagick python3
  desktop-file-utils appstream
  clang-format ccache
  file binutils dpkg-dev
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0  # the screen reader's view in end-to-end tests
  debhelper lintian diffoscope-minimal dex man-db  # Debian package: build, lint, compare builds, start from the menu entry, check manual pages
  dbus-x11 dbus-daemon dbus-bin  # start-up tests: an autolaunched bus, a private session bus and its monitor
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n valgrind  # translations: Qt6LinguistTools, lupdate/lrelease, Qt's German texts; instruction counts in bench/vergleich.py
  weston qt6-wayland  # a Wayland desktop: a headless compositor and Qt's Wayland platform
  locales  # the German and English locales that bench/vergleich.py measures in
)

missing=()
for p in "${packages[@]}"; do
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

# bench/vergleich.py measures in these locales; a fresh machine has only C.UTF-8.
for l in de_DE en_US; do
  if ! locale -a 2>/dev/null | grep -qix "$l.utf-\?8"; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    echo "Generating the locale $l.UTF-8"
    "${sudo_cmd[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8"
  fi
done
