#!/usr/bin/env bash
# Installs what is missing, builds Zarello as a release into build-release/ and makes the
# Debian package there (build-release/zarello_<version>_<arch>.deb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARELLO_TESTS=OFF \
  -DZARELLO_BENCH=OFF -DZARELLO_SANITIZE=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-release
(cd build-release && cpack -G DEB)
ls -1 build-release/*.deb
