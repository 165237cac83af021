#!/bin/sh
# The icons the game's and the editor's windows hand the window manager
# (_NET_WM_ICON, read with xprop): every size the desktop icon is drawn at, so
# that a task switcher or a HiDPI taskbar that asks for a large one gets it.
#
# window_icons.sh TUKO TUKO_EDIT MUPS_MP
set -eu
game=$1
edit=$2
levels=$3

fail_shot=window_icons_fail
# shellcheck source=tests/x11/desktop.sh
. "$(dirname "$0")/desktop.sh"
start_desktop 1024x700
mkdir -p "$work/game"

cp "$levels" "$work/game/mups.mp"
(cd "$work/game" && exec env QT_QPA_PLATFORM=xcb "$game") >"$work/game.log" 2>&1 &
pids="$! $pids"
LANG=C LC_ALL=C QT_QPA_PLATFORM=xcb "$edit" >"$work/edit.log" 2>&1 &
pids="$! $pids"

# The sizes of the icons a window carries, one a line, "16x16".
icon_sizes() {
    # xprop reads a long property only as far as -len says.
    xprop -len 1000000 -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p' | sort -n -u
}
expected=$(printf '%s\n' 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256)
check() { # name window
    sizes=$(icon_sizes "$2")
    [ "$sizes" = "$expected" ] || fail "the $1's window carries the icon sizes: $(echo $sizes)"
    echo "the $1's window carries the icon at $(echo $sizes)"
}
# By class, not by the Russian caption: xdotool matches a caption as the
# locale reads it, and a C locale reads none of it.
game_window() { xdotool search --onlyvisible --classname '^tuko$' | head -n 1 | grep .; }
edit_window() { xdotool search --onlyvisible --classname '^tuko-edit$' | head -n 1 | grep .; }
wait_for game_window || fail "no game window; it said: $(cat "$work/game.log")"
wait_for edit_window || fail "no editor window; it said: $(cat "$work/edit.log")"
check game "$(game_window)"
check editor "$(edit_window)"
