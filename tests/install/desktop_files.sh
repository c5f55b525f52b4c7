#!/bin/sh
# The desktop entry and the metainfo pass their validators; both manual pages render; every icon
# size is a PNG of its size.
# Usage: desktop_files.sh SOURCE_DIR BUILD_DIR
set -u
SOURCE=$1
BUILD=$2
FAILED=0
fail() {
    echo "FAIL: $*"
    FAILED=1
}

desktop-file-validate "$SOURCE/dist/marrowby.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$BUILD/dist/io.marrowby.marrowby.metainfo.xml" ||
    fail "the metainfo is not valid"
for page in marrowby.6 vidmode.1; do
    warnings=$(MANWIDTH=80 man --warnings -l "$BUILD/dist/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
    MANWIDTH=80 man -l "$BUILD/dist/$page" 2>/dev/null | grep -q "^NAME" || fail "$page does not render"
done
for size in 16 24 32 48 64 128 256; do
    icon=$BUILD/dist/icons/hicolor/${size}x${size}/apps/marrowby.png
    # The PNG header: width and height (4 bytes each, big-endian), bit depth 8, colour type 6 (RGBA).
    header=$(od -An -tu1 -j16 -N10 "$icon" 2>/dev/null |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8, $9, $10 }')
    [ "$header" = "$size $size 8 6" ] ||
        fail "icon $icon is not a ${size}x${size} PNG with transparency (header: $header)"
done
exit $FAILED
