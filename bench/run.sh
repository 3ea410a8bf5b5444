#!/usr/bin/env bash
# Benchmark: one whole dialogue on the longest route (knight (0, 0), target (3, 0)), for the
# release program linked statically and dynamically, side by side. Instructions are counted by
# valgrind's callgrind, which counts exactly, so the figures repeat on a busy machine; peak memory
# is the maximum resident set size from /usr/bin/time -v.
#
#   bench/run.sh [--check]
#
# --check: also fail when the static build needs TARGET_INSTRUCTIONS or more.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly TARGET_INSTRUCTIONS=150000
check=false
[[ ${1:-} == --check ]] && check=true

input=tests/dialogue/input/route_0_0_to_3_0.txt
expected=tests/dialogue/expected/route_0_0_to_3_0.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --workflow --preset release >"$scratch/build.log"
cmake --workflow --preset release-dynamic >>"$scratch/build.log"

# Prints the instruction count and the peak resident set size in KiB of one dialogue.
measure() {
    local program=$1
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" \
        <"$input" >"$scratch/output" 2>"$scratch/callgrind.log"
    cmp "$scratch/output" "$expected"
    local instructions
    instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$scratch/callgrind.log")
    /usr/bin/time -v "$program" <"$input" 2>"$scratch/time.log" >/dev/null
    local peak
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p' "$scratch/time.log")
    echo "$instructions $peak"
}

static=$(measure build/release/knight-route)
dynamic=$(measure build/release-dynamic/knight-route)
read -r static_instructions static_peak <<<"$static"
read -r dynamic_instructions dynamic_peak <<<"$dynamic"

printf '%-8s %14s %18s\n' build instructions 'peak memory (KiB)'
printf '%-8s %14s %18s\n' static "$static_instructions" "$static_peak"
printf '%-8s %14s %18s\n' dynamic "$dynamic_instructions" "$dynamic_peak"

if $check && ((static_instructions >= TARGET_INSTRUCTIONS)); then
    echo "the static build needs $static_instructions instructions, the target is under $TARGET_INSTRUCTIONS" >&2
    exit 1
fi
