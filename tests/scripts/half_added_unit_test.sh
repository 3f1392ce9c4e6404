#!/usr/bin/env bash
# A unit added to a list but not to the tables that convert it does not
# build: in a throwaway copy of the tree, each case adds a unit the way a
# hurried change would, and the calculators' build must fail with the
# check that names the table left behind. The copy as it stands must build.
set -euo pipefail
cd "$(dirname "$0")/../.."
check_prefix="half-added unit test"
source tests/scripts/check.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
mkdir "$tree"
git ls-files -z --cached --others --exclude-standard | tar -c --null -T - | tar -x -C "$tree" -f -
cmake -S "$tree" -B "$tree/build" -DBUILD_TESTING=OFF >"$scratch/configure.log" 2>&1 ||
    { sed 's/^/  /' "$scratch/configure.log"; exit 1; }
builds() {
    cmake --build "$tree/build" --target tessaly_calculators -j"$(nproc)" >"$scratch/build.log" 2>&1
}
check as-it-stands "the copy does not build unchanged" builds

# CASE|CHECK|FILE=EDIT...: the check that must stop the build, and the
# edits (sed expressions) that add the unit halfway.
text='calc/page.cpp=s/{"Hz", "kHz", "mHz"}/{"Hz", "kHz", "mHz", "GHz"}/'
meaning='calc/unit_meanings.cpp=s/"kilohertz",     "megahertz"/&, "gigahertz"/'
# clang-format off
cases=(
    "text-and-meaning|a text for each frequency unit|$text|$meaning"
    "and-count|a factor for each frequency unit|$text|$meaning|calc/page.h=s/FrequencyUnitCount = 3/FrequencyUnitCount = 4/"
    'length|a case for each length unit|calc/page.cpp=s/"feet\/in", "inches"}/"feet\/in", "inches", "yards"}/|calc/page.h=s/WavelengthUnitCount = 4/WavelengthUnitCount = 5/'
)
# clang-format on
half_added() {  # CHECK FILE=EDIT...
    local expected=$1 edit file status=0
    shift
    rm -rf "$scratch/saved" && mkdir "$scratch/saved"
    for edit in "$@"; do
        file=${edit%%=*}
        cp "$tree/$file" "$scratch/saved/${file//\//_}"
        sed -i "${edit#*=}" "$tree/$file"
        if cmp -s "$tree/$file" "$scratch/saved/${file//\//_}"; then
            echo "  the edit changed nothing in $file: ${edit#*=}"
            status=1
        fi
    done
    if [ $status -ne 0 ]; then
        :
    elif builds; then
        echo "  the half-added unit built"
        status=1
    elif ! grep -qF "$expected" "$scratch/build.log"; then
        echo "  the build failed, but not with \"$expected\":"
        grep -m 5 'error' "$scratch/build.log" | sed 's/^/  /'
        status=1
    fi
    for edit in "$@"; do
        file=${edit%%=*}
        cp "$scratch/saved/${file//\//_}" "$tree/$file"
    done
    return $status
}
for row in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$row"
    check "${fields[0]}" "a half-added unit was not stopped at compile time" half_added "${fields[@]:1}"
done

# The whole unit, as HACKING.md's checklist adds it, but for its meaning in
# calc/unit_meanings.cpp: it builds, computes, and tessaly-calc's help and manual
# page name it by its text.
whole_unit() {
    local table
    sed -i 's/FrequencyUnitCount = 3/FrequencyUnitCount = 4/' "$tree/calc/page.h"
    sed -i 's/{"Hz", "kHz", "mHz"}/{"Hz", "kHz", "mHz", "GHz"}/' "$tree/calc/page.cpp"
    for table in FrequencyToKilohertz:1000000.0 KilohertzToFrequency:0.000001 FrequencyToKhz:1000000.0 \
        KhzToFrequency:0.000001 FrequencyToMegahertz:1000.0 MegahertzToFrequency:0.001; do
        sed -i "s/\(${table%:*}\[\] = *{[^}]*\)}/\1, ${table#*:}}/" "$tree"/calc/{resonance,wavelength,reactance}.cpp
    done
    cmake --build "$tree/build" --target tessaly-calc tessaly_cli_manual -j"$(nproc)" >"$scratch/build.log" 2>&1 ||
        { grep -m 5 'error' "$scratch/build.log" | sed 's/^/  /'; return 1; }
    local calc=$tree/build/tessaly-calc
    [ "$("$calc" resonance --inductance 10 --capacitance 100 --frequency-unit GHz)" = "frequency 0.005033 GHz" ] ||
        { echo "  computed: $("$calc" resonance --inductance 10 --capacitance 100 --frequency-unit GHz 2>&1)"; return 1; }
    [ "$("$calc" wavelength --frequency 1 --frequency-unit GHz | head -n 1)" = "$("$calc" wavelength --frequency 1000 | head -n 1)" ] ||
        { echo "  1 GHz is not 1000 MHz on the wavelength page"; return 1; }
    "$calc" resonance --help | grep -qE '^ +GHz +GHz$' || { echo "  the help does not name GHz"; return 1; }
}
check whole-unit "a unit added whole, but for its meaning, does not work" whole_unit
finish
