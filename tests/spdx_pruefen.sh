#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Every source, build and script file of the project names its licence in an SPDX header
# within its first lines.
set -uo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "Not a git checkout: nothing to check."
  exit 77
fi
fehlt=0
while IFS= read -r datei; do
  if ! head -n 5 "$datei" | grep -q 'SPDX-License-Identifier:'; then
    echo "no SPDX header: $datei"
    fehlt=1
  fi
done < <(git ls-files '*.cpp' '*.h' '*.py' '*.sh' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run')
[ "$fehlt" -eq 0 ] && echo "Every source file carries an SPDX header."
exit "$fehlt"
