#!/bin/sh
# The round as a screen reader hears it on a real AT-SPI bus: a private X
# server with a window manager, a private session bus and its accessibility bus, each started here
# and ended by its process id; the listener starts and ends the game itself.
#   sh atspi_test.sh PROGRAM
set -eu
game=$1
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    for p in $pids; do wait "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT INT TERM
# Waits (up to a minute) for a file to have something in it.
await() {
    i=0
    while [ ! -s "$1" ]; do
        i=$((i + 1))
        [ $i -lt 600 ] || { echo "atspi: $2 did not start" >&2; exit 1; }
        sleep 0.1
    done
}

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids="$! $pids"
await "$tmp/display" Xvfb
export DISPLAY=":$(cat "$tmp/display")"

# A window manager gives the game's window the keyboard focus it asks for.
openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids="$! $pids"

dbus-daemon --session --nofork --print-address=3 3>"$tmp/bus" &
pids="$! $pids"
await "$tmp/bus" dbus-daemon
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$tmp/bus")
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
pids="$! $pids"

mkdir -p "$tmp/config/ossiby"
printf 'pace=1000\n' >"$tmp/config/ossiby/ossiby.ini"
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp"
# Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer without a
# terminating zero, which the strict string checks would stop the game for.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/atspi_listener.py" "$game"
