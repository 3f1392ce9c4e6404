#!/usr/bin/env bash
# Builds tessaly.exe and runs it: under Wine on the current display, or,
# when there is none, in a private Xvfb long enough to save a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build.sh
bash tools/setup.sh run
drop_root tools/run.sh "$@"
build_win32 --target tessaly

if [ -n "${DISPLAY:-}" ]; then
    export TESSALY_WINEPREFIX=${TESSALY_WINEPREFIX:-$PWD/build/wine-desktop} TESSALY_WINE_MANAGED=1
    source tools/wine-env.sh
    ensure_prefix
    exec wine build/win32/tessaly.exe
fi

source tools/wine-env.sh
echo "tessaly: there is no display (DISPLAY is not set), so Tessaly runs in a private Xvfb."
ensure_display
trap stop_private_display EXIT
ensure_prefix
wine build/win32/tessaly.exe &
sleep 3
import -window root build/screen.png
echo "tessaly: it started; a screenshot of the screen is in build/screen.png. Ending it now."
wineserver -k
