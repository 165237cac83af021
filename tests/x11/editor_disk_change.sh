#!/bin/sh
# The level editor on a real X server keeps another program's change to its
# file: started with the same file twice it opens one window; a change made
# while it is idle is offered for reloading (Alt+R reloads it); a second
# change, kept at first (Alt+K), is asked about again before Ctrl+S would
# overwrite it: Escape keeps the other program's file, Alt+O overwrites it.
# Sizes on disk tell what was written (168 bytes a level).
#
# editor_disk_change.sh TUKO_EDIT TUKO_MAP
set -eu
edit=$1
map=$2

fail_shot=editor_disk_change_fail
# shellcheck source=tests/x11/desktop.sh
. "$(dirname "$0")/desktop.sh"
start_desktop 1024x700

cat >"$work/level.txt" <<'LEVEL'
#######
#@$ . #
#######
LEVEL
"$map" import -o "$work/one.mp" "$work/level.txt" >/dev/null
cat "$work/one.mp" "$work/one.mp" >"$work/two.mp"
cp "$work/one.mp" "$work/levels.mp"
size_is() { [ "$(wc -c <"$work/levels.mp")" -eq "$1" ]; }

editor_asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:strict_string_checks=0}
ASAN_OPTIONS=$editor_asan LANG=C LC_ALL=C QT_QPA_PLATFORM=xcb "$edit" "$work/levels.mp" \
    "$work/./levels.mp" >"$work/edit.log" 2>&1 &
pids="$! $pids"
editor_windows() { xdotool search --onlyvisible --name 'levels\.mp' 2>/dev/null | wc -l; }
find_window() {
    window=$(xdotool search --onlyvisible --name '^levels\.mp' | head -n 1)
    [ -n "$window" ]
}
wait_for find_window || fail "no editor window; it said: $(cat "$work/edit.log")"
sleep 1
[ "$(editor_windows)" -eq 1 ] || fail "the file named twice opened $(editor_windows) windows"
echo "one window for the file named twice"

question_up() { xdotool search --onlyvisible --name '^File Changed on Disk$' >/dev/null; }
question_gone() { ! question_up; }
# Another program saves the file as editors do: a new file renamed over it.
cp "$work/two.mp" "$work/levels.new" && mv "$work/levels.new" "$work/levels.mp"
wait_for question_up || fail "no offer to reload the file changed while idle"
shot editor_reload_offer
xdotool key --clearmodifiers alt+r
wait_for question_gone || fail "the offer stayed up after Alt+R"
# Reloaded: a level duplicated and a save make three.
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers ctrl+d
xdotool key --clearmodifiers ctrl+s
wait_for size_is 504 || fail "after reloading, a level added and saved: $(wc -c <"$work/levels.mp") bytes, not 504"
echo "the change seen while idle was reloaded"

# Written in place this time; kept at first.
cat "$work/one.mp" >"$work/levels.mp"
wait_for question_up || fail "no offer to reload the second change"
xdotool key --clearmodifiers alt+k
wait_for question_gone || fail "the offer stayed up after Alt+K"
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers ctrl+d
xdotool key --clearmodifiers ctrl+s
wait_for question_up || fail "Ctrl+S over the changed file asked nothing"
shot editor_save_question
size_is 168 || fail "the file changed before the answer"
xdotool key --clearmodifiers Escape
wait_for question_gone || fail "the question stayed up after Escape"
sleep 0.5
size_is 168 || fail "Escape let the save overwrite the other program's file"
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers ctrl+s
wait_for question_up || fail "the second Ctrl+S asked nothing"
xdotool key --clearmodifiers alt+o
wait_for size_is 672 || fail "Alt+O did not overwrite: $(wc -c <"$work/levels.mp") bytes, not 672"
echo "the save over the changed file asked; Escape kept it, Alt+O overwrote it"
