#!/usr/bin/env bash
# The scripts' check of build/'s owner (tools/build.sh) against small fixture
# trees. It looks at owners, not write bits, at every depth: a read-only file
# of the user's own, as Wine leaves, passes; anything of another user is
# refused by name, a file deep inside too, since the build rewrites files in
# place and would fail on it halfway. Making another user's files needs root;
# as an ordinary user those cases are skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/build.sh
check_prefix="build-owner test"
source tests/scripts/check.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
me=$(id -u)
other=nobody

# A tree like a real build/, each case changing one thing in it.
fixture() {
    local tree=$scratch/$1
    mkdir -p "$tree/build/win32/tests" "$tree/build/wine/drive_c" "$tree/build/native"
    touch "$tree/build/win32/tests/driver.cpp.obj" "$tree/build/wine/wineserver" "$tree/build/native/CMakeCache.txt"
    echo "$tree"
}

# CASE: sets up the tree in $1; EXPECTED: empty to pass, or the path (from the
# tree's top) that the refusal must name.
# clang-format off
cases=(
    # case                expected                           needs root
    "own-read-only-file   -                                  no"
    "own-read-only-folder -                                  no"
    "no-build             -                                  no"
    "other-build          build                              yes"
    "other-folder         build/win32                        yes"
    "other-file-deep      build/win32/tests/driver.cpp.obj   yes"
)
# clang-format on
prepare() {
    case $1 in
    own-read-only-file) chmod 0400 "$2/build/wine/wineserver" ;;
    own-read-only-folder) chmod 0555 "$2/build/wine/drive_c" ;;
    no-build) rm -rf "$2/build" ;;
    other-build) chown "$other" "$2/build" ;;
    other-folder) chown "$other" "$2/build/win32" ;;
    other-file-deep) chown "$other" "$2/build/win32/tests/driver.cpp.obj" ;;
    esac
}
outcome() {  # CASE EXPECTED
    local tree status=0
    tree=$(fixture "$1")
    prepare "$1" "$tree"
    (cd "$tree" && check_build_owner build "$me") 2>"$tree.err" || status=$?
    if [ "$2" = - ]; then
        [ $status = 0 ] || { sed 's/^/  /' "$tree.err"; return 1; }
    else
        [ $status != 0 ] || { echo "  passed a tree with $2 of $other's"; return 1; }
        grep -qF "$2 belongs to $other, not to you" "$tree.err" ||
            { echo "  the message does not name $2 and its owner:"; sed 's/^/  /' "$tree.err"; return 1; }
    fi
}
for row in "${cases[@]}"; do
    read -r name expected needs_root <<<"$row"
    if [ "$needs_root" = yes ] && [ "$me" != 0 ]; then
        echo "$check_prefix $name: skipped (making another user's files needs root)"
        continue
    fi
    check "$name" "the check's verdict is wrong" outcome "$name" "$expected"
done
finish
