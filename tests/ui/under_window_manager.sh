#!/bin/sh
# Runs a command on a private X server (Xvfb) with a real window manager
# (openbox), as a desktop would frame the game, then ends both by their ids.
# usage: under_window_manager.sh COMMAND [ARG...]
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/ossiby-wm.XXXXXX")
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
    i=$((i + 1)); [ $i -le 200 ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
# openbox's own defaults, whatever the person running the tests has configured.
XDG_CONFIG_HOME="$work/config" openbox >"$work/openbox.log" 2>&1 &
wm=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1)); [ $i -le 200 ] || { cat "$work/openbox.log"; echo "openbox did not start"; exit 1; }
    sleep 0.05
done
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" "$@"
