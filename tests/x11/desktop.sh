# shellcheck shell=sh
# A desktop of the window tests' own, sourced by each of them: a temporary
# work folder, an Xvfb server, a home, a configuration folder and a runtime
# folder inside it, no session bus, and openbox as the window manager. Every
# process started is recorded in pids and ended when the script ends.
#
# The sourcing script sets, before it sources this file:
#   fail_shot  the name of the screenshot fail keeps (under TUKO_SHOT_DIR)
# and then calls start_desktop WIDTHxHEIGHT.

work=$(mktemp -d)
pids=""
finish() {
    # Every process this test started, by its id, newest first.
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT INT TERM

# TUKO_SHOT_DIR, when set, keeps what the screen showed. A script may have a
# shot of its own; fail keeps the whole screen still.
keep_screen() {
    if [ -n "${TUKO_SHOT_DIR:-}" ]; then import -window root "$TUKO_SHOT_DIR/$1.png" || true; fi
}
shot() { keep_screen "$1"; }
fail() {
    keep_screen "${fail_shot:-fail}"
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

# HOME and the XDG folders in the work folder, so that nothing the programs
# keep reaches the user's own; and no session bus: through one they would
# talk to the real desktop.
private_home() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# A server of the test's own: Xvfb picks a free display number and tells it.
start_xvfb() { # WIDTHxHEIGHT
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    pids="$! $pids"
    read -r number <"$work/display"
    export DISPLAY=":$number"
    wait_for xdotool getmouselocation || fail "no X server"
}

# A window mapped while the window manager is still starting may never show.
# On a loaded machine openbox may come up late: it gets a second start.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
start_openbox() {
    for _ in 1 2; do
        env -u SESSION_MANAGER openbox >"$work/openbox.log" 2>&1 &
        wm=$!
        pids="$wm $pids"
        wait_for wm_ready && return 0
        kill "$wm" 2>/dev/null || true
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

start_desktop() { # WIDTHxHEIGHT
    start_xvfb "$1"
    private_home
    start_openbox
}
