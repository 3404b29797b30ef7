# The opening the checks of the installed game share, read by each with
# `.`: their arguments (BUILD-DIR APP-ID VERSION) as build, id and version,
# a temporary folder named for $folder that goes when the check ends
# ($work), and fail, which says what is wrong and counts it in $failures.
set -eu
build=$1 id=$2 version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/ossiby-$folder.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
