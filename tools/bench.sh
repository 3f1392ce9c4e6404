#!/usr/bin/env bash
# Measures the current tree against the platform, all in one run on this
# machine: the size of tessaly.exe and of the DLLs it imports; start-up to
# the About page against a bare dialog program; a tab switch against a bare
# create and destroy of the same template; scanning, formatting, e^x and ln x
# against the C library, natively and in the 32-bit build under Wine. Not a test:
# it prints figures and checks none of them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TESSALY_BENCH_DIR:-build/bench}
bash tools/setup.sh

cmake -S . -B "$build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/native" -j"$(nproc)" --target number_bench >/dev/null
cmake -S . -B "$build/win32" -DCMAKE_TOOLCHAIN_FILE=tools/mingw-i686.cmake >/dev/null
cmake --build "$build/win32" -j"$(nproc)" \
      --target tessaly bare_dialog bare_tabs startup_bench tab_switch_bench number_bench >/dev/null

echo "tessaly bench, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, commit $(git rev-parse --short HEAD 2>/dev/null || echo none)"
exe=$build/win32/tessaly.exe
bytes=$(stat -c %s "$exe")
echo "size: tessaly.exe $bytes bytes ($(awk "BEGIN { printf \"%.1f\", $bytes / 1024 }") KiB); bare_dialog.exe $(stat -c %s "$build/win32/bare_dialog.exe") bytes"
# Under Wine the imported DLLs are its own builtin PE files.
wine_dlls=/usr/lib/i386-linux-gnu/wine/i386-windows
for dll in $(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print $3 }'); do
    file=$wine_dlls/$(echo "$dll" | tr 'A-Z' 'a-z')
    if [ -f "$file" ]; then
        echo "size: imports $dll, Wine's builtin $(stat -c %s "$file") bytes"
    else
        echo "size: imports $dll"
    fi
done

# The per-call figures on one core, so that the routines compared share it.
taskset -c 0 "$build/native/number_bench" "native, $(uname -m)"

unset DISPLAY
source tools/wine-env.sh
ensure_display
trap stop_private_display EXIT
ensure_prefix
cd "$build/win32"
taskset -c 0 wine number_bench.exe "32-bit, Wine"
wine startup_bench.exe
wine tab_switch_bench.exe
