#!/usr/bin/env bash
# Runs every benchmark against an optimised build and prints each figure with its floor.
# Usage: bench/run_all.sh [BUILD_DIR]   (default: build; configure it RelWithDebInfo or Release)
set -euo pipefail
BUILD=${1:-$(dirname "$0")/../build}
cmake --build "$BUILD" -j2 --target process_bench paint_bench rules_bench Qlan bare_window >/dev/null
"$BUILD/bench/process_bench" --runs 15
SDL_VIDEODRIVER=dummy "$BUILD/bench/paint_bench" --benchmark_counters_tabular=true
"$BUILD/bench/rules_bench"
