#!/usr/bin/env bash
# The first servo search of a process against its floor: runs BM_FirstServoSearch and
# BM_FirstServoSearchFloor in turn, each in a fresh process pinned to one core, and prints each one's CPU
# times, their medians and the ratios of the medians to the floor's.
#
#   bench/search/first_search_ratio.sh BENCH_SEARCH [ROUNDS] [CORE]
#
# BENCH_SEARCH is a bench_search built in Release; ROUNDS (default 7) processes of each; CORE (default 5).
set -euo pipefail
bench=${1:?usage: first_search_ratio.sh BENCH_SEARCH [ROUNDS] [CORE]}
rounds=${2:-7}
core=${3:-5}
names=(BM_FirstServoSearch BM_FirstServoSearchFloor)

# The CPU time in ms of the one benchmark the filter selects.
cpu_ms() {
  taskset -c "$core" "$bench" --benchmark_filter="^$1/" --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$1/" 'index($1, name) == 1 { print $4 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A times
for ((i = 0; i < rounds; i++)); do
  for name in "${names[@]}"; do
    times[$name]+="$(cpu_ms "$name") "
  done
done
floor=$(printf '%s\n' ${times[BM_FirstServoSearchFloor]} | median)
for name in "${names[@]}"; do
  m=$(printf '%s\n' ${times[$name]} | median)
  awk -v n="$name" -v t="${times[$name]}" -v m="$m" -v f="$floor" \
    'BEGIN { printf "%-32s ms: %s; median %.1f; over the floor %.2f\n", n, t, m, m / f }'
done
