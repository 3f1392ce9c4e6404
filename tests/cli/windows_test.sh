#!/usr/bin/env bash
# tessaly-calc.exe as built for Windows: marked for ASLR, DEP and no SEH
# handler, stripped, and as quick writing to the NUL device (a character
# device, which the C runtime takes for a terminal) as to a pipe, with the
# line ends of Windows text; and drawing the README's charts byte for byte
# as the native build drew them (which the README's test keeps current).
# Runs it under Wine in the project's prefix.
# Usage: windows_test.sh OBJDUMP TESSALY-CALC.EXE
set -euo pipefail
objdump=$1
exe=$2
status=0
fail() {
    echo "$exe: $*"
    status=1
}

headers=$("$objdump" -p "$exe")
for flag in DYNAMIC_BASE NX_COMPAT NO_SEH; do
    grep -qw "$flag" <<<"$headers" || fail "has no $flag flag"
done
if "$objdump" -h "$exe" | grep -q '\.debug'; then
    fail "is not stripped"
fi

# shellcheck source=tools/wine-env.sh
source "$(dirname "$0")/../../tools/wine-env.sh"
ensure_display
trap stop_private_display EXIT
ensure_prefix

sweep=(resonance --inductance 10 --sweep capacitance=1:100000:1)
milliseconds() { echo $(($(date +%s%N) / 1000000)); }
# Wine's own start-up once, then each way.
wine "$exe" "${sweep[@]}" | cat >/dev/null
start=$(milliseconds)
wine "$exe" "${sweep[@]}" | cat >/dev/null
pipe=$(($(milliseconds) - start))
start=$(milliseconds)
wine "$exe" "${sweep[@]}" >/dev/null
device=$(($(milliseconds) - start))
echo "100000 points: $pipe ms to a pipe, $device ms to the NUL device"
((device <= 3 * pipe + 1000)) || fail "takes $device ms to the NUL device against $pipe ms to a pipe"

shown=$(printf 'toroid --inductance 110 --al 1.1\r\n' | wine "$exe" batch --format csv | od -An -c | tr -d '\n' | tr -s ' ')
[[ $shown == *'e \r \n 1 , 9 9 9 . 9 9 9 9 8 9 , 1 1 0 , 1 . 1 , \r \n' ]] || fail "CSV records do not end in CR LF: $shown"
# LF, CR LF and a lone CR each end a line, counted as lines.
shown=$(printf 'toroid --inductance 110 --al 1.1\rtoroid --inductance 110 --al 4\n\rtoroid --inductance 110 --al 457\r\n' |
        wine "$exe" batch --format csv | tr -d '\r' | tail -n +2 | tr '\n' ' ')
[[ $shown == '1,999.999989,110,1.1, 2,524.404424,110,4, 4,49.061209,110,457, ' ]] ||
    fail "a lone CR, LF and CR LF do not each end one line: $shown"
# A first line after a byte-order mark is held whole up to the limit; a
# soft hyphen typed into a value, or a zero-width space in an argument (read
# from a UTF-8 terminal), is taken out; a C1 control is no control in CSV.
pad=$(printf '%*s' $((65536 - 32)) '')
shown=$(printf '\xef\xbb\xbftoroid --inductance 110%s --al 457\r\n' "$pad" | wine "$exe" batch | tr -d '\r')
[[ $shown == 'turns 49.061209' ]] || fail "a line of 65536 bytes after a byte-order mark computes: $shown"
shown=$(printf 'toroid --inductance 110 --al 4\xc2\xad9\r\n' | wine "$exe" batch | tr -d '\r')
[[ $shown == 'turns 149.829835' ]] || fail "a soft hyphen in a value is not taken out: $shown"
shown=$(LC_ALL=C.UTF-8 wine "$exe" toroid --inductance 110 --al $'4\xe2\x80\x8b9' | tr -d '\r')
[[ $shown == 'turns 149.829835' ]] || fail "a zero-width space in an argument is not taken out: $shown"
shown=$(printf 'toroid --inductance 110 --al 1\xc2\x9b2\r\n' | wine "$exe" batch --format csv | od -An -c | tr -d '\n' | tr -s ' ')
[[ $shown == *', 1 1 0 , 1 357 277 275 2 , \r \n' ]] || fail "a C1 control in a CSV cell is not U+FFFD: $shown"

readme=$(dirname "$0")/../../README.md
charts=0
while read -r line; do
    read -ra words <<<"${line#*\$ tessaly-calc }"
    chart=${words[-1]}
    words=("${words[@]:0:${#words[@]}-2}")  # without "> docs/NAME.svg"
    charts=$((charts + 1))
    cmp -s <(wine "$exe" "${words[@]}" </dev/null) "$(dirname "$readme")/$chart" ||
        fail "draws $chart otherwise than the native build"
done < <(grep -hE '^    \$ tessaly-calc .* > docs/[a-z0-9-]+\.svg$' "$readme" "$(dirname "$readme")/docs/tessaly-calc.md")
((charts > 0)) || fail "found no chart in $readme"
exit $status
