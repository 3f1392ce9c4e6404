#!/usr/bin/env bash
# Installs what building, running and testing Tessaly need on Debian 12, and
# nothing when it is all there already. Installing needs root or sudo.
set -euo pipefail

packages=(cmake make g++ googletest python3
          g++-mingw-w64-i686-posix binutils-mingw-w64-i686
          wine wine32:i386 fonts-wine xvfb imagemagick
          clang-14 libclang-rt-14-dev libmpfr-dev)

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
    echo "tessaly: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
fi

echo "tessaly: installing ${missing[*]}"
# wine32 is an i386 package: the 32-bit program runs on it.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
