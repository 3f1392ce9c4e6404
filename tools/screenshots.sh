#!/usr/bin/env bash
# Takes the README's pictures: builds the screenshot program, runs it under
# Wine in a private Xvfb, and turns each scene's bitmap into docs/<scene>.png.
#   bash tools/screenshots.sh [scene...]     (no scene: all of them)
# TESSALY_BUILD_DIR names the Windows build to use (build/win32 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
bash tools/setup.sh
build=$(realpath -m "${TESSALY_BUILD_DIR:-build/win32}")
source tools/build.sh
configure_win32 "$build" -DBUILD_TESTING=ON  # the screenshot program shares the tests' driver
cmake --build "$build" -j"$(nproc)" --target tessaly_screenshots

shots=$build/screenshots
rm -rf "$shots"
mkdir -p "$shots" docs
# A private display: the same screen, fonts and no window manager every time.
(cd "$shots" && unset DISPLAY && "$repo/tools/wine-run.sh" "$build/tessaly_screenshots.exe" "$@")
for bitmap in "$shots"/*.bmp; do
    convert "$bitmap" -strip "docs/$(basename "$bitmap" .bmp).png"
    echo "docs/$(basename "$bitmap" .bmp).png"
done
