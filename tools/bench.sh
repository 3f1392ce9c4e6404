#!/usr/bin/env bash
# Measures the current tree against the platform, all in one run on this
# machine, and prints every figure BENCHMARKS.md gives, its tables ready to
# paste: the size of tessaly.exe with its section table and its imports;
# start-up to the first paint done against the platform showing the same
# windows; a tab switch; scanning, formatting, e^x, ln x and one whole OK
# per page against the C library, natively and in the 32-bit build under Wine. Not a
# test: it prints figures and checks none of them.
#
# Every bench program prints one line per figure, five tab-separated fields:
#   measure, Tessaly's side, its value, the platform's side, its value
# Each is run $TESSALY_BENCH_RUNS times (default 3); a row gives the range
# of both values over the runs and the range of their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TESSALY_BENCH_DIR:-build/bench}
runs=${TESSALY_BENCH_RUNS:-3}
core=${TESSALY_BENCH_CORE:-0}  # the one core the number benches are pinned to
bash tools/setup.sh

cmake -S . -B "$build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/native" -j"$(nproc)" --target number_bench cli_bench tessaly_calc_cli >/dev/null
source tools/build.sh
configure_win32 "$build/win32"
cmake --build "$build/win32" -j"$(nproc)" \
      --target tessaly bare_dialog bare_tabs startup_bench tab_switch_bench number_bench >/dev/null

# Runs a bench $runs times and prints one Markdown row per measure.
# $1: the unit of the values; the rest: the command.
rows() {
    local unit=$1
    shift
    local i
    for i in $(seq "$runs"); do "$@"; done | awk -F'\t' -v unit="$unit" '
        function range(lo, hi, digits) {
            return sprintf("%." digits "f", lo) (sprintf("%." digits "f", lo) == sprintf("%." digits "f", hi) ? "" : sprintf(" to %." digits "f", hi))
        }
        NF == 5 {
            key = $1 SUBSEP $2 SUBSEP $4
            a = $3 + 0; b = $5 + 0; r = a / b
            if (!(key in n)) {
                order[++count] = key
                a_lo[key] = a_hi[key] = a; b_lo[key] = b_hi[key] = b; r_lo[key] = r_hi[key] = r
            }
            n[key]++
            if (a < a_lo[key]) a_lo[key] = a
            if (a > a_hi[key]) a_hi[key] = a
            if (b < b_lo[key]) b_lo[key] = b
            if (b > b_hi[key]) b_hi[key] = b
            if (r < r_lo[key]) r_lo[key] = r
            if (r > r_hi[key]) r_hi[key] = r
        }
        NF != 5 && NF > 0 { print "    " $0 }
        END {
            for (i = 1; i <= count; i++) {
                key = order[i]
                split(key, part, SUBSEP)
                printf "| %s | %s %s %s | %s %s %s | %s | %d |\n", part[1], part[2], range(a_lo[key], a_hi[key], 1), unit,
                       part[3], range(b_lo[key], b_hi[key], 1), unit, range(r_lo[key], r_hi[key], 2), n[key]
            }
        }'
}
header() {
    echo
    echo "| Measure | Tessaly | Platform | Ratio | Runs |"
    echo "|---|---|---|---|---|"
}

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo "tessaly bench, $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo none)$(git diff --quiet HEAD 2>/dev/null || echo ' (modified)')"
echo "machine: $(nproc) cores ($cpu), $(. /etc/os-release && echo "$PRETTY_NAME"), $(wine --version 2>/dev/null || echo 'no wine')"
echo "compilers: $(i686-w64-mingw32-g++-posix -dumpfullversion) i686-w64-mingw32 (posix), $(g++ -dumpfullversion) native"

echo
echo "## Size"
exe=$build/win32/tessaly.exe
bytes=$(stat -c %s "$exe")
limit=32768
echo
echo "tessaly.exe: $bytes bytes ($(awk "BEGIN { printf \"%.1f\", $bytes / 1024 }") KiB), $((limit - bytes)) bytes under the 32 KiB limit;" \
     "bare_dialog.exe $(stat -c %s "$build/win32/bare_dialog.exe") bytes, bare_tabs.exe $(stat -c %s "$build/win32/bare_tabs.exe") bytes"
echo
echo "| Section | Bytes | In the file |"
echo "|---|---|---|"
i686-w64-mingw32-objdump -h "$exe" | awk '$1 ~ /^[0-9]+$/ { print $2, $3 }' | while read -r name size; do
    size=$((16#$size))
    if [ "$name" = .bss ]; then file=0; else file=$(((size + 511) / 512 * 512)); fi
    echo "| $name | $size | $file |"
done
echo "| headers | | $((16#$(i686-w64-mingw32-objdump -p "$exe" | awk '/^SizeOfHeaders/ { print $2 }'))) |"
echo
echo "flags: $(i686-w64-mingw32-objdump -p "$exe" | awk '/^DllCharacteristics/ { on = 1; next } on && /^\t\t/ { printf "%s ", $1; next } { on = 0 }')"
# Under Wine the imported DLLs are its own builtin PE files.
wine_dlls=/usr/lib/i386-linux-gnu/wine/i386-windows
for dll in $(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print $3 }'); do
    file=$wine_dlls/$(echo "$dll" | tr 'A-Z' 'a-z')
    if [ -f "$file" ]; then
        echo "imports $dll, Wine's builtin $(stat -c %s "$file") bytes"
    else
        echo "imports $dll"
    fi
done

echo
echo "## Natively, pinned to one core (taskset -c $core), ns per call"
header
rows ns taskset -c "$core" "$build/native/number_bench" "native $(uname -m)"

# tessaly-calc batch against a process per computation, on one pinned core
# (the processes and the bench alike), three runs.
for run in 1 2 3; do
    taskset -c 0 "$build/native/cli_bench" "$build/native/tessaly-calc"
done | awk 'function low(a, b) { return NR == 1 || b < a ? b : a }
           function high(a, b) { return NR == 1 || b > a ? b : a }
    { print "cli, run " NR ": " $0
      p0 = low(p0, $4); p1 = high(p1, $4); b0 = low(b0, $10); b1 = high(b1, $10); r0 = low(r0, $13); r1 = high(r1, $13) }
    END { printf "cli: one process each %d to %d computations/s; batch %d to %d; ratio %d to %d\n", p0, p1, b0, b1, r0, r1 }'

unset DISPLAY
source tools/wine-env.sh
ensure_display
trap stop_private_display EXIT
ensure_prefix
cd "$build/win32"

echo
echo "## 32-bit under Wine, pinned to one core (taskset -c $core), ns per call"
header
rows ns taskset -c "$core" wine number_bench.exe "32-bit, Wine"

echo
echo "## Start-up under Wine, ms, medians of 21 starts per run"
header
rows ms wine startup_bench.exe

echo
echo "## Tab switch under Wine, in process"
echo
wine tab_switch_bench.exe
