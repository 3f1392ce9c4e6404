#!/usr/bin/env bash
# Builds everything and runs every test: the unit tests natively and, cross-
# built, under Wine; the end-to-end tests of the real window under Wine in a
# private Xvfb, so nothing appears on the user's screen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
source tools/build.sh

build_native
ctest --test-dir build/native --output-on-failure

build_win32
unset DISPLAY
source tools/wine-env.sh
ensure_display
trap stop_private_display EXIT
ensure_prefix
ctest --test-dir build/win32 --output-on-failure
