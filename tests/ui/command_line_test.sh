#!/bin/sh
# The command line as a process: --help and --version print to standard
# output and exit 0, with a display and without; anything else exits 2 with
# one line of error and the usage on standard error, and opens no window.
# Usage: sh command_line_test.sh PROGRAM
set -u
program=$1
out=$(mktemp -d "${TMPDIR:-/tmp}/ossiby-cli.XXXXXX")
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run NAME EXPECTED_STATUS ENVIRONMENT... -- ARGS...: a bounded run, so a
# window that opened (and would wait for a player) fails the test.
run() {
    name=$1 expected=$2
    shift 2
    envs=""
    while [ "$1" != -- ]; do envs="$envs $1"; shift; done
    shift
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $envs timeout 20 "$program" "$@" >"$out/$name.out" 2>"$out/$name.err"
    status=$?
    [ "$status" = "$expected" ] || fail "$name: exit status $status, wanted $expected"
}

for display in none offscreen; do
    envs=
    [ $display = offscreen ] && envs=QT_QPA_PLATFORM=offscreen
    run help-$display 0 $envs HOME=/home/child XDG_CONFIG_HOME=/etc/child XDG_DATA_HOME= -- --help
    head -1 "$out/help-$display.out" | grep -qx 'Usage: ossiby \[--progress | --settings | --help | --version\]' || fail "help-$display: no usage line"
    grep -q '^Settings are read from /etc/child/ossiby/ossiby.ini$' "$out/help-$display.out" || fail "help-$display: settings file not named"
    grep -q 'kept in /home/child/.local/share/ossiby/progress.csv' "$out/help-$display.out" || fail "help-$display: progress file not named"
    # Each setting with its allowed values and default, its help beneath.
    grep -qx '  pace=1\.\.2147483647 (default 3000)' "$out/help-$display.out" || fail "help-$display: pace not listed"
    grep -A1 '^  keepProgress=0|1 (default 0)$' "$out/help-$display.out" | grep -q '^      Keeps a record' || fail "help-$display: keepProgress not listed with its help"
    grep -qx '        7  Numbers 100 to 999, added and taken away' "$out/help-$display.out" || fail "help-$display: the kinds of problem not listed"
    [ -s "$out/help-$display.err" ] && fail "help-$display: wrote to standard error"

    run version-$display 0 $envs -- --version
    head -1 "$out/version-$display.out" | grep -qx 'ossiby [0-9][0-9.]*' || fail "version-$display: $(head -1 "$out/version-$display.out")"
    [ -s "$out/version-$display.err" ] && fail "version-$display: wrote to standard error"

    for wrong in --bogus -x play --progress=1 --settings=1; do
        run wrong-$display 2 $envs -- "$wrong"
        [ -s "$out/wrong-$display.out" ] && fail "wrong $wrong ($display): wrote to standard output"
        [ "$(wc -l <"$out/wrong-$display.err")" = 2 ] || fail "wrong $wrong ($display): $(cat "$out/wrong-$display.err")"
        head -1 "$out/wrong-$display.err" | grep -qxF "ossiby: unknown option '$wrong'" || fail "wrong $wrong ($display): $(head -1 "$out/wrong-$display.err")"
        sed -n 2p "$out/wrong-$display.err" | grep -q '^Usage: ossiby ' || fail "wrong $wrong ($display): no usage line"
    done
done
# The windows a parent opens without playing need a display, and say so.
for option in --progress --settings; do
    run no-display 1 HOME=/nonexistent -- "$option"
    grep -q '^ossiby: no display' "$out/no-display.err" || fail "$option without a display: $(cat "$out/no-display.err")"
done
# A wrong option among right ones is still wrong.
run mixed 2 -- --help --bogus

[ $failures = 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
