#!/bin/sh
# Configures and builds the game from the sources with the tests switched off,
# as make run does, into a temporary folder: nothing of the test-only set may
# be looked for. GoogleTest is made unfindable, and the cache must name none
# of the tools that only the tests use.
# usage: runtime_only_build.sh SOURCE-DIR
set -eu
source=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/ossiby-runtime-build.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake -S "$source" -B "$work" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; echo "FAIL: configuring without the tests"; exit 1; }
found=$(grep -E '^(GTest|GTEST|DESKTOP_FILE_VALIDATE|APPSTREAMCLI|LINTIAN|XVFB|Qt6GuiPrivate)[A-Za-z_]*:' "$work/CMakeCache.txt" || true)
[ -z "$found" ] || { echo "FAIL: a build without the tests looked for test-only packages:"; echo "$found"; exit 1; }
cmake --build "$work" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; echo "FAIL: building without the tests"; exit 1; }
[ -x "$work/ui/ossiby" ] || { echo "FAIL: no program built"; exit 1; }
[ ! -e "$work/tests" ] || { echo "FAIL: the tests were configured all the same"; exit 1; }
echo "runtime-only build: configured and built without the test-only packages"
