#!/usr/bin/env bash
# Runs the program under valgrind's memcheck through a few whole dialogues. Any memory error, any
# block left unfreed at exit, or output other than the expected bytes fails the run.
#
#   tests/memcheck.sh PROGRAM
set -euo pipefail

program=${1:?usage: tests/memcheck.sh PROGRAM}
cases=$(dirname "$0")/dialogue
output=$(mktemp)
trap 'rm -f "$output"' EXIT

# input file : expected output
dialogues=(
    route_0_0_to_3_0:route_0_0_to_3_0
    same_square_1_2:same_square_1_2
    knight_x_4:rejected
    knight_x_not_a_number:rejected
)

for dialogue in "${dialogues[@]}"; do
    input=${dialogue%%:*}
    expected=${dialogue#*:}
    echo "memcheck: $input"
    valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
        --errors-for-leak-kinds=all --track-origins=yes \
        "$program" <"$cases/input/$input.txt" >"$output"
    cmp "$output" "$cases/expected/$expected.txt"
done
echo "memcheck: ${#dialogues[@]} dialogues, no errors, nothing left allocated"
