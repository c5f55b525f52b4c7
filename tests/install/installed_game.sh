#!/bin/sh
# Installs the game into a temporary prefix and plays it there as an ordinary user, from another
# folder, with the installed data read-only: the save, the name file, the score tables, the
# screenshot and the settings must all land in the player's ~/.local/share/marrowby.
# Usage: installed_game.sh BUILD_DIR SCRIPT
set -eu
BUILD=$1
SCRIPT=$2
SKIP=77

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: playing as another user needs root (run the tests as root to check the install)"
    exit $SKIP
fi
PLAYER=nobody
if ! id "$PLAYER" >/dev/null 2>&1; then
    echo "skipped: no user $PLAYER to play as"
    exit $SKIP
fi

ROOT=$(mktemp -d /tmp/marrowby-install-XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
chmod 755 "$ROOT"
PREFIX=$ROOT/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
DATA=$PREFIX/share/marrowby
chmod -R a-w "$DATA"
mkdir -p "$ROOT/home" "$ROOT/elsewhere"
chown "$PLAYER" "$ROOT/home"
cp "$SCRIPT" "$ROOT/save.script"
chmod 644 "$ROOT/save.script"
DATA_BEFORE=$(cd "$DATA" && find . | sort)

fail() {
    echo "FAIL: $*"
    exit 1
}

play() {
    # A clean environment, but a sanitizer build keeps its options.
    (cd "$ROOT/elsewhere" && runuser -u "$PLAYER" -- env -i HOME="$ROOT/home" PATH=/usr/bin:/bin \
        SDL_VIDEODRIVER=dummy ${ASAN_OPTIONS:+"ASAN_OPTIONS=$ASAN_OPTIONS"} \
        ${UBSAN_OPTIONS:+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} "$PREFIX/bin/marrowby" "$@")
}

USER_FOLDER=$ROOT/home/.local/share/marrowby
PATHS=$(play --paths)
echo "$PATHS"
echo "$PATHS" | grep -qx "data:   $DATA" || fail "--paths names the wrong data folder"
echo "$PATHS" | grep -qx "saves:  $USER_FOLDER/SAVE" || fail "--paths names the wrong save folder"
echo "$PATHS" | grep -qx "scores: $USER_FOLDER/BIN/BAZ" || fail "--paths names the wrong score folder"
[ ! -e "$USER_FOLDER" ] || fail "--paths made the player's folder"

play --headless --skip-intro --script "$ROOT/save.script" || fail "the installed game did not play the script"

[ -s "$USER_FOLDER/SAVE/installed game.sav" ] || fail "the save is not in $USER_FOLDER/SAVE"
[ -s "$USER_FOLDER/BIN/BAZ/SK101.OBJ" ] || fail "the empty score tables were not copied"
grep -q "Installed Player" "$USER_FOLDER/BIN/BAZ/NAME.OBJ" || fail "the name file was not written"
ls "$USER_FOLDER"/screenshots/screenshot-*.png >/dev/null 2>&1 || fail "F12 wrote no screenshot"
grep -qx "sound-muted=1" "$USER_FOLDER/settings.ini" || fail "Ctrl+M was not remembered"
# The next start begins muted, so Ctrl+M now turns the sound back on.
printf 'expect-form TF_MENI\nkey Ctrl+m\nclick sbtEXIT\n' >"$ROOT/unmute.script"
chmod 644 "$ROOT/unmute.script"
play --headless --skip-intro --script "$ROOT/unmute.script" | grep -qx "sound: on" ||
    fail "the second start did not remember the muted sound"
grep -qx "sound-muted=0" "$USER_FOLDER/settings.ini" || fail "unmuting was not remembered"
[ "$(stat -c %U "$USER_FOLDER/SAVE/installed game.sav")" = "$PLAYER" ] || fail "the save is not the player's"

DATA_AFTER=$(cd "$DATA" && find . | sort)
[ "$DATA_BEFORE" = "$DATA_AFTER" ] || fail "the game wrote into its installed data folder"

# The launcher script finds vidmode through the link beside the data folder.
[ -x "$DATA/vidmode" ] || fail "the data folder has no vidmode for the launcher script"
echo "installed game: saves, scores, names, screenshots and settings in $USER_FOLDER"
