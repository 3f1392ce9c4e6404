#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix, on the current
# display or, when there is none, on a private Xvfb. Gives the program's exit code.
set -u
# shellcheck source=tools/wine-env.sh
source "$(dirname "$0")/wine-env.sh"
ensure_display || exit 1
trap stop_private_display EXIT
ensure_prefix
wine "$@"
