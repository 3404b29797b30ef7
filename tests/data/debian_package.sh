#!/bin/sh
# Builds the Debian package from the build tree into a temporary folder,
# unpacks it and checks its files, its control fields and lintian's verdict.
# usage: debian_package.sh BUILD-DIR APP-ID VERSION
folder=deb
. "$(dirname "$0")/check_opening.sh"

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"; exit 1; }
arch=$(dpkg --print-architecture)
deb="$work/ossiby_${version}_$arch.deb"
[ -f "$deb" ] || { ls "$work"; echo "FAIL: no $deb"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
r="$work/root/usr"
[ -x "$r/games/ossiby" ] || fail "usr/games/ossiby is missing or not executable"
[ ! -e "$r/bin" ] || fail "usr/bin should not be shipped: Debian keeps games in usr/games"
for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/64x64/apps/$id.png \
         share/doc/ossiby/copyright share/doc/ossiby/changelog.gz share/man/man6/ossiby.6.gz; do
    [ -s "$r/$f" ] || fail "usr/$f is missing or empty"
done

# The catalogues travel inside the program.
for text in "Spielregeln" "Règles" "Cómo jugar"; do
    grep -q "$text" "$r/games/ossiby" || fail "usr/games/ossiby does not carry the catalogue with \"$text\""
done

field() { dpkg-deb -f "$deb" "$1"; }
dpkg-deb -f "$deb"
[ "$(field Package)" = ossiby ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture), not $arch"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
for dep in 'libqt6widgets6 (>=' fonts-liberation fonts-dejavu-core; do
    field Depends | grep -q -F "$dep" || fail "Depends does not list $dep: $(field Depends)"
done
# The package installs here as it stands, and the window's icon needs Qt's
# SVG icon engine, a plug-in the program does not link: the dependency that
# brings it is met here by the package that holds the plug-in and by no other
# (Qt 6.4 kept it in libqt6svg6, later releases in a package of their own).
deps=$(field Depends)
needs() { dpkg-checkbuilddeps -I -d "$1" /dev/null 2>/dev/null; }
needs "$deps" || fail "Depends is not met on this machine: $deps"
engine=$(find /usr/lib/*/qt6/plugins/iconengines -name 'libqsvgicon.so' 2>/dev/null | head -n 1)
owner=$(dpkg-query -S "$engine" 2>/dev/null | sed 's/:.*//')
[ -n "$owner" ] || fail "no package here holds Qt's SVG icon engine ($engine)"
group=$(echo "$deps" | tr ',' '\n' | grep -E "(^|[| ])$owner( |\$|\()" | head -n 1)
if [ -z "$group" ]; then
    fail "Depends does not name $owner, which holds Qt's SVG icon engine: $deps"
else
    others=$(echo "$group" | tr '|' '\n' | grep -v -E "^ *$owner( |\$|\()" | paste -s -d '|' -)
    [ -z "$others" ] || ! needs "$others" || fail "Depends lets $others stand for $owner, which holds the icon engine: $group"
fi
field Maintainer | grep -q '@example\.org>$' || fail "Maintainer is $(field Maintainer)"
[ "$(field Description | wc -l)" -gt 2 ] || fail "the description has no long text"
# The changelog's latest entry is the package's version.
zcat "$r/share/doc/ossiby/changelog.gz" | head -n 1 | grep -q "^ossiby ($version) " ||
    fail "the changelog's latest entry is not $version"

# Warnings fail the package as errors do; the overrides, if any, say why.
status=0
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian.log" || true
[ "$status" = 0 ] || fail "lintian exited with $status"

[ "$failures" = 0 ] || exit 1
echo "Debian package: files, control fields and lintian as expected"
