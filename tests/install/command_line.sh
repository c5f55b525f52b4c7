#!/bin/sh
# The game's command line as a player and a packager see it: --help, --version, --paths, and a
# refused option ending with the usage line and exit code 2. Run from a folder that is not the
# game folder, which must not matter.
# Usage: command_line.sh GAME_PROGRAM EXPECTED_COMMIT
set -u
GAME=$1
COMMIT=$2
FAILED=0
WORK=$(mktemp -d /tmp/marrowby-cli-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

fail() {
    echo "FAIL: $*"
    FAILED=1
}

# expect_run NAME STATUS PATTERN ARGS...: the run exits STATUS and prints a line matching PATTERN.
expect_run() {
    name=$1 status=$2 pattern=$3
    shift 3
    output=$("$GAME" "$@" 2>&1)
    actual=$?
    [ "$actual" -eq "$status" ] || fail "$name: exit code $actual instead of $status: $output"
    echo "$output" | grep -Eq -- "$pattern" || fail "$name: no line matching '$pattern' in: $output"
}

expect_run "--help" 0 '^usage: Qlan .*--version.*--paths' --help
expect_run "--help lists the developer options" 0 '--script FILE' --help
expect_run "--help lists the developer switch" 0 "--developer .*SVI" --help
expect_run "--help lists the intro switch" 0 "--skip-intro .*intro" --help
expect_run "--help lists the keys" 0 'F12 screenshot, Ctrl\+M sound' --help
expect_run "--version" 0 "^Marrowby 1\.70\.0\.5 \(commit $COMMIT\)\$" --version
expect_run "an unknown option" 2 '^Qlan: unknown option --fly' --fly
expect_run "an unknown option shows the usage" 2 '^usage: Qlan ' --fly
expect_run "an option without its value" 2 'option --script needs a value' --headless --script
expect_run "--clock without --headless" 2 '--clock works only with --headless' --clock 5
expect_run "a bad clock" 2 'needs a number of milliseconds' --headless --script x --clock soon
# A recording that cannot be written is refused at start, before any window opens.
expect_run "an unwritable recording" 1 '^Qlan: cannot record into .*missing/rec.script' \
    --record "$WORK/missing/rec.script"
[ ! -e "$WORK/missing" ] || fail "the refused recording made a folder"

# --paths: the data folder is found from the program, not from the working directory; the
# build's folder is writable, so the player's files stay in it.
DATA=$(dirname "$GAME")
expect_run "--paths data" 0 "^data:   $DATA\$" --paths
expect_run "--paths saves" 0 "^saves:  $DATA/SAVE\$" --paths
expect_run "--paths scores" 0 "^scores: $DATA/BIN/BAZ\$" --paths
# MARROWBY_DATA points the game at another data folder.
mkdir -p other/SLI other/SAVE other/BIN/BAZ
output=$(MARROWBY_DATA="$WORK/other" "$GAME" --paths)
echo "$output" | grep -qx "data:   $WORK/other" || fail "MARROWBY_DATA was not used: $output"
exit $FAILED
