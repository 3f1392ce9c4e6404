#!/usr/bin/env bash
# Builds everything and runs every test: the unit tests natively and, cross-
# built, under Wine; natively under the sanitizers, and the fuzz targets for a
# minute each; the end-to-end tests of the real window under Wine in a
# private Xvfb, so nothing appears on the user's screen; and the packages as
# built, installed and uninstalled.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build.sh
bash tools/setup.sh test
drop_root tools/test.sh "$@"
export TESSALY_TESTING=ON

build_native
ctest --test-dir build/native --output-on-failure
# The browser page in Debian's Chromium, against the native tessaly-calc.
bash tests/web/run.sh

# The native tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then a bounded run of each fuzz target.
cmake -S . -B build/sanitize -DTESSALY_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$(nproc)"
ctest --test-dir build/sanitize --output-on-failure
bash tools/fuzz.sh 60

build_win32
unset DISPLAY
source tools/wine-env.sh
ensure_display
trap stop_private_display EXIT
ensure_prefix
ctest --test-dir build/win32 --output-on-failure

bash tests/package/package_test.sh
