#!/usr/bin/env bash
# Measures the CPU time an idle game window uses: starts the game under Xvfb, lets it sit at
# the main menu (once with the mouse away, once resting on a button) and reads its user and
# system time from /proc. Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
BUILD=${1:-$(dirname "$0")/../build}
SECONDS_IDLE=${2:-10}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-97}

Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB=$!
GAME=
cleanup() {
    kill "$GAME" 2>/dev/null && wait "$GAME" 2>/dev/null || true
    kill "$XVFB" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$DISPLAY_NUMBER" SDL_AUDIODRIVER=dummy
sleep 1
cd "$BUILD/game"
./Qlan --skip-intro >/dev/null &
GAME=$!
WINDOW=$(timeout 10 xdotool search --sync --name '^MRWB$' | head -1)
sleep 1

cpu_ticks() { awk '{print $14 + $15}' "/proc/$GAME/stat"; }
measure() {
    local before after
    before=$(cpu_ticks)
    sleep "$SECONDS_IDLE"
    after=$(cpu_ticks)
    echo "$1: $((after - before)) ticks of $(getconf CLK_TCK) per second in $SECONDS_IDLE s" \
         "($(echo "scale=2; 100 * ($after - $before) / ($SECONDS_IDLE * $(getconf CLK_TCK))" | bc)% of one core)"
}
measure "idle, mouse outside the window"
xdotool mousemove --window "$WINDOW" 124 171
sleep 1
measure "idle, mouse resting on a flat button"
