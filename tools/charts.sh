#!/usr/bin/env bash
# Makes the README's charts again: each "$ tessaly-calc ... > docs/NAME.svg"
# example of README.md and docs/tessaly-calc.md, run as written from the top
# of the tree with the native build's tessaly-calc (cmake --build
# build/native first).
# TESSALY_BUILD names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TESSALY_BUILD:-build/native}
[ -x "$build/tessaly-calc" ] || { echo "charts.sh: no $build/tessaly-calc; build it first" >&2; exit 1; }
PATH=$PWD/$build:$PATH
grep -hE '^    \$ tessaly-calc .* > docs/[a-z0-9-]+\.svg$' README.md docs/tessaly-calc.md | sed 's/^    \$ //' | while read -r command; do
    echo "$command"
    # 1: a point gave a message, which the chart lists
    bash -c "$command" </dev/null || [ $? -eq 1 ]
done
