#!/bin/sh
# A game folder with one of its pictures gone: the game tells of it once, naming the file, when
# the main menu first shows, and then plays on.
# Usage: broken_install.sh GAME_DIR
set -eu
GAME=$1

ROOT=$(mktemp -d /tmp/marrowby-broken-XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
cp -a "$GAME" "$ROOT/game"
rm -rf "$ROOT/game/SAVE"/* "$ROOT/game/screenshots"

# The first JPEG picture the manifest lists is lost.
MISSING=$(grep -i -m1 '\.jpg$' "$ROOT/game/manifest.txt")
[ -n "$MISSING" ] || { echo "FAIL: the manifest lists no JPEG picture"; exit 1; }
rm "$ROOT/game/$MISSING"

cat >"$ROOT/broken.script" <<SCRIPT
expect-form MessageBox
expect-message 1 file is missing
expect-message $MISSING
click btOK
expect-form TF_MENI
click sbtEXIT
SCRIPT
cd "$ROOT"
env -u MARROWBY_DATA SDL_VIDEODRIVER=dummy SCRIPT_SHOTS="$ROOT/shots" \
    "$ROOT/game/Qlan" --headless --skip-intro --script "$ROOT/broken.script"
echo "the missing $MISSING was reported once"
