#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release mode (build-bench/) and measures the game against an
# empty window of the same size under Xvfb: start-up time, peak memory and idle CPU; then
# runs the rules, roll and balance chart benchmarks. Prints first the instructions the game's
# start-up takes against the text floor (bench/vergleich.py), then one markdown table on stdout,
# progress on stderr. Arguments go to bench/messen.py (e.g. --laeufe 20, --spiel PATH).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
cmake --preset bench >&2

# Targets that do not exist yet or do not build are left out of the measurements.
ohne=()
for ziel in zarello_messung bare_window bare_text_window regeln_bench wurf_bench bilanz_bench; do
  if ! ninja -C "$build" -t query "$ziel" >/dev/null 2>&1; then
    echo "$ziel: no such target, skipped" >&2
    ohne+=(--ohne "$ziel")
  elif ! cmake --build "$build" -j2 --target "$ziel" >&2; then
    echo "$ziel: does not build, skipped" >&2
    ohne+=(--ohne "$ziel")
  fi
done

# First figure: the game's start-up instructions against the text floor (callgrind, counted
# from exec until 100 ms after the first frame; independent of how busy the machine is).
if command -v valgrind >/dev/null && [[ " ${ohne[*]} " != *" zarello_messung "* ]] &&
  [[ " ${ohne[*]} " != *" bare_text_window "* ]]; then
  python3 bench/vergleich.py --kurz --laeufe 1 --sprache C.UTF-8 \
    --boden "$build/bench/bare_text_window" "$build/bench/zarello_messung" ||
    echo "instructions zarello / text floor: n/a"
else
  echo "instructions zarello / text floor: n/a (needs valgrind, zarello_messung and bare_text_window)"
fi

exec python3 bench/messen.py --build "$build" "${ohne[@]}" "$@"
