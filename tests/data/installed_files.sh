#!/bin/sh
# Installs the build into a temporary DESTDIR and checks that a desktop finds
# the game there: the program, its menu entry, icon and AppStream metadata.
# usage: installed_files.sh BUILD-DIR APP-ID VERSION
set -eu
build=$1 id=$2 version=$3
root=$(mktemp -d "${TMPDIR:-/tmp}/ossiby-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$root" cmake --install "$build" --prefix /opt/ossiby >/dev/null
top="$root/opt/ossiby"
find "$top" -type f | sed "s|^$top/||" | sort

for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/64x64/apps/$id.png \
         share/doc/ossiby/copyright share/doc/ossiby/changelog.gz share/man/man6/ossiby.6.gz; do
    [ -s "$top/$f" ] || fail "$f is missing or empty"
done
[ -x "$top/bin/ossiby" ] || fail "bin/ossiby is missing or not executable"
if readelf -d "$top/bin/ossiby" | grep -q 'R.*PATH'; then fail "bin/ossiby keeps a library search path"; fi

# The PNG's header holds its width and height as big-endian words.
size=$(od -An -tu1 -j16 -N8 "$top/share/icons/hicolor/64x64/apps/$id.png" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 0 64 0 0 0 64" ] || fail "the PNG icon is not 64 x 64 (header bytes: $size)"

# The three files find one another through the id, and the window is found
# through the program's name, which Qt makes its X11 class.
entry="$top/share/applications/$id.desktop"
meta="$top/share/metainfo/$id.metainfo.xml"
grep -qx "Icon=$id" "$entry" || fail "the entry's Icon is not $id"
grep -qx "Exec=ossiby" "$entry" || fail "the entry does not start ossiby"
grep -qx "StartupWMClass=ossiby" "$entry" || fail "the entry's StartupWMClass is not ossiby"
grep -q "<id>$id</id>" "$meta" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fail "the metadata does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$meta" || fail "the metadata has no release $version"
# The manual reads without a warning from the formatter.
warnings=$(zcat "$top/share/man/man6/ossiby.6.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual page has formatting warnings: $warnings"
# AppStream's own view of the installed tree: the metadata finds its entry.
appstreamcli validate-tree --no-net "$top" || fail "appstreamcli finds fault with the installed tree"

# The catalogues are compiled into the program: the installed one, started
# in German on a private X server, names its window in German.
xvfb_pid="" game_pid=""
stop() {
    for p in $game_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
}
trap 'stop; rm -rf "$root"' EXIT
# Xvfb picks a free display itself and writes its number once it accepts
# connections; a wildcard cookie admits the game whichever number it picks.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$root/xauth"
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $cookie" |
    xauth -q -f "$root/xauth" nmerge -
: >"$root/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -auth "$root/xauth" \
    3>"$root/display" >"$root/xvfb.log" 2>&1 &
xvfb_pid=$!
i=0
while [ $i -lt 100 ] && [ -z "$(tr -dc 0-9 <"$root/display")" ] && kill -0 "$xvfb_pid" 2>/dev/null; do
    sleep 0.1
    i=$((i + 1))
done
display=:$(tr -dc 0-9 <"$root/display")
[ "$display" != : ] || { cat "$root/xvfb.log"; fail "Xvfb did not start"; }
mkdir -p "$root/config"
export XAUTHORITY="$root/xauth"
# Under the sanitizers: libxkbcommon-x11, which Qt's X11 platform loads,
# strndup()s its keymap names past their buffer's end; the strict string check
# stops there, in a system library, before the game has begun.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
env -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 XDG_CONFIG_HOME="$root/config" \
    DISPLAY="$display" "$top/bin/ossiby" >"$root/game.log" 2>&1 &
game_pid=$!
title=""
i=0
while [ $i -lt 100 ] && [ -z "$title" ]; do
    title=$(xwininfo -display "$display" -root -tree 2>/dev/null | grep -o '"Rechenspiel Nubra[^"]*"' | head -n 1) || true
    [ -n "$title" ] || sleep 0.1
    i=$((i + 1))
done
[ -n "$title" ] || { cat "$root/game.log"; fail "the installed program under LANG=de_DE.UTF-8 shows no German window"; }
echo "installed program in German: window $title"
stop

[ "$failures" = 0 ] || exit 1
echo "installed files: all present"
