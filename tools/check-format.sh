#!/usr/bin/env bash
# Fails when a tracked C++ file is not as clang-format-14 would write it,
# with the house style of .clang-format, and names each such file. Tables
# aligned by hand sit between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
status=0
for file in "${files[@]}"; do
    if ! clang-format-14 --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: $file (clang-format-14 -i $file)" >&2
        status=1
    fi
done
exit "$status"
