#!/usr/bin/env bash
# Runs the end-to-end tests side by side in GoogleTest's shards, each on an
# Xvfb and a copy of the Wine prefix of its own, so that no shard's windows
# take another's focus: one shard a core, or TESSALY_E2E_SHARDS. Each test's
# result is printed as it finishes, one whole line at a time, and the whole
# output of a shard that failed at the end. Nothing between the tests and
# the terminal holds lines back: tee writes as it reads, sed -u line by line.
# Usage: shards.sh TESSALY_E2E_TESTS [GOOGLETEST OPTIONS...]
set -uo pipefail
tests=$1
shift
# shellcheck source=tools/wine-env.sh
source "$(dirname "$0")/../../tools/wine-env.sh"
shards=${TESSALY_E2E_SHARDS:-$(nproc)}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# The base prefix is made once, before the shards copy it.
(ensure_display && trap stop_private_display EXIT && ensure_prefix) || exit 1

run_shard() {  # INDEX OPTIONS...
    local index=$1
    shift
    own_display || return 1
    trap stop_private_display EXIT
    own_prefix || return 1
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$index wine "$tests" "$@"
}

# "[       OK ] Page.Test (812 ms)" becomes "e2e 1/2: OK Page.Test (812 ms)",
# and a parameterised test's line drops its parameter's address.
start=$SECONDS
pids=()
for ((index = 0; index < shards; index++)); do
    label="e2e $((index + 1))/$shards"
    (run_shard "$index" "$@" 2>&1 | tee "$logs/$index" |
        sed -unE "s|\r$||; s|^\[ +(OK\|FAILED\|SKIPPED) +\] ([^ ]+)(, where .*)? \(([0-9]+ ms)\)$|$label: \1 \2 (\4)|p") &
    pids+=($!)
done

failed=0
for ((index = 0; index < shards; index++)); do
    if ! wait "${pids[$index]}"; then
        echo "e2e $((index + 1))/$shards FAILED; its output:"
        sed -u "s|\r$||; s|^|e2e $((index + 1))/$shards: |" "$logs/$index"
        failed=1
    fi
done
tests_run=$(awk '/^\[==========\] [0-9]+ tests? from .* ran/ { sum += $2 } END { print sum + 0 }' "$logs"/*)
echo "e2e: $tests_run tests in $shards shards, $((SECONDS - start)) s"
exit $failed
