#!/usr/bin/env bash
# Takes the README's pictures: builds the screenshot program, runs it under
# Wine in a private Xvfb with a window manager, so that the window has the
# frame and focus a desktop gives it, and turns each scene's bitmap into
# docs/<scene>.png.
#   bash tools/screenshots.sh [scene...]     (no scene: all of them)
# TESSALY_BUILD_DIR names the Windows build to use (build/win32 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh test
build=$(realpath -m "${TESSALY_BUILD_DIR:-build/win32}")
source tools/build.sh
configure_win32 "$build" -DBUILD_TESTING=ON  # the screenshot program shares the tests' driver
cmake --build "$build" -j"$(nproc)" --target tessaly_screenshots

shots=$build/screenshots
rm -rf "$shots"
mkdir -p "$shots" docs
# The same screen, fonts and window manager every time; the windows managed,
# as on a desktop, in a prefix of their own.
unset DISPLAY
export TESSALY_WINEPREFIX=$PWD/build/wine-desktop TESSALY_WINE_MANAGED=1
source tools/wine-env.sh
ensure_display
trap stop_private_display EXIT
start_window_manager
ensure_prefix
(cd "$shots" && wine "$build/tessaly_screenshots.exe" "$@")
for bitmap in "$shots"/*.bmp; do
    convert "$bitmap" -strip "docs/$(basename "$bitmap" .bmp).png"
    echo "docs/$(basename "$bitmap" .bmp).png"
done
