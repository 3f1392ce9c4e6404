#!/usr/bin/env bash
# The browser tests: the built page (cmake --build build/native) in Debian's
# Chromium (playwright-core), Firefox ESR (puppeteer-core over WebDriver BiDi)
# and WebKitGTK (selenium-webdriver and WebKitWebDriver, on an X display),
# the engines side by side, each line of output headed by its engine; with
# node's own test runner and the npm packages of the pinned lockfile.
# Nothing downloads a browser.
#   bash tests/web/run.sh                 all the browser tests
#   bash tests/web/run.sh FILE.test.mjs   one of them
#   bash tests/web/run.sh screenshot      docs/browser.png
#   bash tests/web/run.sh bench [RUNS]    the figures of BENCHMARKS.md, on two cores
# TESSALY_ENGINES names the engines (chromium firefox webkit), TESSALY_BUILD
# another build folder; TESSALY_CHROMIUM, TESSALY_FIREFOX and
# TESSALY_WEBKIT_DRIVER other browsers.
set -euo pipefail
cd "$(dirname "$0")"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
npm ci --no-audit --no-fund --loglevel=error
case ${1:-} in
screenshot) exec node screenshot.mjs ;;
bench) shift; exec taskset -c 6,7 node bench.mjs "$@" ;;
esac

# The suites every engine runs, each part that needs Chromium skipped
# elsewhere with its reason; the others drive Chromium's DevTools,
# playwright's locators or an app's profile, and run in Chromium alone.
every_engine=(access.test.mjs colours.test.mjs engines.test.mjs page.test.mjs readers.test.mjs same_digits.test.mjs
    phone.test.mjs spacing.test.mjs)
# The longest suite runs beside the other suites of its engine, and fills
# their waits (a profile written, a worker installed) with its work.
longest=touch_digits.test.mjs
read -r -a engines <<<"${TESSALY_ENGINES:-chromium firefox webkit}"
if [ $# -gt 0 ]; then files=("$@"); else files=(./*.test.mjs); fi

if [[ " ${engines[*]} " == *" webkit "* ]]; then
    # shellcheck source=tools/wine-env.sh
    source ../../tools/wine-env.sh
    ensure_display
    trap '[ -z "$private_xvfb" ] || kill "$private_xvfb"' EXIT
fi

status=$(mktemp -d)
runs=()
for engine in "${engines[@]}"; do
    run=()
    beside=()
    for file in "${files[@]}"; do
        if [ "$engine" = chromium ] && [ "${file##*/}" = "$longest" ]; then
            beside+=("$file")
        elif [ "$engine" = chromium ] || [[ " ${every_engine[*]} " == *" ${file##*/} "* ]]; then
            run+=("$file")
        else
            echo "[$engine] ${file##*/}: not run in $engine: Chromium alone runs it"
        fi
    done
    [ $((${#run[@]} + ${#beside[@]})) -gt 0 ] || continue
    # WebKit's windows on the one display take the keys from one another:
    # its files take their turns.
    if [ "$engine" = webkit ]; then together=(); else together=("${run[@]}"); run=(); fi
    (
        status_file=$status/failed
        if [ ${#beside[@]} -gt 0 ]; then
            TESSALY_ENGINE=$engine node --test "${beside[@]}" 2>&1 || echo "$engine" >>"$status_file"
        fi &
        [ ${#together[@]} -eq 0 ] || TESSALY_ENGINE=$engine node --test "${together[@]}" 2>&1 ||
            echo "$engine" >>"$status_file"
        for file in "${run[@]}"; do
            TESSALY_ENGINE=$engine node --test "$file" 2>&1 || echo "$engine" >>"$status_file"
        done
        wait
    ) | sed -u "s/^/[$engine] /" &
    runs+=($!)
done
wait "${runs[@]}"
if [ -s "$status/failed" ]; then
    echo "browser tests failed in: $(tr '\n' ' ' <"$status/failed")" >&2
    rm -r "$status"
    exit 1
fi
rm -r "$status"
