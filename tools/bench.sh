#!/usr/bin/env bash
# Measures the current tree against the platform and against what a user
# would use instead, all in one run on this machine, and prints every figure
# BENCHMARKS.md gives, its tables ready to paste: the size of tessaly.exe;
# start-up to the first paint, warm under Wine and from cold through the
# Debian package's launcher; a tab switch; scanning, formatting, e^x, ln x
# and one whole OK per page against the C library, natively and in the
# 32-bit build under Wine; tessaly-calc against one process per computation,
# against an earlier build of itself and against GNU units; and which
# targets this machine meets. Not a test: it prints figures and checks none
# of them (its rows are checked by the bench_rows tests).
#
# Every bench program prints one line per figure, tab-separated (see
# bench/rows.awk); each runs $TESSALY_BENCH_RUNS times (default 3), all
# pinned to one core ($TESSALY_BENCH_CORE, default 0), and a row gives the
# range of both values over the runs and the range of their ratio.
# tessaly-calc is measured against the build of $TESSALY_BENCH_BASE (default
# 2e307ae), built here from that commit. The Debian packages are made with
# tools/package.sh and installed (and removed again after the run if they
# were not installed before), so this needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TESSALY_BENCH_DIR:-build/bench}
runs=${TESSALY_BENCH_RUNS:-3}
core=${TESSALY_BENCH_CORE:-0}
base=${TESSALY_BENCH_BASE:-2e307ae}
bash tools/setup.sh bench
source tools/build.sh
root=$PWD
results=$root/$build/results.tsv
mkdir -p "$build"
: >"$results"

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi

# The programs (all) and the benches, which all leaves out; not the tests.
cmake -S . -B "$build/native" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build/native" -j"$(nproc)" --target all number_bench cli_bench cold_start >/dev/null
configure_win32 "$build/win32" -DBUILD_TESTING=OFF
cmake --build "$build/win32" -j"$(nproc)" \
      --target all bare_dialog bare_tabs startup_bench tab_switch_bench number_bench >/dev/null

# The earlier tessaly-calc, from its commit's own tree and build files.
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
    echo "tessaly: commit $base is not in this clone (a shallow clone?); set TESSALY_BENCH_BASE" >&2
    exit 1
fi
rm -rf "$build/base"
mkdir -p "$build/base/source"
git archive "$base" | tar -x -C "$build/base/source"
cmake -S "$build/base/source" -B "$build/base/native" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build/base/native" -j"$(nproc)" --target tessaly_calc_cli >/dev/null
base_commit=$(git rev-parse --short "$base")

# The packages as a user installs them.
bash tools/package.sh >"$build/package.log" 2>&1 || { tail -n 20 "$build/package.log"; exit 1; }
version=$(tessaly_version)
installed=$(dpkg-query -W -f='${Status}' tessaly 2>/dev/null || true)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends --reinstall \
    "./dist/tessaly_${version}_all.deb" "./dist/tessaly-calc_${version}_$(dpkg --print-architecture).deb" >/dev/null
cleanup() {
    stop_private_display
    if [ "$installed" != "install ok installed" ]; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tessaly tessaly-calc >/dev/null
    fi
}
source tools/wine-env.sh
trap cleanup EXIT

# Runs a bench $runs times and prints one Markdown row per measure.
# $1: the unit of the values, $2: their decimals; the rest: the command.
rows() {
    local unit=$1 digits=$2
    shift 2
    for _ in $(seq "$runs"); do "$@"; done |
        awk -v unit="$unit" -v digits="$digits" -v results="$results" -f "$root/bench/rows.awk"
}
header() {
    echo
    echo "| Measure | $1 | $2 | Ratio | Runs |"
    echo "|---|---|---|---|---|"
}
load() {
    echo "load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5 and 15 minutes) at $(date -u +%H:%M:%S) UTC"
}
pinned=(taskset -c "$core")

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo "tessaly bench, $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo none)$(git diff --quiet HEAD 2>/dev/null || echo ' (modified)')"
echo "machine: $(nproc) cores ($cpu), $(. /etc/os-release && echo "$PRETTY_NAME"), $(wine --version 2>/dev/null || echo 'no wine')"
echo "compilers: $(i686-w64-mingw32-g++-posix -dumpfullversion) i686-w64-mingw32 (posix), $(g++ -dumpfullversion) native"
echo "pinned to core $core, $runs runs of each bench"
load

