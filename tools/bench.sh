#!/usr/bin/env bash
# Measures the current tree against the platform and against what a user
# would use instead, all in one run on this machine, and writes the whole of
# BENCHMARKS.md from it: the size of tessaly.exe; start-up to the first
# paint, warm under Wine and from cold through the Debian package's
# launcher; a tab switch; scanning, formatting, e^x, ln x and one whole OK
# per page against the C library, natively and in the 32-bit build under
# Wine; tessaly-calc against one process per computation, against earlier
# builds of itself and against GNU units; the browser page; and which
# targets this machine meets. Not a test: it prints figures and checks none
# of them (its rows are checked by the bench_rows tests).
#
#   bash tools/bench.sh                  everything, into BENCHMARKS.md
#   bash tools/bench.sh --against COMMIT tessaly-calc of this tree against
#                                        COMMIT's, printed: what a merge costs
#
# Every bench program prints one line per figure, tab-separated (see
# bench/rows.awk); each runs $TESSALY_BENCH_RUNS times (default 3), all
# pinned to one core ($TESSALY_BENCH_CORE, default 0), and a row gives the
# range of both values over the runs and the range of their ratio. The two
# sides of a ratio take turns within each run. tessaly-calc is measured
# against the builds of the commits below, each built here from its own
# tree and build files. The Debian packages are made with tools/package.sh
# and installed (and removed again after the run if they were not installed
# before), so the whole run needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TESSALY_BENCH_DIR:-build/bench}
runs=${TESSALY_BENCH_RUNS:-3}
core=${TESSALY_BENCH_CORE:-0}
# The earlier builds and what each stands for.
bases=(c4848eb 5ca16a0 43306fe)
declare -A base_role=(
    [c4848eb]="before tessaly-calc's batch, tables and start-up were made faster again"
    [5ca16a0]="the last figures before the third hardening round and the charts"
    [43306fe]="the first batch with the calculators' own work flat and reused"
)
against=
case ${1:-} in
--against)
    [ $# -eq 2 ] || { echo "usage: tools/bench.sh [--against COMMIT]" >&2; exit 2; }
    against=$2 ;;
'') ;;
*) echo "usage: tools/bench.sh [--against COMMIT]" >&2; exit 2 ;;
esac
bash tools/setup.sh bench
source tools/build.sh

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi

# An earlier tessaly-calc, from its commit's own tree and build files (its
# target was named tessaly_calc_cli once).
build_base() {
    local commit=$1 dir=$build/base/$1
    if ! git rev-parse -q --verify "$commit^{commit}" >/dev/null; then
        echo "tessaly: commit $commit is not in this clone (a shallow clone?)" >&2
        exit 1
    fi
    rm -rf "$dir"
    mkdir -p "$dir/source"
    git archive "$commit" | tar -x -C "$dir/source"
    cmake -S "$dir/source" -B "$dir/native" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$dir/native" -j"$(nproc)" --target tessaly-calc >/dev/null 2>&1 ||
        cmake --build "$dir/native" -j"$(nproc)" --target tessaly_calc_cli >/dev/null
}
pinned=(taskset -c "$core")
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
# Instructions per line of the mixed batch's first 20,000, as callgrind
# counts them: what the load of a shared machine cannot move. Once, as they
# are the same in every run.
instruction_rows() {
    local commit=$1 lines=20000 side count
    command -v valgrind >/dev/null || return 0
    head -n "$lines" "$mixed" >"$build/mixed-head.txt"
    for side in "$build/native/tessaly-calc" "$build/base/$commit/native/tessaly-calc"; do
        # (the batch's status is 1: the pages' messages are in it)
        count=$({ valgrind --tool=callgrind --callgrind-out-file=/dev/null "$side" batch <"$build/mixed-head.txt" \
                  2>&1 >/dev/null || true; } | awk '/Collected :/ { print $NF }')
        printf '\t%s\t%s' "$([ "$side" = "$build/native/tessaly-calc" ] && echo "tessaly-calc now" || echo "tessaly-calc at $commit")" \
            "$(awk -v c="$count" -v n="$lines" 'BEGIN { printf "%.0f", c / n }')"
    done | sed "s/^/instructions per line of the mixed batch (callgrind, its first 20,000 lines, fewer is better)/"
    echo
}
# tessaly-calc against an earlier build: a mixed batch, the seven commands,
# long sweeps in each format, and a long sweep's peak memory.
against_rows() {
    local commit=$1 name
    name="tessaly-calc at $(git rev-parse --short "$commit")"
    header "This program" "The other"
    instruction_rows "$commit" | awk -v unit=instructions -v digits=0 -f "$root/bench/rows.awk"
    rows MB 1 "${pinned[@]}" "$build/native/cli_bench" memory "$build/native/tessaly-calc" "tessaly-calc now" \
        "$build/base/$commit/native/tessaly-calc" "$name"
    # Last, as its note of the two outputs follows the table.
    rows /s 0 "${pinned[@]}" "$build/native/cli_bench" compare "$mixed" "$build/native/tessaly-calc" \
        "tessaly-calc now" "$build/base/$commit/native/tessaly-calc" "$name"
}

