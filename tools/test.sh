#!/usr/bin/env bash
# Builds everything and runs every test, stage by stage: the scripts checked;
# the unit tests natively and, cross-built, under Wine; natively under the
# sanitizers, and the fuzz targets for a minute each; the end-to-end tests of
# the real window under Wine in a private Xvfb, so nothing appears on the
# user's screen; the packages as built, installed and uninstalled; and the
# scripts run as an ordinary user. A failed stage does not stop the others
# (only those that need it); the last line sums up what passed and failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build.sh
bash tools/setup.sh test
drop_root tools/test.sh "$@"
export TESSALY_TESTING=ON
source tools/wine-env.sh

passed=() failed=() skipped=()
# stage [--after STAGE]... NAME COMMAND...: runs one step in a subshell with
# errexit on, and records it for the summary; it is skipped when a stage it
# comes after did not pass.
stage() {
    local after=() name status start=$SECONDS
    while [ "$1" = --after ]; do
        after+=("$2")
        shift 2
    done
    name=$1
    shift
    ready "$name" "${after[@]}" || return 0
    echo "tessaly: stage $name"
    set +e
    (set -e; "$@") 2>&1 | relay "$name" "$start"
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -eq 0 ]; then
        passed+=("$name")
        echo "tessaly: stage $name passed in $((SECONDS - start)) s"
    else
        failed+=("$name")
        echo "tessaly: stage $name FAILED (exit status $status) after $((SECONDS - start)) s"
    fi
}
# ready NAME STAGE...: whether the stages NAME comes after all passed; if
# not, NAME is recorded as skipped.
ready() {
    local name=$1 needed
    shift
    for needed in "$@"; do
        if ! contains "$needed" "${passed[@]}"; then
            echo "tessaly: stage $name skipped: $needed did not pass"
            skipped+=("$name")
            return 1
        fi
    done
}
# background_stage [--after STAGE]... [--idle] NAME COMMAND...: starts a
# stage beside the stages after it, at the lowest priority with --idle, so
# that it takes mostly the time they leave (a browser, in a session of its
# own, is another matter: the kernel shares the cores between sessions
# first); its lines come between theirs, each headed by its name.
# finish_background_stage NAME waits for it and records it; a stage that
# needs it comes after that.
declare -A background_pids=()
background_results=$(mktemp -d)
background_stage() {
    local after=() idle=false name start=$SECONDS
    while [ "$1" = --after ]; do
        after+=("$2")
        shift 2
    done
    [ "$1" != --idle ] || { idle=true; shift; }
    name=$1
    shift
    ready "$name" "${after[@]}" || return 0
    echo "tessaly: stage $name, beside the stages after it"
    (
        set +e
        ! $idle || renice -n 19 -p "$BASHPID" >/dev/null
        (set -e; "$@") 2>&1 | relay "$name" "$start" | sed -u "s/^/[$name] /"
        echo "${PIPESTATUS[0]} $((SECONDS - start))" >"$background_results/$name"
    ) &
    background_pids[$name]=$!
}
finish_background_stage() {  # NAME
    local name=$1 status seconds
    [ -n "${background_pids[$name]:-}" ] || return 0
    wait "${background_pids[$name]}" || true
    read -r status seconds <"$background_results/$name" || status=1 seconds='?'
    if [ "$status" -eq 0 ]; then
        passed+=("$name")
        echo "tessaly: stage $name passed in $seconds s"
    else
        failed+=("$name")
        echo "tessaly: stage $name FAILED (exit status $status) after $seconds s"
    fi
}
# Passes a stage's output on line by line, and within 30 s of its last line
# says that the stage still runs, so that nobody waits without a word. A
# line comes out whole, or not yet.
relay() {  # NAME START
    local line='' part last=$SECONDS
    while true; do
        if IFS= read -r -t 1 part; then
            printf '%s\n' "$line$part"
            line='' last=$SECONDS
        elif [ $? -gt 128 ]; then
            line+=$part
            if [ $((SECONDS - last)) -ge 29 ]; then
                echo "tessaly: stage $1 still running, $((SECONDS - $2)) s so far"
                last=$SECONDS
            fi
        else
            [ -z "$line$part" ] || printf '%s\n' "$line$part"
            return 0
        fi
    done
}
contains() {  # WORD LIST...
    local word=$1 item
    shift
    for item in "$@"; do [ "$item" = "$word" ] && return 0; done
    return 1
}
listed() {  # LIST...: "a, b, c", or "none"
    [ $# -gt 0 ] || { echo none; return; }
    local text
    text=$(printf '%s, ' "$@")
    echo "${text%, }"
}
summary() {
    local line
    line="tessaly: tests $([ ${#failed[@]} -eq 0 ] && echo passed || echo FAILED)"
    line+=" in $((SECONDS / 60)) min $((SECONDS % 60)) s; passed: $(listed "${passed[@]}")"
    line+="; failed: $(listed "${failed[@]}")"
    [ ${#skipped[@]} -eq 0 ] || line+="; skipped: $(listed "${skipped[@]}")"
    echo "$line"
}
on_exit() {
    stop_private_display
    rm -rf "$background_results"
    summary
}
trap on_exit EXIT

shell_scripts() {
    git ls-files -z --cached --others --exclude-standard '*.sh' .ci/run debian/bin/tessaly |
        xargs -0 shellcheck -x
}
stage shellcheck shell_scripts
stage "C++ format" bash tools/check-format.sh
stage "build owner check" bash tests/scripts/build_owner_test.sh
stage "launcher tests" bash tests/package/launcher_test.sh
stage "page configure check" bash tests/scripts/page_configure_test.sh
stage "half-added unit check" bash tests/scripts/half_added_unit_test.sh

stage "native build" build_native
stage --after "native build" "native tests" ctest --test-dir build/native -j"$(nproc)" --output-on-failure
# The browser page in Chromium, Firefox and WebKit, against the native
# tessaly-calc.
stage --after "native build" "browser tests" bash tests/web/run.sh

# A ninth page, the tests' own (tests/fixture), in build folders of its own:
# the native tests and the browser page take it up, and tessaly.exe with it
# stays within 32 KiB.
nine_page_build() {
    local launcher fixture=(-DBUILD_TESTING=ON -DTESSALY_FIXTURE_PAGE=ON)
    compiler_launcher
    fixture+=("${launcher[@]}")
    cmake -S . -B build/fixture "${fixture[@]}" >/dev/null
    cmake --build build/fixture -j"$(nproc)"
    ctest --test-dir build/fixture -j"$(nproc)" --output-on-failure
    # A page costs the browser page about 4 KB: 70 KiB holds the product's.
    # The engines differ on the product's page already: Chromium shows the
    # ninth page taken up.
    TESSALY_BUILD=$PWD/build/fixture TESSALY_PAGE_SIZE_LIMIT=$((78 * 1024)) TESSALY_ENGINES=chromium \
        bash tests/web/run.sh
    configure_win32 build/fixture-win32 "${fixture[@]}"
    cmake --build build/fixture-win32 -j"$(nproc)" --target tessaly
    ctest --test-dir build/fixture-win32 -R '^size$' --output-on-failure
}
stage "nine-page build" nine_page_build

# The native tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitized() {
    local launcher
    compiler_launcher
    cmake -S . -B build/sanitize -DTESSALY_SANITIZE=ON "${launcher[@]}" >/dev/null
    cmake --build build/sanitize -j"$(nproc)"
    ctest --test-dir build/sanitize -j"$(nproc)" --output-on-failure
}
stage "sanitizer tests" sanitized

stage "Windows build" build_win32
# The fuzz targets run for their minute beside the stages under Wine, which
# leave the cores idle a good part of the time.
background_stage --idle fuzzing bash tools/fuzz.sh 60
unset DISPLAY
ensure_display
# The end-to-end shards print each test as it ends, beside the other tests'
# ctest lines: every line is written whole (sed -u passes on only whole
# lines, each in one write), so they interleave but never garble.
windows_tests() {
    ensure_prefix
    local status=0
    ctest --test-dir build/win32 -j"$(nproc)" --output-on-failure -E '^e2e$' | sed -u 's/^/win32: /' &
    local others=$!
    bash tests/e2e/shards.sh build/win32/tessaly_e2e_tests.exe || status=1
    wait "$others" || status=1
    return $status
}
# The packages' tests under Wine have a prefix and a display of their own.
background_stage --after "Windows build" "package tests" bash tests/package/package_test.sh
stage --after "Windows build" "Windows tests under Wine" windows_tests
stage "scripts as an ordinary user" bash tests/scripts/ordinary_user_test.sh
finish_background_stage "package tests"
finish_background_stage fuzzing

[ ${#failed[@]} -eq 0 ]
