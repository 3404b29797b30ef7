#!/bin/sh
# The catalogues as translators hand them in, checked from the source tree.
#   check.sh SOURCE-DIR pot        po/ossiby.pot is what make pot writes now
#   check.sh SOURCE-DIR LANGUAGE   po/LANGUAGE.po passes msgfmt --check,
#                                  translates every text of the template, none fuzzy,
#                                  and keeps what its review held (review.py)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$1"
what=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ "$what" = pot ]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/ossiby-pot.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    sh po/make-pot "$work/ossiby.pot"
    # Only the date it was made may differ.
    diff -u -I '^"POT-Creation-Date: ' po/ossiby.pot "$work/ossiby.pot" ||
        fail "po/ossiby.pot is out of date with the sources: run make pot, then msgmerge the catalogues"
else
    po=po/$what.po
    stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "msgfmt --check rejects $po: $stats"
    echo "$what: $stats"
    case "$stats" in *fuzzy* | *untranslated*) fail "$po has fuzzy or untranslated entries" ;; esac
    # Every text of the template, translated (msgcmp counts fuzzy and empty ones as missing).
    msgcmp "$po" po/ossiby.pot || fail "$po lacks texts of po/ossiby.pot"
    [ -z "$(msgattrib --only-obsolete "$po")" ] || fail "$po keeps obsolete entries"
    grep -qx '"Language: '"$what"'\\n"' "$po" || fail "$po does not name its language $what"
    python3 "$here/review.py" . "$what" || fail "$po breaks what its review held (above)"
fi
[ "$failures" = 0 ] || exit 1