root=$PWD
results=$root/$build/results.tsv
mixed=$root/$build/mixed-batch.txt
mkdir -p "$build"
: >"$results"

# The programs (all) and the benches, which all leaves out; not the tests.
cmake -S . -B "$build/native" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build/native" -j"$(nproc)" --target all number_bench cli_bench mixed_input cold_start >/dev/null
# The mixed batch, the same lines for every build: seeded.
"$build/native/mixed_input" 100000 1 >"$mixed"

if [ -n "$against" ]; then
    build_base "$against"
    echo "tessaly-calc of commit $(git rev-parse --short HEAD)$(git diff --quiet HEAD || echo ' (modified)') against $against, pinned to core $core, $runs runs"
    load
    against_rows "$against"
    exit 0
fi

configure_win32 "$build/win32" -DBUILD_TESTING=OFF
cmake --build "$build/win32" -j"$(nproc)" \
      --target all bare_dialog bare_tabs startup_bench tab_switch_bench number_bench >/dev/null
for commit in "${bases[@]}"; do build_base "$commit"; done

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

doc=$root/$build/BENCHMARKS.md
: >"$doc.body"
exec 3>&1 >"$doc.body"  # the tables; the targets and the text around them come after
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
{
    echo "tessaly bench, $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo none)$(git diff --quiet HEAD 2>/dev/null || echo ' (modified)')"
    echo "machine: $(nproc) cores ($cpu), $(. /etc/os-release && echo "$PRETTY_NAME"), $(wine --version 2>/dev/null || echo 'no wine')"
    echo "compilers: $(i686-w64-mingw32-g++-posix -dumpfullversion) i686-w64-mingw32 (posix), $(g++ -dumpfullversion) native"
    echo "pinned to core $core, $runs runs of each bench"
    load
} | sed 's/^/    /' >"$doc.run"
echo "measuring: $(sed -n 1p "$doc.run" | sed 's/^ *//')" >&3

echo
echo "### tessaly-calc against earlier builds of itself"
echo
echo "Each earlier build is made in the run from its commit's own tree. The mixed"
echo "batch is \`bench/mixed_input\`'s 100,000 lines of seed 1 (\`$build/native/mixed_input 100000 1\`)."
for commit in "${bases[@]}"; do
    echo
    echo "#### Against $commit, ${base_role[$commit]}"
    echo
    git log -1 --format='%h %s' "$commit" | cut -c1-100
    echo
    load
    against_rows "$commit"
done

echo
echo "### tessaly-calc against a process per computation and against GNU units"
echo
load
header "This program" "The other"
rows /s 0 "${pinned[@]}" "$build/native/cli_bench" processes "$build/native/tessaly-calc"
rows /s 0 "${pinned[@]}" "$build/native/cli_bench" units "$build/native/tessaly-calc" "$(command -v units)"
echo
echo "Relocations at the start of one tessaly-calc process, as the dynamic loader counts them:" \
     "$(LD_DEBUG=statistics "$build/native/tessaly-calc" resonance --inductance 10 --capacitance 100 2>&1 >/dev/null |
        awk '/final number of relocations:/ { n = $NF } END { print n }');" \
     "shared libraries: $(ldd "$build/native/tessaly-calc" | awk '$1 !~ /vdso/ { printf "%s%s", sep, $1; sep = ", " }')."

