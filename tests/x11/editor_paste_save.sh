#!/bin/sh
# The level editor on a real X server: start tuko-edit FILE, paste a text
# level through the X clipboard (xclip), save with Ctrl+S, then check with
# tuko-map that the file holds the level and that its solution replays to the end.
# Then Save As over an existing keep.mp, typed as "keep": the editor asks, No
# keeps the file, Yes replaces it.
#
# editor_paste_save.sh TUKO_EDIT TUKO_MAP
set -eu
edit=$1
map=$2

fail_shot=editor_fail
# shellcheck source=tests/x11/desktop.sh
. "$(dirname "$0")/desktop.sh"
start_desktop 1024x700

# The file: one level. The text pasted: another, which fills the whole board.
cat >"$work/first.txt" <<'LEVEL'
#######
#@$ . #
#######
LEVEL
"$map" import -o "$work/levels.mp" "$work/first.txt" >/dev/null
cat >"$work/pasted.txt" <<'LEVEL'
#########
#   #   #
# $ # . #
#@$   . #
#   #   #
#   #   #
#   #   #
#########
LEVEL

# Under AddressSanitizer: libxkbcommon-x11 (Qt's keyboard set-up on X) hands
# strndup a name that is not NUL-terminated, which the strict string checks
# report; that is the library's, so the editor runs without those checks.
editor_asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:strict_string_checks=0}
ASAN_OPTIONS=$editor_asan LANG=C LC_ALL=C QT_QPA_PLATFORM=xcb "$edit" "$work/levels.mp" \
    >"$work/edit.log" 2>&1 &
pids="$! $pids"
find_window() {
    window=$(xdotool search --onlyvisible --classname tuko-edit | head -n 1)
    [ -n "$window" ]
}
wait_for find_window || fail "no editor window; it said: $(cat "$work/edit.log")"

# The real clipboard: xclip serves the text while it runs in the foreground.
xclip -selection clipboard -quiet -in "$work/pasted.txt" >/dev/null 2>&1 &
pids="$! $pids"
clipboard_set() { xclip -selection clipboard -out | grep -qF '#@$'; }
wait_for clipboard_set || fail "clipboard not set"

xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers ctrl+v
sleep 0.5
xdotool key --clearmodifiers ctrl+s
size_is_two_levels() { [ "$(wc -c <"$work/levels.mp")" -eq 336 ]; }
wait_for size_is_two_levels || fail "the saved file does not hold two levels: $(wc -c <"$work/levels.mp") bytes"

# The level, as tuko-map reads it back.
"$map" export "$work/levels.mp" 2 | grep -v '^;' >"$work/exported.txt"
diff "$work/pasted.txt" "$work/exported.txt" || fail "level 2 is not the pasted level"
"$map" solve "$work/levels.mp" 2 >"$work/solution.txt" || fail "level 2 not solved"
moves=$(head -n 1 "$work/solution.txt")
"$map" play "$work/levels.mp" 2 "$moves" >"$work/play.txt" || fail "the solution $moves does not complete level 2"
grep -q '^completed at move' "$work/play.txt" || fail "no completion in: $(cat "$work/play.txt")"
# Level 1 is still the file's first level.
"$map" export "$work/levels.mp" 1 | grep -q '#@\$ \. #' || fail "level 1 changed"
echo "pasted, saved and replayed: $moves"

# Save As, typed without the suffix, over a file that exists.
"$map" import -o "$work/keep.mp" "$work/first.txt" >/dev/null
cp "$work/keep.mp" "$work/keep.before"
dialog_up() { xdotool search --onlyvisible --name '^Save Map File$' >/dev/null; }
question_up() { xdotool search --onlyvisible --name '^Replace File\?$' >/dev/null; }
save_as_keep() {
    xdotool windowactivate --sync "$window"
    xdotool key --clearmodifiers ctrl+shift+s
    wait_for dialog_up || fail "no Save As dialog"
    sleep 0.3
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$work/keep"
    xdotool key --clearmodifiers Return
    wait_for question_up || fail "no question before replacing keep.mp"
    cmp -s "$work/keep.mp" "$work/keep.before" || fail "keep.mp changed before the answer"
}
save_as_keep
xdotool key --clearmodifiers Escape  # No
wait_for dialog_up || fail "the Save As dialog did not come back after No"
xdotool key --clearmodifiers Escape
dialog_gone() { ! dialog_up && ! question_up; }
wait_for dialog_gone || fail "the dialogs stayed up"
cmp -s "$work/keep.mp" "$work/keep.before" || fail "keep.mp was replaced although the answer was No"
save_as_keep
xdotool key --clearmodifiers alt+y
keep_replaced() { [ "$(wc -c <"$work/keep.mp")" -eq 336 ]; }
wait_for keep_replaced || fail "keep.mp was not replaced after Yes: $(wc -c <"$work/keep.mp") bytes"
[ ! -e "$work/keep" ] || fail "a file named keep without its suffix was made"
echo "Save As over keep.mp asked, kept it on No and replaced it on Yes"
