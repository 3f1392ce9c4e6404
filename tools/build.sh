# shellcheck shell=bash
# Sourced: configures and builds the native and the 32-bit Windows builds.
build_native() {
    local testing
    testing=$(testing_option build/native)
    local launcher=()
    compiler_launcher
    cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release ${testing:+"$testing"} "${launcher[@]}" >/dev/null
    cmake --build build/native -j"$(nproc)"
}

build_win32() {  # [cmake --build options...]
    local testing
    testing=$(testing_option build/win32)
    local launcher=()
    compiler_launcher
    configure_win32 build/win32 ${testing:+"$testing"} "${launcher[@]}"
    cmake --build build/win32 -j"$(nproc)" "$@"
}

# TESSALY_TESTING=ON (tools/test.sh) builds the tests too. A new build folder
# starts without them, so that building and running need no GoogleTest; one
# that has them keeps them.
testing_option() {
    if [ "${TESSALY_TESTING:-OFF}" = ON ]; then
        echo -DBUILD_TESTING=ON
    elif [ ! -f "$1/CMakeCache.txt" ]; then
        echo -DBUILD_TESTING=OFF
    fi
}

# The tests' builds (TESSALY_TESTING=ON) compile through Debian's ccache when
# it is there, into a cache in build/: the nine-page and the sanitizer builds
# then compile again only what their options change, and a second run only
# what was edited.
# Sets the caller's array launcher to the options that say so.
compiler_launcher() {
    launcher=()
    [ "${TESSALY_TESTING:-OFF}" = ON ] && command -v ccache >/dev/null || return 0
    local command="env;CCACHE_DIR=$PWD/build/ccache;ccache"
    launcher=("-DCMAKE_C_COMPILER_LAUNCHER=$command" "-DCMAKE_CXX_COMPILER_LAUNCHER=$command")
}

# A toolchain file counts only when a build folder is first configured;
# given again, CMake warns that it was not used.
configure_win32() {
    local dir=$1 toolchain=()
    shift
    [ -f "$dir/CMakeCache.txt" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=tools/mingw-i686.cmake)
    cmake -S . -B "$dir" "${toolchain[@]}" "$@" >/dev/null
}

# "1.1.0", from the program's version header.
tessaly_version() {
    awk '$1 == "#define" && $2 ~ /^TESSALY_VERSION_(MAJOR|MINOR|PATCH)$/ { print $3 }' res/version.h | paste -sd.
}

# Run as root in a tree that belongs to a user (sudo bash tools/run.sh), the
# packages are installed as root and the rest runs as that user, so that build/
# stays theirs. Call with the script's path from the top of the tree and its
# arguments; as a user, it checks that build/ is the user's own.
drop_root() {
    if [ "$(id -u)" -eq 0 ]; then
        local owner
        owner=$(stat -c %U .)
        if [ "$owner" != root ] && [ "$owner" != UNKNOWN ]; then
            # sudo leaves HOME at root's; Wine and X look there.
            exec runuser -u "$owner" -- env HOME="$(getent passwd "$owner" | cut -d: -f6)" bash "$@"
        fi
    else
        check_build_owner build "$(id -u)" || exit 1
    fi
}

# Refuses a build folder with anything in it, at any depth, that another user
# owns (root's, from a run as root in the user's tree): the build rewrites
# files in place and would fail halfway. Asks by owner, not by write bits:
# Wine leaves read-only files of the user's own.
check_build_owner() {  # DIR UID
    [ -e "$1" ] || return 0
    local found owner path
    found=$(find "$1" ! -user "$2" -printf '%u %p\n' -quit 2>/dev/null)
    [ -z "$found" ] && return 0
    owner=${found%% *}
    path=${found#* }
    echo "tessaly: $path belongs to $owner, not to you ($(id -un "$2" 2>/dev/null || echo "$2")), left by an earlier run as $owner; remove it as root (sudo rm -rf $1, or su -c 'rm -rf $1') and run again" >&2
    return 1
}