echo
echo "### tessaly-calc's charts: a sweep drawn against the same sweep as a table"
header "A chart" "A table"
rows /s 0 "${pinned[@]}" "$build/native/cli_bench" chart "$build/native/tessaly-calc"
rows kB 1 "${pinned[@]}" "$build/native/cli_bench" chart-size "$build/native/tessaly-calc"

echo
echo "### Size"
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
echo "### Scanning, formatting and one whole OK natively, ns per call"
header Tessaly Platform
rows ns 1 "${pinned[@]}" "$build/native/number_bench" "native $(uname -m)"

echo
echo "### e^x and ln x natively with glibc's FMA and AVX2 code switched off, ns per call"
# glibc picks its FMA code for exp and log at start-up; the tunable takes it
# away, as the processor's feature bits the loader shows say.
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


unset DISPLAY
ensure_display
ensure_prefix

echo
echo "### Scanning, formatting, e^x, ln x and one whole OK, 32-bit under Wine, ns per call"
header Tessaly Platform
(cd "$build/win32" && rows ns 1 "${pinned[@]}" wine number_bench.exe "32-bit, Wine")

echo
echo "### Start-up under Wine, warm, ms"
echo
load
header Tessaly Platform
(cd "$build/win32" && rows ms 1 "${pinned[@]}" wine startup_bench.exe)

echo
echo "### Tab switch under Wine, in process, ms"
header Tessaly Platform
(cd "$build/win32" && rows ms 2 "${pinned[@]}" wine tab_switch_bench.exe)
stop_private_display

# From cold: a desktop of its own (Xvfb and a window manager, as a user
# has), a home of its own, where the launcher makes its prefix on a first
# start before the figures are taken.
echo
echo "### Start-up from cold through the package's launcher, ms"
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


# The page as built, in Debian's Chromium, on two cores of its own.
echo
echo "### The browser page, ms"
echo
load
header "The page" "Against"
# Its harness reads the pages' descriptions through a program the tests build.
cmake -S . -B "$build/web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/web" -j"$(nproc)" --target tessaly_web tessaly_web_bare tessaly_web_pages >/dev/null
TESSALY_BUILD=$root/$build/web bash tests/web/run.sh bench "$runs" 2>"$build/web-bench.log" | grep '^|' ||
    echo "(the browser bench failed: see $build/web-bench.log)"
echo
load
exec >&3 3>&-

# Each target from the rows above. A row meets it when every run does; the
# verdict is yes when every row meets it, no when none does in any run, and
# otherwise says how many rows do.
{
echo "| Target | Figure | Met |"
echo "|---|---|---|"
awk -F'\t' -v before="${bases[0]}" -v floor="${bases[1]}" -v first="${bases[2]}" -v limit="$limit" '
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
    function measure(text) { sub(/ per second/, "", text); sub(/, [0-9,]+ (lines|points)/, "", text); return text }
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
    $1 == "resonance computations per second, one process each" { check("one tessaly-calc process at least 4.5 times one of GNU units", "", $8, $9, 4.5, 0) }
    $1 ~ /mixed batch/ && $3 == "tessaly-calc at " before { check("tessaly-calc batch at least 1.6 times " before " on the mixed batch", "", $8, $9, 1.6, 0) }
    $1 ~ /mixed batch/ && $3 == "tessaly-calc at " first { check("tessaly-calc batch at least 3.9 times " first " on the mixed batch", "", $8, $9, 3.9, 0) }
    $1 ~ /per second/ && $3 == "tessaly-calc at " floor { check("tessaly-calc at least as fast as " floor " on every input", measure($1), $8, $9, 1, 0) }
    $1 ~ /^peak memory/ && $3 == "tessaly-calc at " first { check("a 1,000,000-point CSV sweep'\''s peak memory within 10 % of " first "'\''s", "", $8, $9, 1.1, 1) }
    END { for (i = 1; i <= count; i++) printf "| %s | %s | %s |\n", names[i], figure[names[i]], verdict(names[i]) }
' "$results"
} >"$doc.targets"

