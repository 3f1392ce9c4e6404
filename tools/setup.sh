#!/usr/bin/env bash
# Installs from Debian 12's packages what Tessaly needs, and nothing when it is
# all there already:
#   bash tools/setup.sh run     building and running tessaly.exe
#   bash tools/setup.sh package building the packages (tools/package.sh): their
#                               Build-Depends and the browser page's tool chain
#   bash tools/setup.sh test    run and package, and testing
#   bash tools/setup.sh bench   that, and what tools/bench.sh compares with
# Installing needs root: as a user, apt-get runs through sudo, and where there
# is no sudo (a minimal Debian has none) it says how to install as root.
set -euo pipefail

run_packages=(cmake make python3
              g++-mingw-w64-i686-posix binutils-mingw-w64-i686
              wine wine32:i386 fonts-wine xvfb imagemagick)
package_packages=(cmake make python3
                  g++-mingw-w64-i686-posix binutils-mingw-w64-i686
                  build-essential debhelper dpkg-dev nsis zip
                  clang-14 lld-14 wasi-libc libclang-rt-14-dev-wasm32 nettle-dev)
test_packages=(g++ googletest libclang-rt-14-dev
               git lintian desktop-file-utils unzip man-db
               libmpfr-dev shellcheck clang-format-14 openbox ccache chromium firefox-esr webkit2gtk-driver nodejs)
# Debian's npm for the browser tests; a Node.js from elsewhere has its own,
# and Debian's npm cannot be installed beside it.
command -v npm >/dev/null || test_packages+=(npm)
bench_packages=(units libx11-dev)

case ${1:-test} in
run) packages=("${run_packages[@]}") ;;
package) packages=("${package_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
bench) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
*) echo "usage: setup.sh run|package|test|bench" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    cat >&2 <<EOF
tessaly: these packages are missing: ${missing[*]}
Installing them needs root, and this system has no sudo (a minimal Debian has
none). Install them as root, then run this again as yourself:
    su -c "bash $(printf %q "$(realpath "$0")") ${1:-test}"
or install sudo as root (apt-get install sudo; adduser $(id -un) sudo; log in again).
EOF
    exit 1
fi

echo "tessaly: installing ${missing[*]}"
# wine32 is an i386 package: the 32-bit program runs on it.
if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
# sudo drops DEBIAN_FRONTEND from the environment; env passes it on.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
