#!/bin/sh
# The round as a screen reader hears it on a real AT-SPI bus: in a private X
# session (x_session.sh), a private session bus and its accessibility bus, each
# started here and ended by its process id; the listener starts and ends the
# game itself.
#   sh x_session.sh sh atspi_test.sh PROGRAM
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
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/atspi_listener.py" "$game"
# Read aloud with no speech service: one box says so, and the screen reader
# hears the round as it does without the voice.
printf 'pace=1000\nreadAloud=1\n' >"$tmp/config/ossiby/ossiby.ini"
SPEECHD_ADDRESS="unix_socket:$tmp/no-speech-service.sock" ATSPI_EXPECT_BOX="The terms cannot be read aloud" \
    /usr/bin/python3 "$here/atspi_listener.py" "$game"