echo
echo "## Size"
exe=$build/win32/tessaly.exe
bytes=$(stat -c %s "$exe")
limit=$(awk -F= '/^TESSALY_SIZE_LIMIT:/ { print $2 }' "$build/win32/CMakeCache.txt")
echo
echo "tessaly.exe: $bytes bytes ($(awk "BEGIN { printf \"%.1f\", $bytes / 1024 }") KiB), $((limit - bytes)) bytes under the $limit-byte limit;" \
     "bare_dialog.exe $(stat -c %s "$build/win32/bare_dialog.exe") bytes, bare_tabs.exe $(stat -c %s "$build/win32/bare_tabs.exe") bytes"
printf 'size of tessaly.exe\tbytes\t\t%s\t%s\t\t\t\t\n' "$bytes" "$bytes" >>"$results"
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
    file=$wine_dlls/$(echo "$dll" | tr '[:upper:]' '[:lower:]')
    if [ -f "$file" ]; then
        echo "imports $dll, Wine's builtin $(stat -c %s "$file") bytes"
    else
        echo "imports $dll"
    fi
done

echo
echo "## Natively, ns per call"
header Tessaly Platform
rows ns 1 "${pinned[@]}" "$build/native/number_bench" "native $(uname -m)"

# glibc picks its FMA code for exp and log at start-up; the tunable takes it
# away, as the processor's feature bits the loader shows say.
echo
echo "## e^x and ln x natively with glibc's FMA and AVX2 code switched off, ns per call"
tunable=glibc.cpu.hwcaps=-AVX2,-FMA
fma_bit() {  # FMA is bit 12 of CPUID leaf 1's ECX, as the loader uses it
    local word
    word=$(env "$@" /lib64/ld-linux-x86-64.so.2 --list-diagnostics |
           awk -F= '$1 == "x86.cpu_features.features[0x0].active[0x2]" { print $2 }')
    [ -n "$word" ] && { [ $((word & 0x1000)) -ne 0 ] && echo on || echo off; } || echo unknown
}
echo
echo "GLIBC_TUNABLES=$tunable: FMA $(fma_bit GLIBC_TUNABLES=$tunable) for glibc (without it, $(fma_bit))"
header Tessaly Platform
rows ns 1 env GLIBC_TUNABLES=$tunable "${pinned[@]}" "$build/native/number_bench" --exp-log \
    "native $(uname -m), glibc's FMA code off"

echo
echo "## tessaly-calc, per second"
echo
load
header "This program" "The other"
rows /s 0 "${pinned[@]}" "$build/native/cli_bench" processes "$build/native/tessaly-calc"
rows /s 0 "${pinned[@]}" "$build/native/cli_bench" units "$build/native/tessaly-calc" "$(command -v units)"
# Last, as its note of the two outputs follows the table.
rows /s 0 "${pinned[@]}" "$build/native/cli_bench" compare "$build/native/tessaly-calc" "tessaly-calc now" \
    "$build/base/native/tessaly-calc" "tessaly-calc at $base_commit"

echo
echo "## tessaly-calc's charts: a sweep drawn against the same sweep as a table"
header "A chart" "A table"
rows /s 0 "${pinned[@]}" "$build/native/cli_bench" chart "$build/native/tessaly-calc"
rows kB 1 "${pinned[@]}" "$build/native/cli_bench" chart-size "$build/native/tessaly-calc"

unset DISPLAY
ensure_display
ensure_prefix

echo
echo "## 32-bit under Wine, ns per call"
header Tessaly Platform
(cd "$build/win32" && rows ns 1 "${pinned[@]}" wine number_bench.exe "32-bit, Wine")

echo
echo "## Start-up under Wine, warm, ms"
echo
load
header Tessaly Platform
(cd "$build/win32" && rows ms 1 "${pinned[@]}" wine startup_bench.exe)

echo
echo "## Tab switch under Wine, in process, ms"
header Tessaly Platform
(cd "$build/win32" && rows ms 2 "${pinned[@]}" wine tab_switch_bench.exe)
stop_private_display

