# shellcheck shell=bash
# Sourced by the shell tests: check NAME MESSAGE COMMAND... runs the command
# and reports "TEST NAME: passed" or "TEST NAME: FAILED: MESSAGE", counting
# failures; finish gives the tests' status. The test sets check_prefix.
check_prefix=${check_prefix:-test}
failures=0
check() {
    local name=$1 message=$2
    shift 2
    if "$@"; then
        echo "$check_prefix $name: passed"
    else
        echo "$check_prefix $name: FAILED: $message"
        failures=$((failures + 1))
    fi
}
finish() {
    [ "$failures" -eq 0 ]
}
