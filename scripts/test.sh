#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal build
# (build/) and with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

status=0
run_build() {
  local dir=$1
  shift
  echo "=== $dir"
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir"
  ctest --test-dir "$dir" --output-on-failure || status=1
}

run_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_build build-asan -DCMAKE_BUILD_TYPE=Debug -DZARELLO_SANITIZE=ON -DZARELLO_BENCH=OFF

if [ "$status" -ne 0 ]; then
  echo "Some tests failed."
fi
exit "$status"
