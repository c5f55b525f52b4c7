#!/usr/bin/env bash
# The combat screen under Xvfb with the real mouse: a new game, "Rob Bank", units dragged from
# the strip onto the board with the window scaled (1920x1280 display, window resized) and again
# in fullscreen (F11), screenshots of the board, and the CPU the screen uses while it waits.
# Usage: bench/combat_xvfb.sh [BUILD_DIR] [SECONDS] [SHOT_DIR]
set -euo pipefail
BUILD=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
SECONDS_IDLE=${2:-10}
SHOTS=${3:-$BUILD/combat-xvfb}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-96}
mkdir -p "$SHOTS"

Xvfb ":$DISPLAY_NUMBER" -screen 0 1920x1280x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB=$!
GAME=
WM=
cleanup() {
    kill "$GAME" 2>/dev/null && wait "$GAME" 2>/dev/null || true
    [ -z "$WM" ] || kill "$WM" 2>/dev/null || true
    kill "$XVFB" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$DISPLAY_NUMBER" SDL_AUDIODRIVER=dummy
sleep 1
# Fullscreen is granted by a window manager; a bare X server keeps the window as it is.
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    WM=$!
    sleep 1
else
    echo "no window manager (openbox) found: the fullscreen part will not change the window"
fi
cd "$BUILD/game"
./Qlan --skip-intro >"$SHOTS/game.log" &
GAME=$!
WINDOW=$(timeout 10 xdotool search --sync --name '^MRWB$' | head -1)
sleep 1

# Logical 800x600 point -> window point, for a window scaled by a whole factor with bars.
SCALE=1 OFFX=0 OFFY=0
measure_window() {
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
    width=$(echo "$geometry" | sed -n 's/^WIDTH=//p')
    height=$(echo "$geometry" | sed -n 's/^HEIGHT=//p')
    SCALE=$(( width / 800 < height / 600 ? width / 800 : height / 600 ))
    [ "$SCALE" -ge 1 ] || SCALE=1
    OFFX=$(( (width - 800 * SCALE) / 2 ))
    OFFY=$(( (height - 600 * SCALE) / 2 ))
    echo "window ${width}x${height}, scale $SCALE, bars $OFFX,$OFFY"
}
at() { echo "$(( OFFX + $1 * SCALE )) $(( OFFY + $2 * SCALE ))"; }
click() { xdotool mousemove --window "$WINDOW" $(at "$1" "$2") click 1; sleep 0.4; }
drag() {
    xdotool mousemove --window "$WINDOW" $(at "$1" "$2") mousedown 1
    sleep 0.2
    xdotool mousemove --window "$WINDOW" $(at $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )))
    sleep 0.2
    xdotool mousemove --window "$WINDOW" $(at "$3" "$4") mouseup 1
    sleep 0.4
}
shot() { import -window root "$SHOTS/$1"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$GAME/stat"; }

# Scaled: the window grows to 1700x1250: twice the logical screen, with bars.
xdotool windowsize --sync "$WINDOW" 1700 1250 || true
xdotool windowmove --sync "$WINDOW" 0 0 || true
sleep 1
measure_window
# Load the saved game a test left ("bank before"), then rob the bank.
open_robbery() {
    click 124 222                # Load Game
    click 300 225                # the save in the list
    click 451 420                # Open
    sleep 1
    click 700 379                # Rob Bank
    sleep 1.5
    click 302 375                # "YES": ready to rob
    click 400 215                # the dialog's task line: on to the board
    sleep 1
}
deploy_three() {
    drag 69 515 315 68
    drag 173 515 341 193
    drag 277 515 315 318
}

[ -f SAVE/"bank before.sav" ] || { echo "run the bank robbery test first (SAVE/bank before.sav)"; exit 1; }
open_robbery
shot 01-scaled-deployment.png
deploy_three
shot 02-scaled-deployed.png

before=$(cpu_ticks); sleep "$SECONDS_IDLE"; after=$(cpu_ticks)
echo "combat screen idle, scaled window: $((after - before)) ticks of $(getconf CLK_TCK) per second in $SECONDS_IDLE s"
xdotool mousemove --window "$WINDOW" $(at 341 193); sleep 1
before=$(cpu_ticks); sleep "$SECONDS_IDLE"; after=$(cpu_ticks)
echo "combat screen idle, mouse resting on a unit: $((after - before)) ticks in $SECONDS_IDLE s"

click 523 517                   # Finish Deploy
for turn in 1 2 3; do click 523 517; sleep 2; done   # FIGHT
shot 03-scaled-during.png

# Fullscreen: the whole display, the screen scaled and centred.
# Keys sent to a window are marked as sent and the game ignores them: type into the focus.
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
xdotool key F11
sleep 1.5
measure_window
shot 04-fullscreen.png
drag 315 68 93 68               # the front unit of lane 1 back to the rear
shot 05-fullscreen-moved.png
for turn in 4 5 6 7 8 9 10 11; do click 523 517; sleep 2; xdotool key Return; done
shot 06-fullscreen-after.png
echo "screenshots in $SHOTS"
