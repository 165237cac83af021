#!/bin/sh
# scripts/make-screenshots takes its pictures from the real programs: run into
# a folder of the test's own, the game's picture is its window with the board
# in it (not the black a grab of a once-shaped window gives), the editor's a
# window larger than the board.
#
# screenshots_test.sh SOURCE_ROOT BUILD
set -eu
root=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

sh "$root/scripts/make-screenshots" "$build" "$work" || fail "make-screenshots failed"
for shot in tuko editor; do
    [ "$(identify -format '%m' "$work/$shot.png")" = PNG ] || fail "no $shot.png"
done
set -- $(identify -format '%w %h' "$work/tuko.png")
[ "$1" -ge 350 ] && [ "$1" -lt 400 ] && [ "$2" -ge 320 ] && [ "$2" -lt 400 ] ||
    fail "the game's picture is $1 x $2, not its window of 350 x 300 and a menu, framed"
# The board fills the lower 300 rows but for the frame: wood, walls and boxes,
# far from black.
board=$(convert "$work/tuko.png" -gravity south -crop 340x290+0+5 +repage -format '%[fx:mean]' info:)
awk -v m="$board" 'BEGIN { exit !(m > 0.1) }' || fail "the game's board is dark (mean $board)"
set -- $(identify -format '%w %h' "$work/editor.png")
[ "$1" -gt 700 ] && [ "$2" -gt 450 ] || fail "the editor's picture is only $1 x $2"
echo "screenshots: the game's window and the editor's, as the screen shows them"
