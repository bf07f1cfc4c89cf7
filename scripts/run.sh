#!/usr/bin/env bash
# Installs what is missing, builds Zarello into build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target zarello
exec ./build/zarello "$@"
