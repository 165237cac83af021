#!/bin/sh
# The level editor's list and drops on a real X server with openbox. Several
# levels of a text collection are chosen (a click, then Shift and a click)
# and dragged with the mouse below others: saved, the file holds them there
# with their titles. Then a text collection is dragged from another program
# (drag_source, standing in for a file manager) onto the window: it opens.
#
# editor_drag_and_drop.sh TUKO_EDIT DRAG_SOURCE
set -eu
edit=$1
source_program=$2

fail_shot=editor_fail
# shellcheck source=tests/x11/desktop.sh
. "$(dirname "$0")/desktop.sh"
start_desktop 1100x760

# Eight levels titled t0 to t7.
for n in 0 1 2 3 4 5 6 7; do
    [ "$n" -gt 0 ] && echo
    printf '#####\n#@$.#\n#####\nTitle: t%s\n' "$n"
done >"$work/set.xsb"
printf '#######\n#@ $ .#\n#######\nTitle: dropped\n' >"$work/other.xsb"

editor_asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:strict_string_checks=0}
ASAN_OPTIONS=$editor_asan LANG=C LC_ALL=C QT_QPA_PLATFORM=xcb "$edit" "$work/set.xsb" \
    >"$work/edit.log" 2>&1 &
pids="$! $pids"
find_window() {
    window=$(xdotool search --onlyvisible --classname tuko-edit | head -n 1)
    [ -n "$window" ]
}
wait_for find_window || fail "no editor window; it said: $(cat "$work/edit.log")"
xdotool windowactivate --sync "$window"
sleep 0.5
left=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
top=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')

# The list's rows, 38 pixels each, the first one's middle 104 pixels below
# the window's top (under the menus and the tool bar), as Qt lays them out here.
row_x=$((left + 150))
row_y() { echo $((top + 104 + 38 * $1)); }
xdotool mousemove "$row_x" "$(row_y 1)" click 1
sleep 0.2
xdotool keydown shift mousemove "$row_x" "$(row_y 2)" click 1 keyup shift
sleep 0.3
# A drag from the second chosen row to the lower half of row 6 (t6).
xdotool mousemove "$row_x" "$(row_y 2)" mousedown 1
for y in 10 25 50 90 130 150 160; do
    sleep 0.05
    xdotool mousemove "$row_x" $(($(row_y 2) + y))
done
sleep 0.3
shot editor_dragging
xdotool mouseup 1
sleep 0.5
shot editor_dropped
xdotool key --clearmodifiers ctrl+s
order() { grep '^Title:' "$work/set.xsb" | tr -d '\n'; }
expected="Title: t0Title: t3Title: t4Title: t5Title: t6Title: t1Title: t2Title: t7"
saved_in_order() { [ "$(order)" = "$expected" ]; }
wait_for saved_in_order || fail "the levels were not moved together: $(order)"
echo "t1 and t2 dragged below t6 in one move and saved"

# A file dragged from another program onto the board.
# On this display whatever platform the suite runs on (the sanitized suite's
# is offscreen), as the editor.
QT_QPA_PLATFORM=xcb "$source_program" "$work/other.xsb" >"$work/source.log" 2>&1 &
pids="$! $pids"
find_source() {
    source_window=$(xdotool search --onlyvisible --name '^drag source$' | head -n 1)
    [ -n "$source_window" ]
}
wait_for find_source || fail "no drag source window: $(cat "$work/source.log")"
sleep 0.3
sx=$(xwininfo -id "$source_window" | sed -n 's/.*Absolute upper-left X: *//p')
sy=$(xwininfo -id "$source_window" | sed -n 's/.*Absolute upper-left Y: *//p')
xdotool mousemove $((sx + 60)) $((sy + 50)) mousedown 1
target_x=$((left + 600))
target_y=$((top + 350))
for step in 1 2 3 4 5 6 7 8; do
    sleep 0.05
    xdotool mousemove $((sx + 60 + (target_x - sx - 60) * step / 8)) \
        $((sy + 50 + (target_y - sy - 50) * step / 8))
done
sleep 0.3
xdotool mouseup 1
opened() { xdotool getwindowname "$window" | grep -q '^other\.xsb'; }
wait_for opened || fail "the dropped file did not open: the window is $(xdotool getwindowname "$window")"
shot editor_opened_by_drop
echo "other.xsb dropped on the window and opened"
