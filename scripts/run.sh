#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Zarello into build/ (preset "normal") and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset normal
cmake --build --preset normal --target zarello
exec ./build/zarello "$@"
