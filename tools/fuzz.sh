#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (seconds, default 60), all at once, from the committed seeds; targets
# named after the seconds run alone (tools/fuzz.sh 10 calculators). Any crash,
# overrun, sanitizer report or hang fails the run; the input that caused it
# is kept in the build directory's artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${TESSALY_FUZZ_DIR:-build/fuzz}
targets=(scan_number format_text calculators exp_log cli)
[ $# -le 1 ] || targets=("${@:2}")

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSALY_FUZZ=ON \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
declare -A pids
for target in "${targets[@]}"; do
    # A scratch corpus, so the runs never write into the committed seeds.
    corpus=$build/corpus/$target
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp fuzz/corpus/"$target"/* "$corpus"/
    options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
             -artifact_prefix="$build/artifacts/$target-")
    case $target in
    scan_number) options+=(-max_len=600 -dict=fuzz/number.dict) ;;
    format_text) options+=(-max_len=14) ;;
    calculators) options+=(-max_len=4096 -dict=fuzz/number.dict) ;;
    exp_log) options+=(-max_len=16) ;;
    cli) options+=(-max_len=1024 -dict="$build/fuzz/cli.dict") ;;
    esac
    "$build/fuzz/fuzz_$target" "${options[@]}" "$corpus" >"$build/$target.log" 2>&1 &
    pids[$target]=$!
done

# A line every 15 s while they run: the inputs each has run so far, as its
# log last counted them.
step=15
for ((elapsed = step; elapsed < seconds; elapsed += step)); do
    sleep "$step"
    [ -n "$(jobs -rp)" ] || break
    line="fuzz: $elapsed s of $seconds:"
    for target in "${targets[@]}"; do
        runs=$(grep -aoE '^#[0-9]+' "$build/$target.log" | tail -n 1 || true)
        line+=" $target ${runs#\#},"
    done
    echo "${line%,} inputs"
done

failed=0
for target in "${targets[@]}"; do
    if wait "${pids[$target]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || true)
        echo "fuzz $target: passed, ${runs:-?} inputs in ${seconds} s"
    else
        echo "fuzz $target: FAILED; its log, $build/$target.log, ends:"
        tail -n 40 "$build/$target.log"
        failed=1
    fi
done
exit $failed