# The whole file: what it is, the run, the targets, the tables, the methods.
{
cat <<EOF
# Benchmarks

How big and how fast Tessaly is, measured against the platform it runs on
and against what a user would use instead. \`tools/bench.sh\` writes this
file whole from one run on one machine; no figure in it is typed by hand.

    bash tools/bench.sh

builds the current tree (into \`build/bench/\`, or \`\$TESSALY_BENCH_DIR\`),
tessaly-calc at each earlier commit it is measured against, from that
commit's own tree, and the Debian packages with \`tools/package.sh\`, which
it installs (with sudo as a user) and removes again afterwards unless they
were installed before. It runs the Windows programs under Wine in a private
Xvfb, in the prefix named by \`TESSALY_WINEPREFIX\` (default \`build/wine\`);
the cold start has a display, a window manager (openbox) and a home of its
own. Each bench runs three times (\`TESSALY_BENCH_RUNS\`); a row gives the
range of each figure over the runs and the range of the ratio, and the two
sides of a ratio take turns within each run. Everything is pinned to one
core (\`taskset -c 0\`, or \`TESSALY_BENCH_CORE\`): the bench programs, the
programs they start, and Wine with all its processes; only the second row
of the cold start lets Wine use every core, as a desktop does, and the
browser bench has two cores of its own. \`tools/setup.sh bench\` adds what
the comparisons need (GNU units, openbox, the X11 headers).

    bash tools/bench.sh --against COMMIT

builds only tessaly-calc, of the tree and of COMMIT, and prints the tables of
"tessaly-calc against earlier builds of itself" below for that commit: what
a merge costs, seen before it lands.

It is not a test: it checks no figure, and the test command never runs it.
The test command does check that every bench program prints every row it
should (\`bench_rows\`, natively and under Wine, with a hundred times fewer
calls, untimed); the size limit is a test too (\`size\` in the 32-bit build),
and so is a million-point table's memory (\`cli_output\`, by the process's
own limit). Every bench checks what it computes before timing it.

## Latest figures

The run's header:

EOF
cat "$doc.run"
cat <<EOF

The machine may be shared: each section gives the load average when it
began, and the last line the load at the end. Pinning puts the bench on
one core but keeps nobody else off it; the two sides of a ratio take turns,
so both see the same machine. The absolute times hold for this machine
under this load only.

### Targets on this machine

EOF
cat "$doc.targets"
cat <<EOF

A row meets a target when every one of its runs does; "1 of 3 rows" says
how many of a target's rows meet it in every run.
EOF
cat "$doc.body"
cat <<'EOF'

## How each figure is taken

- Size: the bytes of the stripped tessaly.exe of the Release build, its
  section table and flags as `i686-w64-mingw32-objdump -h` and `-p` list them
  (a section takes its bytes rounded up to 512 in the file), and its import
  table. The test command's `size` test fails above `TESSALY_SIZE_LIMIT`.
  How the program came to its size is in docs/size-history.md.
- Start-up, warm (`bench/startup_bench.cpp`): a 32-bit driver under Wine
  starts each program with CreateProcess and polls every millisecond until
  what the user waits for is there: for Tessaly the About page shown, owned
  by the main window, and both windows and all their visible controls
  painted. It then closes the program with WM_CLOSE. The floor that matters
  is `bare_tabs.exe`: the platform's whole part of Tessaly's start-up, on
  Tessaly's own templates and by platform calls alone (the common controls
  loaded, the tab control filled, the About page created, given its icon,
  placed, shown and painted). `bare_dialog.exe` is a dialog of the main
  window's size with one button: the floor of any dialog program. Both are
  built with the toolchain and flags of tessaly.exe. Each program is started
  once to warm the caches, then 21 times per run, taking turns; medians.
- Start-up from cold (`bench/cold_start.cpp`): what a user waits for after
  clicking the menu entry when no Wine program is running. The Debian
  packages are installed and `/usr/bin/tessaly`, the package's launcher,
  makes its prefix in a home of the bench's own on a first start, which is
  not timed. A native program watches the X display from outside Wine: each
  program's still screen is its reference; then for every start Wine is
  stopped in the prefix (`wineserver -k`, `wineserver -w`), the program is
  started, and the screen is read about every millisecond until it equals
  the reference. The floor is `bare_tabs.exe` started cold by `wine` in the
  same prefix. Five starts of each per run, taking turns; medians. The disk
  cache is warm.
- Tab switch (`bench/tab_switch_bench.cpp`): in process. The bench links
  Tessaly's own host, creates the main dialog and sends TCM_SETCURFOCUS to
  its tab control, as a click does. The floors run on the same main dialog
  and templates with a dialog procedure that does nothing: create and
  destroy alone; that with the page placed and shown; and that with the tab
  selection moved, everything the platform must do for a tab change. Every
  switch is timed on its own, round the eight tabs after a warm-up round;
  medians.
- Scanning and formatting (`bench/number_bench.cpp`), natively and as a
  32-bit program under Wine: `ScanNumber` against `strtof`, and
  `FormatText(buffer, 64, "%f", v)` against `snprintf`, the routines taking
  turns over texts people type into the pages and results the pages print,
  nine rounds after a warm-up, medians per call. In the 32-bit build the
  bench also calls msvcrt.dll's own strtod and _snprintf, what the user's
  platform has. Every scanned value and formatted text is checked first.
- One whole OK: each page's compute routine as OK runs it, on a page of
  fixed arrays, with typical inputs, against one `%f` of 5033.069824 by the
  platform's snprintf; the last result is checked against a table.
- e^x and ln x (`bench/number_bench.cpp`): `ExpRounded` against `exp` over
  the thermistor page's exponents and `LnRounded` against `log` over its
  resistance ratios, in three loops: the results summed, stored to an
  array (the throughput), and each call waiting on the last (the latency);
  the loop alone, around a call that gives back its argument, is beside
  them. Each result is checked to be within one unit in the last place of
  the C library's. The run with glibc's FMA and AVX2 code switched off
  (`GLIBC_TUNABLES`) shows whether glibc's lead comes from fused
  multiply-adds; the loader's diagnostics confirm the setting.
- tessaly-calc (`bench/cli_bench.cpp`), natively, the bench and every
  process it starts on the one pinned core, standard output to /dev/null,
  each process's start-up included. Each program first writes each output to
  a file once, untimed: its lines are counted, and the bench says whether
  two builds wrote the same bytes.
  - against earlier builds: a mixed batch (`bench/mixed_input`, seeded:
    lines over all the calculators, every quantity each computes, units at
    random, numbers written as people write them, and now and then a value
    left out, which the page answers with its message); 200,000 lines of the
    seven commands in turn; `resonance --capacitance 100 --sweep
    inductance=1:1000000:1` in each format; and that sweep's peak resident
    memory as CSV (`wait4`'s maximum resident set);
  - batch against one process per computation: 2,000 processes, the seven
    commands in turn, against one batch of 200,000 lines of them;
  - against GNU units (Debian's `units`), on the same resonance
    computations (1 to 1000 uH with 100 pF, in kHz; units given the formula
    `1/(2 pi sqrt(L microhenry 100 picofarad))`): 500 processes of each, one
    of each in turn,
    and 100,000 computations on one standard input;
  - a chart against a table: the same 1,000,000-point sweep with `--format
    svg` and `--format csv`, points per second, and the kilobytes each
    writes.
- The browser page (`tests/web/bench.mjs`, `bash tests/web/run.sh bench`):
  the built page in Debian's Chromium, headless, driven by playwright-core,
  pinned to two cores. Each run loads the page 21 times from file://, each in
  a fresh browser context, against the same page without its WebAssembly
  module; then it presses Enter (OK) 101 times on the Resonance page and
  types a digit 101 times into a field, timing each key from the event's
  time stamp to the text in the field and to the next frame; medians per
  run. Headless Chromium paints on its frame clock, so paint times come in
  steps of about 16 ms, and its clock is coarsened to 0.1 ms.
EOF
} >"$doc.whole"
mv "$doc.whole" "$root/BENCHMARKS.md"
rm -f "$doc.run" "$doc.targets" "$doc.body"
echo "wrote BENCHMARKS.md" >&2
