#!/usr/bin/env bash
# tessaly.exe under a Wine whose display does not answer: no window can be
# made, and the exit status says so (the Debian launcher passes it on with a
# message), where it would otherwise end with 0 and no word.
# Usage: no_display_test.sh TESSALY.EXE
set -euo pipefail
exe=$1
# shellcheck source=tools/wine-env.sh
source "$(dirname "$0")/../../tools/wine-env.sh"
ensure_display
trap stop_private_display EXIT
ensure_prefix

display=:999
if [ -e /tmp/.X11-unix/X999 ]; then
    echo "$display answers here; nothing to test"
    exit 1
fi
status=0
DISPLAY=$display timeout 60 wine "$exe" >/dev/null 2>&1 || status=$?
if [ $status != 1 ]; then
    echo "$exe with DISPLAY=$display ended with exit status $status, not 1"
    exit 1
fi
