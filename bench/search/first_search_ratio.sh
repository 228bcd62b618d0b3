#!/usr/bin/env bash
# The first servo search of a process against its floor: runs BM_FirstServoSearch and
# BM_FirstServoSearchFloor in turn, each in a fresh process pinned to one core, and prints each one's CPU
# times, their medians and the ratio of the medians (program / floor).
#
#   bench/search/first_search_ratio.sh BENCH_SEARCH [ROUNDS] [CORE]
#
# BENCH_SEARCH is a bench_search built in Release; ROUNDS (default 7) processes of each; CORE (default 5).
set -euo pipefail
bench=${1:?usage: first_search_ratio.sh BENCH_SEARCH [ROUNDS] [CORE]}
rounds=${2:-7}
core=${3:-5}

# The CPU time in ms of the one benchmark the filter selects.
cpu_ms() {
  taskset -c "$core" "$bench" --benchmark_filter="^$1/" --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$1/" 'index($1, name) == 1 { print $4 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

program=()
floor=()
for ((i = 0; i < rounds; i++)); do
  program+=("$(cpu_ms BM_FirstServoSearch)")
  floor+=("$(cpu_ms BM_FirstServoSearchFloor)")
done
p=$(printf '%s\n' "${program[@]}" | median)
f=$(printf '%s\n' "${floor[@]}" | median)
echo "program ms: ${program[*]}; median $p"
echo "floor ms:   ${floor[*]}; median $f"
awk -v p="$p" -v f="$f" 'BEGIN { printf "program / floor: %.2f\n", p / f }'
