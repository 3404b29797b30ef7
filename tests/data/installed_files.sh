#!/bin/sh
# Installs the build into a temporary DESTDIR and checks that a desktop finds
# the game there: the program, its menu entry, icon and AppStream metadata.
# usage: x_session.sh sh installed_files.sh BUILD-DIR APP-ID VERSION
folder=install
. "$(dirname "$0")/check_opening.sh"

DESTDIR="$work" cmake --install "$build" --prefix /opt/ossiby >/dev/null
top="$work/opt/ossiby"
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
# in German in the X session, names its window in German.
game_pid=""
stop() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
        game_pid=""
    fi
}
trap 'stop; rm -rf "$work"' EXIT
mkdir -p "$work/config"
env -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 XDG_CONFIG_HOME="$work/config" \
    "$top/bin/ossiby" >"$work/game.log" 2>&1 &
game_pid=$!
title=""
i=0
while [ $i -lt 100 ] && [ -z "$title" ]; do
    title=$(xwininfo -root -tree 2>/dev/null | grep -o '"Rechenspiel Nubra[^"]*"' | head -n 1) || true
    [ -n "$title" ] || sleep 0.1
    i=$((i + 1))
done
[ -n "$title" ] || { cat "$work/game.log"; fail "the installed program under LANG=de_DE.UTF-8 shows no German window"; }
echo "installed program in German: window $title"
stop

[ "$failures" = 0 ] || exit 1
echo "installed files: all present"
