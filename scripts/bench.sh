#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ and prints each figure as a ratio
# against a floor measured in the same run. Not part of the tests.
#   bash scripts/bench.sh           # medians of 41 start-up pairs, 9 rounds
#   bash scripts/bench.sh --quick   # fewer runs, for a first look
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVIZOR_BENCH=ON -DKVIZOR_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target kvizor-bench >/dev/null
QT_QPA_PLATFORM=offscreen build-bench/bin/kvizor-bench "$@"
