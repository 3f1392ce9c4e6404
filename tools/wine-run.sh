#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix, on the current
# display or, when there is none, on a private Xvfb. With TESSALY_WINE_OWN=1
# it runs on an Xvfb and a copy of the prefix of its own, whatever the
# display, so that its windows meet no other program's. Gives the program's
# exit code.
set -u
# shellcheck source=tools/wine-env.sh
source "$(dirname "$0")/wine-env.sh"
if [ "${TESSALY_WINE_OWN:-0}" = 1 ]; then
    own_display || exit 1
    trap stop_private_display EXIT
    own_prefix || exit 1
else
    ensure_display || exit 1
    trap stop_private_display EXIT
    ensure_prefix
fi
wine "$@"
