#!/usr/bin/env bash
# The configure check of the browser page: a machine that lacks a part of
# clang's WebAssembly tool chain, of windres, which compiles the templates
# the page is made from, or of nettle, whose hashes the page's policy holds,
# builds everything else and says, when the build is configured, which
# Debian packages the page needs; asked for the page by name, the build fails
# with the same words. Each case hides one part: a program behind a stand-in
# that runs the real one, the library behind a path where there is none.
set -euo pipefail
cd "$(dirname "$0")/../.."
check_prefix="page configure test"
source tests/scripts/check.sh
source tools/build.sh
scratch=$(mktemp -d)
# (paths under it hash the same from one case to the next)
export CCACHE_BASEDIR=$scratch
trap 'rm -rf "$scratch"' EXIT
# The build's variable for each part: the real program, and the packages the
# page then needs.
declare -A real=([TESSALY_WASM_CXX]=$(command -v clang++-14)
                 [TESSALY_WINDRES]=$(command -v i686-w64-mingw32-windres))
declare -A packages=([TESSALY_WASM_CXX]="clang-14 lld-14 wasi-libc libclang-rt-14-dev-wasm32"
                     [TESSALY_WINDRES]="binutils-mingw-w64-i686 gcc-mingw-w64-i686-posix"
                     [TESSALY_NETTLE_LIBRARY]="nettle-dev")

# CASE, VARIABLE: the part hidden, as a program's stand-in's extra options,
# or the library's path.
# clang-format off
cases=(
    "no-c-library     TESSALY_WASM_CXX        --sysroot=$scratch/empty"
    "no-linker        TESSALY_WASM_CXX        -fuse-ld=$scratch/no-wasm-ld"
    "no-preprocessor  TESSALY_WINDRES         --preprocessor=$scratch/no-gcc"
    "no-nettle        TESSALY_NETTLE_LIBRARY  $scratch/empty/libnettle.so"
)
# clang-format on
# The cases build the same sources: through the tests' compiler cache, each
# after the first takes them from there.
configured() {  # DIR OPTIONS...
    local dir=$1 launcher
    shift
    compiler_launcher
    cmake -S . -B "$dir" -DBUILD_TESTING=OFF "${launcher[@]}" "$@" >"$dir.log" 2>&1
}
skips_page() {  # CASE VARIABLE HIDDEN
    local dir=$scratch/$1 value=$3
    local missing="No browser page: building it needs the Debian packages ${packages[$2]}"
    if [ -n "${real[$2]:-}" ]; then
        value=$scratch/$1-stand-in
        printf '#!/bin/sh\nexec %q %s "$@"\n' "${real[$2]}" "$3" >"$value"
        chmod +x "$value"
    fi
    configured "$dir" -D"$2=$value" || { sed 's/^/  /' "$dir.log"; return 1; }
    grep -qF -- "-- $missing" "$dir.log" || { echo "  configure did not say what it skips:"; sed 's/^/  /' "$dir.log"; return 1; }
    cmake --build "$dir" -j"$(nproc)" >"$dir.build.log" 2>&1 || { tail -n 20 "$dir.build.log"; return 1; }
    [ -x "$dir/tessaly-calc" ] || { echo "  no tessaly-calc built"; return 1; }
    if cmake --build "$dir" --target tessaly_web >"$dir.page.log" 2>&1; then
        echo "  the page target passed without a page"
        return 1
    fi
    grep -qF "tessaly: $missing" "$dir.page.log" || { echo "  the page target did not say why:"; sed 's/^/  /' "$dir.page.log"; return 1; }
}
for row in "${cases[@]}"; do
    read -r name variable hidden <<<"$row"
    check "$name" "see above" skips_page "$name" "$variable" "$hidden"
done

# The real tool chain passes the same check and says nothing.
builds_page() {
    local dir=$scratch/whole
    configured "$dir" || { sed 's/^/  /' "$dir.log"; return 1; }
    ! grep -qF "No browser page" "$dir.log" || { grep -F "No browser page" "$dir.log"; return 1; }
}
check whole "the full tool chain was refused" builds_page
finish
