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

work=$(mktemp -d)
pids=""
finish() {
    # Every process this test started, by its id, newest first.
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT INT TERM
fail() {
    # TUKO_SHOT_DIR, when set, keeps what the screen showed.
    if [ -n "${TUKO_SHOT_DIR:-}" ]; then import -window root "$TUKO_SHOT_DIR/editor_fail.png" || true; fi
    echo "FAIL: $*" >&2
    exit 1
}
# Waits up to 30 s for a command to succeed.
wait_for() {
    tries=300
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# A server of its own: Xvfb picks a free display number and tells it.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x700x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids="$! $pids"
read -r number <"$work/display"
export DISPLAY=":$number"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
wait_for xdotool getmouselocation || fail "no X server"
# A window mapped while the window manager is still starting may never show.
# On a loaded machine openbox may come up late: it gets a second start.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
for attempt in 1 2; do
    env -u SESSION_MANAGER openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    pids="$wm $pids"
    wait_for wm_ready && break
    kill "$wm" 2>/dev/null || true
    [ "$attempt" -eq 2 ] && fail "openbox did not start: $(cat "$work/openbox.log")"
done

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
