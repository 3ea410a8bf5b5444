#!/usr/bin/env bash
# Benchmark: one whole dialogue on the longest route (knight (0, 0), target (3, 0)), for the
# release program linked statically and dynamically, side by side. Instructions are counted by
# valgrind's callgrind, which counts exactly, so the figures repeat on a busy machine; peak memory
# is the maximum resident set size from /usr/bin/time -v; size is that of the stripped program.
# The program runs with an empty environment: the C library's start-up reads every variable, so
# the caller's environment would otherwise move the count.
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

cmake --workflow --preset release
cmake --workflow --preset release-dynamic

fail() {
    echo "bench: $*" >&2
    exit 1
}

# The first whole number that PATTERN (a sed expression with one group) finds in FILE.
figure() {
    local value
    value=$(sed -n "s/$2/\\1/p" "$1" | head -n 1)
    [[ $value =~ ^[0-9]+$ ]] || fail "no figure for '$2' in $1:
$(cat "$1")"
    echo "$value"
}

# Measures one dialogue through PROGRAM and prints a row of the table: the program's output must
# be the expected dialogue byte for byte, and every figure must be there.
measure() {
    local name=$1 program=$2
    env -i "$valgrind" --tool=callgrind --callgrind-out-file=/dev/null "$program" \
        <"$input" >"$scratch/output" 2>"$scratch/callgrind.log" ||
        fail "$name: callgrind failed:
$(cat "$scratch/callgrind.log")"
    if ! cmp -s "$scratch/output" "$expected"; then
        fail "$name ($program) printed something other than $expected:
$(diff "$expected" "$scratch/output" || true)"
    fi
    local instructions peak size
    instructions=$(figure "$scratch/callgrind.log" '.*Collected : \([0-9]*\).*')
    /usr/bin/time -v env -i "$program" <"$input" >/dev/null 2>"$scratch/time.log" ||
        fail "$name: /usr/bin/time failed:
$(cat "$scratch/time.log")"
    peak=$(figure "$scratch/time.log" '.*Maximum resident set size (kbytes): \([0-9]*\).*')
    strip -o "$scratch/stripped" "$program"
    size=$(stat -c %s "$scratch/stripped")
    printf '%-8s %14s %18s %16s\n' "$name" "$instructions" "$peak" "$size"
    if [[ $name == static ]]; then
        static_instructions=$instructions
    fi
}

valgrind=$(command -v valgrind) || fail "valgrind is not installed"
printf '%-8s %14s %18s %16s\n' build instructions 'peak memory (KiB)' 'stripped bytes'
static_instructions=
measure static build/release/knight-route
measure dynamic build/release-dynamic/knight-route

if $check && ((static_instructions >= TARGET_INSTRUCTIONS)); then
    fail "the static build needs $static_instructions instructions, the target is under $TARGET_INSTRUCTIONS"
fi