# From cold: a desktop of its own (Xvfb and a window manager, as a user
# has), a home of its own, where the launcher makes its prefix on a first
# start before the figures are taken.
echo
echo "## Start-up from cold through the package's launcher, ms"
echo
cold=$root/$build/cold
rm -rf "$cold"
mkdir -p "$cold/home"
(
    export HOME=$cold/home XDG_DATA_HOME=$cold/data XDG_CONFIG_HOME=$cold/home/.config XDG_CACHE_HOME=$cold/home/.cache
    export WINEPREFIX=$XDG_DATA_HOME/tessaly/wine
    unset DISPLAY
    ensure_display
    openbox >/dev/null 2>&1 &
    manager=$!
    trap 'kill $manager; stop_private_display' EXIT
    tessaly >/dev/null 2>&1 &
    first=$!
    while [ ! -f "$WINEPREFIX/.tessaly-ready" ]; do sleep 0.2; done
    sleep 3
    wineserver -k || true
    wait $first || true
    wineserver -w
    load
    header Tessaly Platform
    # Pinned like every other figure, and as a desktop runs them, where Wine's
    # processes spread over the cores.
    rows ms 1 "$build/native/cold_start" 5 "pinned to one core" "/usr/bin/tessaly" "${pinned[*]} /usr/bin/tessaly" \
        "bare_tabs.exe by wine" "${pinned[*]} wine $root/$build/win32/bare_tabs.exe"
    rows ms 1 "$build/native/cold_start" 5 "on all $(nproc) cores" "/usr/bin/tessaly" /usr/bin/tessaly \
        "bare_tabs.exe by wine" "wine $root/$build/win32/bare_tabs.exe"
)

echo
echo "## Targets on this machine"
echo
load
echo
echo "| Target | Figure | Met |"
echo "|---|---|---|"
# Each target from the rows above. A row meets it when every run does; the
# verdict is yes when every row meets it, no when none does in any run, and
# otherwise says how many rows do.
awk -F'\t' -v base="$base_commit" -v limit="$limit" '
    function r(x) { return sprintf("%.2f", x) }
    function span(lo, hi) { return r(lo) == r(hi) ? r(lo) : r(lo) " to " r(hi) }
    # A row whose ratio must stay at most (or at least) a limit.
    function check(name, label, lo, hi, limit, most) {
        if (!(name in rows)) names[++count] = name
        rows[name]++
        if (most ? hi <= limit : lo >= limit) met[name]++
        if (most ? lo > limit : hi < limit) missed[name]++
        figure[name] = figure[name] (figure[name] == "" ? "" : "; ") (label == "" ? "" : label " ") span(lo, hi)
    }
    function verdict(name) {
        if (met[name] == rows[name]) return "yes"
        if (missed[name] == rows[name]) return "no"
        return met[name] + 0 " of " rows[name] " rows"
    }
    $1 == "size of tessaly.exe" {
        name = "tessaly.exe at most " limit " bytes"; names[++count] = name; rows[name] = 1
        figure[name] = $4 " bytes"; met[name] = $4 <= limit + 0
    }
    $1 ~ /^start-up to the first paint/ && $3 == "bare_tabs.exe" { check("start-up at most 1.05 times the platform showing the same windows", "warm", $8, $9, 1.05, 1) }
    $1 ~ /^start-up from cold/ { split($1, what, ", "); check("start-up at most 1.05 times the platform showing the same windows", "from cold, " what[2], $8, $9, 1.05, 1) }
    $1 ~ /^tab switch/ && $3 ~ /tab selection moved/ { check("tab switch at most 1.2 times the platform'\''s whole part of a switch", "", $8, $9, 1.2, 1) }
    $1 ~ /^(scan|format)/ { split($1, what, ", "); check("scan and format at most 2 times the C library", what[1] " (" $3 ")", $8, $9, 2, 1) }
    $1 ~ /^(e\^x|ln x)/ && $1 !~ /FMA code off/ {
        split($1, what, ", ")
        check(what[1] " at most 3 times the C library (" $3 ")", what[2], $8, $9, 3, 1)
    }
    $1 ~ /^computations per second/ { check("tessaly-calc batch at least 100 times one process per computation", "", $8, $9, 100, 0) }
    $2 == "tessaly-calc now" { split($1, what, ", "); check("tessaly-calc at least 3 times the build of " base, what[1] (what[3] ~ /^--format/ ? " " what[3] : ""), $8, $9, 3, 0) }
    END { for (i = 1; i <= count; i++) printf "| %s | %s | %s |\n", names[i], figure[names[i]], verdict(names[i]) }
' "$results"
