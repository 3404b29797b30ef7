#!/bin/sh
# Runs a command in a private X session, as a desktop would show the game: its
# own X server (Xvfb, on a display it picks itself) and a real window manager
# (openbox, with its own defaults), both ended by their ids afterwards. The
# command gets DISPLAY, Qt's X11 platform and a private runtime folder.
# usage: x_session.sh COMMAND [ARG...]
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/ossiby-x.XXXXXX")
xvfb="" wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb writes the display number it chose once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
i=0
until [ -s "$work/display" ]; do
    i=$((i + 1)); [ $i -le 600 ] || { cat "$work/xvfb.log"; echo "x_session: Xvfb did not start"; exit 1; }
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1)); [ $i -le 600 ] || { cat "$work/openbox.log"; echo "x_session: openbox did not start"; exit 1; }
    sleep 0.05
done
# Under AddressSanitizer: libxkbcommon-x11, which Qt's X11 platform loads,
# reads the X server's keymap names with strndup from buffers without a
# terminating zero, within their bounds; strict string checks would stop
# there, in a system library, before the game has begun.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
# No session bus unless the command starts its own: never the desktop's of
# whoever runs the tests, and no address at all would have libdbus start a
# bus of its own (dbus-launch --autolaunch) that nothing here ends.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" "$@"
