#!/bin/sh
# The game's window on a desktop of two monitors of different scales (1x on
# the left, 2x on the right, as QT_SCREEN_SCALE_FACTORS="1;2" tells Qt): moved
# to the 2x monitor, the window doubles its size on screen and still shows the
# whole menu bar and board; moved back, it halves again. Xvfb keeps no RandR
# monitors, so the server is Xorg with its dummy driver, one wide screen cut
# into two monitors by xrandr.
#
# mixed_dpi.sh TUKO MUPS_MP [SHOTS_FOLDER]  (the screenshots are kept only
# where a folder is named, for a person to look at)
set -eu
game=$1
levels=$2

fail_shot=mixed_dpi_fail
# shellcheck source=tests/x11/desktop.sh
. "$(dirname "$0")/desktop.sh"
shots=${3:-$work/shots}

xorg=/usr/lib/xorg/Xorg
if [ ! -x "$xorg" ] || [ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
    echo "SKIP: no Xorg with its dummy driver (xserver-xorg-core, xserver-xorg-video-dummy)"
    exit 77
fi
# Run by root, Xorg would open the machine's console (/dev/tty0) and its
# graphics arbiter: here it runs as nobody, to whom both are closed, in a
# folder of its own. A server run by a user other than root reads a
# configuration only by a path relative to where it starts, and writes its
# log where it is told.
server="$work/server"
mkdir "$server"
as_server_user=""
if [ "$(id -u)" = 0 ]; then
    chmod 711 "$work"
    chmod 777 "$server"
    as_server_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
cat >"$server/xorg.conf" <<'CONF'
Section "Device"
    Identifier "card"
    Driver "dummy"
    VideoRam 64000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "2048x1024" 174.25 2048 2160 2376 2704 1024 1027 1037 1075
EndSection
Section "Screen"
    Identifier "screen"
    Device "card"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2048 1024
        Modes "2048x1024"
    EndSubSection
EndSection
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
CONF
mkfifo "$work/display"
# shellcheck disable=SC2086 # the command's words, or none
(cd "$server" && exec $as_server_user "$xorg" -displayfd 3 -config xorg.conf -logfile "$server/xorg.log" \
    -nolisten tcp -noreset -novtswitch -sharevts 3>"$work/display" >"$work/xorg.out" 2>&1) &
pids="$! $pids"
read -r number <"$work/display" || fail "Xorg did not start: $(tail -n 20 "$work/xorg.out")"
export DISPLAY=":$number"
private_home
mkdir -p "$work/game"
wait_for xdotool getmouselocation || fail "no X server"

output=$(xrandr | sed -n 's/^\([^ ]*\) connected.*/\1/p' | head -n 1)
[ -n "$output" ] || fail "the server has no output: $(xrandr)"
xrandr --setmonitor left 1024/270x1024/270+0+0 "$output" >/dev/null
xrandr --setmonitor right 1024/270x1024/270+1024+0 none >/dev/null
[ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] || fail "no two monitors: $(xrandr --listmonitors)"

start_openbox

cp "$levels" "$work/game/mups.mp"
(cd "$work/game" && exec env QT_QPA_PLATFORM=xcb QT_SCREEN_SCALE_FACTORS="1;2" "$game") \
    >"$work/game.log" 2>&1 &
pids="$! $pids"
# By class, not by the Russian caption: xdotool matches a caption as the
# locale reads it, and a C locale reads none of it.
game_window() { xdotool search --onlyvisible --classname '^tuko$' | head -n 1 | grep .; }
wait_for game_window || fail "no game window; it said: $(cat "$work/game.log")"
window=$(game_window)

# The window's size and place on the screen in pixels, "350x318+10+20".
geometry() {
    xwininfo -id "${1:-$window}" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { printf "%sx%s+%s+%s\n", w, h, x, y }'
}
size() { geometry "$@" | sed 's/+.*//'; }
# The opening circle grows over the window for a while: the size is read
# once the window has kept it for a second.
settled_size() {
    last=""
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
        now=$(size "$@")
        [ "$now" = "$last" ] && { echo "$now"; return; }
        last=$now
        sleep 1
    done
    echo "$last"
}
# Moves a window (by its frame) so that its top left is at x,y, and waits
# until it is there: move_to X Y [WINDOW].
move_to() {
    xdotool windowmove "${3:-$window}" "$1" "$2"
    wait_for at_x "$1" "${3:-$window}" || fail "the window did not move to $1,$2: $(geometry "${3:-$window}")"
}
at_x() {
    x=$(geometry "$2" | cut -d+ -f2)
    [ "$x" -ge "$1" ] && [ "$x" -lt $(($1 + 1024)) ]
}
# A picture of a window's area of the screen, frame left out: shoot NAME [WINDOW].
shoot() {
    g=$(geometry "${2:-$window}")
    import -window root -crop "$g" +repage "$shots/$1.png"
}

sleep 3
small=$(settled_size)
width=${small%x*}
height=${small#*x}
echo "on the 1x monitor the window is $small"
mkdir -p "$shots"
shoot one

move_to 1200 100
big=$(settled_size)
echo "on the 2x monitor the window is $big"
shoot two
[ "$big" = "$((2 * width))x$((2 * height))" ] ||
    fail "on the 2x monitor the window is $big, not twice $small"

move_to 100 100
back=$(settled_size)
echo "back on the 1x monitor the window is $back"
[ "$back" = "$small" ] || fail "back on the 1x monitor the window is $back, not $small"
shoot three

# The 2x picture halved is the 1x picture, but for the letters' and lines'
# edges: none of the window is cut off or left where the 1x one was.
convert "$shots/two.png" -resize 50% "$work/halved.png"
difference=$(compare -metric RMSE "$shots/three.png" "$work/halved.png" null: 2>&1 |
    sed -n 's/.*(\(.*\)).*/\1/p')
echo "the 2x picture halved differs from the 1x one by $difference (root mean square)"
awk "BEGIN { exit !($difference < 0.1) }" ||
    fail "on the 2x monitor the window shows other than on the 1x one"

# The about box, of one size too, on the 2x monitor.
xdotool mousemove --window "$window" 200 9 click 1
sleep 1
xdotool mousemove --window "$window" 215 30 click 1
# The game's one dialog window (its menus are windows of the class too).
about_box() {
    for id in $(xdotool search --onlyvisible --classname '^tuko$'); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG && echo "$id" && return
    done
    return 1
}
wait_for about_box || fail "no about box from the Help menu"
box=$(about_box)
box_small=$(settled_size "$box")
echo "on the 1x monitor the about box is $box_small"
move_to 1100 600 "$box"
box_big=$(settled_size "$box")
echo "on the 2x monitor the about box is $box_big"
shoot about "$box"
[ "$box_big" = "$((2 * ${box_small%x*}))x$((2 * ${box_small#*x}))" ] ||
    fail "on the 2x monitor the about box is $box_big, not twice $box_small"
