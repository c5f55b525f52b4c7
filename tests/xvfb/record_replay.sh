#!/usr/bin/env bash
# A game recorded in a real window replays headless to the same saved game, byte for byte.
# Under Xvfb, xdotool plays a new game of "Hard Money" with the real mouse and keyboard into
# `Qlan --record`, in a window scaled by 2: a purchase on the market, a flight to Mexico (answering whatever meets the
# plane), the game saved through the save dialog, the menu left. The recorded script then runs
# headless in a fresh copy of the game folder, and both saves must be the same.
# Usage: record_replay.sh GAME_DIR [KEEP_DIR]
# Exits 77 (skipped) when Xvfb or xdotool is missing or no X server starts.
set -uo pipefail
GAME_DIR=$(cd "$1" && pwd)
KEEP=${2:-}
SKIP=77
STEP_TIMEOUT=${STEP_TIMEOUT:-60}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit $SKIP; }
done

ROOT=$(mktemp -d /tmp/marrowby-record-XXXXXX)
XVFB= GAME=
cleanup() {
    if [ -n "$GAME" ] && kill -0 "$GAME" 2>/dev/null; then
        kill "$GAME" 2>/dev/null
        wait "$GAME" 2>/dev/null
    fi
    if [ -n "$XVFB" ]; then
        kill "$XVFB" 2>/dev/null
        wait "$XVFB" 2>/dev/null
    fi
    if [ -n "$KEEP" ]; then
        mkdir -p "$KEEP" && cp "$ROOT"/*.log "$ROOT"/rec.script "$KEEP"/ 2>/dev/null
    fi
    rm -rf "$ROOT"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
fail() {
    echo "FAIL: $*"
    if [ -f "$ROOT/record.log" ]; then
        echo "--- the recorded game's output:"
        tail -20 "$ROOT/record.log"
    fi
    exit 1
}

# Two identical copies of the game folder: one to play in, one to replay in.
cp -a "$GAME_DIR" "$ROOT/base" || fail "cannot copy the game folder"
rm -f "$ROOT"/base/SAVE/*.sav
cp -a "$ROOT/base" "$ROOT/record" && cp -a "$ROOT/base" "$ROOT/replay" || fail "cannot copy"

# Xvfb picks a free display itself and names it on the descriptor given.
exec 3>"$ROOT/display"
Xvfb -displayfd 3 -screen 0 1920x1280x24 -nolisten tcp -noreset >"$ROOT/xvfb.log" 2>&1 &
XVFB=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$ROOT/display" ] && break
    kill -0 "$XVFB" 2>/dev/null || break
    sleep 0.1
done
[ -s "$ROOT/display" ] || { echo "skipped: no X server could start ($(tail -1 "$ROOT/xvfb.log"))"; exit $SKIP; }
export DISPLAY=":$(head -1 "$ROOT/display")" SDL_AUDIODRIVER=dummy
# No session bus here: SDL would have libdbus start one for the X display by forking while the
# game's loading threads run, and a child forked under the sanitizers can hang on their locks.
# A bus that cannot be reached is refused at once, and the game goes on without it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$ROOT/no-session-bus"
unset SDL_VIDEODRIVER

"$ROOT/record/Qlan" --record "$ROOT/rec.script" --skip-intro >"$ROOT/record.log" 2>&1 &
GAME=$!
WINDOW=$(timeout "$STEP_TIMEOUT" xdotool search --sync --name '^MRWB$' | head -1)
[ -n "$WINDOW" ] || fail "the game's window did not appear"
xdotool windowfocus --sync "$WINDOW" || fail "cannot focus the game's window"
# A window twice the logical screen and more: the game scales it by 2 with bars, and records
# what the player does on the logical screen.
xdotool windowmove --sync "$WINDOW" 0 0 || fail "cannot move the game's window"
xdotool windowsize --sync "$WINDOW" 1700 1250 || fail "cannot resize the game's window"

# Logical 800x600 point -> window point, for a window scaled by a whole factor with bars.
geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
width=$(echo "$geometry" | sed -n 's/^WIDTH=//p')
height=$(echo "$geometry" | sed -n 's/^HEIGHT=//p')
SCALE=$(( width / 800 < height / 600 ? width / 800 : height / 600 ))
[ "$SCALE" -ge 1 ] || SCALE=1
OFFX=$(( (width - 800 * SCALE) / 2 ))
OFFY=$(( (height - 600 * SCALE) / 2 ))
[ "$SCALE" -eq 2 ] || fail "the window is ${width}x${height}, not scaled by 2"

# The game prints "ready: FORM" each time it comes to wait for the player on another form.
readies() { grep -c '^ready: ' "$ROOT/record.log"; }
forms() { grep -c '^form: ' "$ROOT/record.log"; }
last_ready() { grep '^ready: ' "$ROOT/record.log" | tail -1 | cut -c8-; }
# The count of "ready:" lines and the last one, read at the same moment.
look() {
    local lines
    lines=$(grep '^ready: ' "$ROOT/record.log")
    COUNT=$(printf '%s' "$lines" | grep -c '^')
    LAST=$(printf '%s\n' "$lines" | tail -1 | cut -c8-)
}
# wait_ready_within SECONDS SEEN FORM...: waits for a "ready:" line after the first SEEN that
# names one of FORMs; sets READY to it and READY_SEEN to the count of such lines then.
READY= READY_SEEN=0
wait_ready_within() {
    local deadline=$((SECONDS + $1)) seen=$2 wanted
    shift 2
    while [ "$SECONDS" -lt "$deadline" ]; do
        kill -0 "$GAME" 2>/dev/null || fail "the game ended while waiting for $*"
        look
        if [ "$COUNT" -gt "$seen" ]; then
            for wanted in "$@"; do
                if [ "$LAST" = "$wanted" ]; then
                    READY=$LAST READY_SEEN=$COUNT
                    return 0
                fi
            done
            seen=$COUNT
        fi
        sleep 0.05
    done
    return 1
}
wait_ready() {
    wait_ready_within "$STEP_TIMEOUT" "$@" ||
        fail "no form of: ${*:2} came to wait for the player (last: $(last_ready))"
}
at() { echo "$(( OFFX + $1 * SCALE )) $(( OFFY + $2 * SCALE ))"; }
click() { xdotool mousemove --window "$WINDOW" $(at "$1" "$2") click 1; }
# act FORM COMMAND...: runs the command, then waits until FORM waits for the player.
act() {
    local form=$1 seen
    shift
    seen=$(readies)
    "$@"
    wait_ready "$seen" "$form"
}

wait_ready 0 TF_MENI
act TF_SCEN click 124 170                       # New Game
click 100 99                                    # the second mission: "Hard Money"
act TF_igrac click 87 560                       # Select
click 227 135                                   # a character
click 140 296; xdotool key ctrl+a; xdotool type 'Rec Player'
click 140 368; xdotool key ctrl+a; xdotool type 'Rec Freight #2'
act TF_misija click 130 500                     # Confirm
act Tf_mapa click 400 300                       # past the briefing

# The market of the country the game starts in: the first goods offered, then Esc closes it.
act TF_BUY click 652 262
click 100 134
seen=$(readies)
click 53 342                                    # BUY
xdotool key Escape
for _ in $(seq 5); do
    wait_ready "$seen" Tf_mapa MessageBox TF_DOLAR TF_BUY
    [ "$READY" = Tf_mapa ] && break
    seen=$READY_SEEN
    xdotool key Escape                          # a refusal, the money, the market: closed
done
[ "$READY" = Tf_mapa ] || fail "the market did not close"

# A flight to Mexico, or to Guatemala when the game started in Mexico (the mission starts in a
# country of Central America drawn by the clock, and TRAVEL does nothing for the country the
# company is in); whatever meets the plane or the landing is declined or confirmed.
AFTER_TRAVEL="TF_LET TF_COMBAT Tf_mapa TF_poruka TF_PORraz MessageBox TF_noviDan"
travel_to() {
    act TF_PUT click "$1" "$2"
    local seen shown deadline=$((SECONDS + 10))
    seen=$(readies) shown=$(forms)
    xdotool key Return                          # TRAVEL
    # A trip shows a form at once (the flight, or what stops it); no form means no trip.
    while [ "$(forms)" -eq "$shown" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        kill -0 "$GAME" 2>/dev/null || fail "the game ended at the travel dialog"
        sleep 0.05
    done
    # shellcheck disable=SC2086
    wait_ready "$seen" $AFTER_TRAVEL
}
if ! travel_to 57 281; then
    act Tf_mapa xdotool key Escape
    travel_to 83 298 || fail "no flight started to Mexico nor to Guatemala"
fi
for _ in $(seq 12); do
    case "$READY" in
        Tf_mapa) break ;;
        TF_LET | TF_COMBAT) ;;                  # the flight, the encounter coming
        TF_poruka)
            xdotool key Tab Return              # the second answer: pay, run away, decline
            click 400 300 ;;                    # "Click to continue"
        *) xdotool key Return ;;
    esac
    # shellcheck disable=SC2086
    wait_ready "$READY_SEEN" $AFTER_TRAVEL
done
[ "$READY" = Tf_mapa ] || fail "the flight did not come back to the map"

# Saved through the save dialog under a new name.
act SaveDialog click 700 94                     # Save
name_the_save() {
    xdotool key ctrl+a
    xdotool type 'recorded game'
    xdotool key Return
}
act Tf_mapa name_the_save
act MessageBox click 765 94                     # Exit
act TF_MENI xdotool key Return                  # Yes
click 124 482                                   # Exit
for _ in $(seq $((STEP_TIMEOUT * 10))); do kill -0 "$GAME" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME" 2>/dev/null && fail "the game did not end from its menu"
wait "$GAME" || fail "the recorded game ended with status $?"
GAME=

SAVE="SAVE/recorded game.sav"
[ -s "$ROOT/record/$SAVE" ] || fail "the recorded game saved nothing"
grep -q '^# clock: [0-9]*$' "$ROOT/rec.script" || fail "the script names no clock"
grep -q '^# intro: skipped$' "$ROOT/rec.script" || fail "the script does not skip the intro"

# The replay: headless, in the other copy, with nothing but the script.
(cd "$ROOT" && env -u DISPLAY SDL_VIDEODRIVER=dummy "$ROOT/replay/Qlan" --headless --script "$ROOT/rec.script" \
    >"$ROOT/replay.log" 2>&1) || fail "the replay failed: $(tail -3 "$ROOT/replay.log")"
[ -s "$ROOT/replay/$SAVE" ] || fail "the replay saved nothing"
cmp "$ROOT/record/$SAVE" "$ROOT/replay/$SAVE" || fail "the replayed save differs from the recorded one"
echo "recorded $(grep -vc '^#' "$ROOT/rec.script") lines; the replay saved the same $(stat -c %s "$ROOT/replay/$SAVE") bytes"
