#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Installs what building and playing need, builds the game alone into build-release/ (preset
# "release", without the tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh spielen
cmake --preset release
cmake --build --preset release --target zarello
exec ./build-release/zarello "$@"
