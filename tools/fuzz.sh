#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) into build-fuzz/ and runs each for a
# while, growing its corpus in build-fuzz/fuzz-corpus/<target>/ from the seeds the build writes.
#
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# SECONDS_PER_TARGET defaults to 60; the targets are fuzz_save, fuzz_names, fuzz_scores,
# fuzz_bmp, fuzz_jpeg and fuzz_gif (all by default). A crash stops the script with the
# target's report; the input that crashed is left in build-fuzz/crashes/. Each run's
# executions are printed at its end ("stat::number_of_executed_units").
set -euo pipefail
source "$(dirname "$0")/bootstrap.sh"
install_dependencies
install_fuzz_dependencies

SECONDS_PER_TARGET=${1:-60}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(fuzz_save fuzz_names fuzz_scores fuzz_bmp fuzz_jpeg fuzz_gif)

BUILD=${MARROWBY_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
# Only the rules library, the toolkit and the targets are built; ccache keeps a rebuild short.
LAUNCHER=()
if command -v ccache >/dev/null; then
    LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$ROOT" -B "$BUILD" -DMARROWBY_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target fuzz_targets

seeds_of() {
    case $1 in
        fuzz_save) echo save ;;
        fuzz_names) echo names ;;
        fuzz_scores) echo scores ;;
        fuzz_bmp) echo bmp ;;
        fuzz_jpeg) echo jpeg ;;
        fuzz_gif) echo gif ;;
        *) echo "unknown fuzz target $1" >&2; exit 2 ;;
    esac
}

mkdir -p "$BUILD/crashes"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The picture decoders draw into SDL surfaces; no window is opened.
export SDL_VIDEODRIVER=dummy
for target in "${TARGETS[@]}"; do
    corpus="$BUILD/fuzz-corpus/$target"
    mkdir -p "$corpus"
    echo "== $target: ${SECONDS_PER_TARGET}s"
    # The largest seed is a saved game of 128412 bytes; inputs may grow a little beyond it.
    "$BUILD/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -max_len=140000 \
        -print_final_stats=1 -artifact_prefix="$BUILD/crashes/$target-" \
        "$corpus" "$BUILD/fuzz-corpus/seeds/$(seeds_of "$target")" 2>"$BUILD/$target.log" ||
        { tail -60 "$BUILD/$target.log"; exit 1; }
    grep -E "^stat::number_of_executed_units|^Done" "$BUILD/$target.log" || true
done
