#!/usr/bin/env bash
# The browser tests: the built page (cmake --build build/native) in Debian's
# Chromium, driven by playwright-core from the pinned lockfile, with node's
# own test runner. Nothing downloads a browser.
#   bash tests/web/run.sh                 all the browser tests
#   bash tests/web/run.sh FILE.test.mjs   one of them
#   bash tests/web/run.sh screenshot      docs/browser.png
#   bash tests/web/run.sh bench [RUNS]    the figures of BENCHMARKS.md, on two cores
# TESSALY_BUILD names another build folder, TESSALY_CHROMIUM another browser.
set -euo pipefail
cd "$(dirname "$0")"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
npm ci --no-audit --no-fund --loglevel=error
case ${1:-} in
screenshot) node screenshot.mjs ;;
bench) shift; taskset -c 6,7 node bench.mjs "$@" ;;
'') node --test ./*.test.mjs ;;
*) node --test "$@" ;;
esac
