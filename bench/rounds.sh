#!/usr/bin/env bash
# Takes benchmark figures as bench/README.md gives them: each item run in a fresh process pinned to one core,
# all items in turn, round after round. Prints every figure of every benchmark (CPU and wall time in its unit,
# and its counters: later_cpu_ms, program_over_floor, first_peak_mib ...) per round, with the median, the
# least and the highest, the first of the process over the later ones where the benchmark shows later_cpu_ms;
# then each benchmark's median CPU time over the last benchmark's (the floor, or the build before), and the
# load average before and after. Fails when a benchmark reports an error.
#
#   bench/rounds.sh [-r ROUNDS] [-c CORE] PROGRAM:FILTER...
#
# PROGRAM is a benchmark program built in Release, FILTER what --benchmark_filter takes: one benchmark
# (^BM_FirstServoSearch/) or those that belong in one process ('^BM_ServoSearch/|^BM_ServoSearchFloor/'). A
# benchmark with repetitions gives the median of them. ROUNDS (default 7), CORE (default 5). Two builds
# compare by naming the same filter for each:
#
#   bench/rounds.sh -r 5 old/bench/bench_search:^BM_ResultsWindowOpen/ \
#       build/release/bench/bench_search:^BM_ResultsWindowOpen/ build/release/bench/bench_search:^BM_ResultsWindowOpenFloor/
set -euo pipefail
rounds=7
core=5
while getopts "r:c:" option; do
  case $option in
    r) rounds=$OPTARG ;;
    c) core=$OPTARG ;;
    *) sed -n '8p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { sed -n '8p' "$0" >&2; exit 2; }

# The benchmarks run as run.sh starts the program: its heap on transparent huge pages where offered. Set
# GLIBC_TUNABLES (glibc.malloc.hugetlb=0 for none) to measure otherwise.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1}

figures=$(mktemp)
trap 'rm -f "$figures"' EXIT

# Appends "program benchmark|figure|value" lines of one process running the item's benchmarks (read from
# Google Benchmark's JSON, one key a line; benchmarks of one process may have different counters).
run() {
  local program=${1%%:*} filter=${1#*:}
  local label
  label=$(basename "$(dirname "$program")")/$(basename "$program")
  taskset -c "$core" "$program" --benchmark_filter="$filter" --benchmark_format=json 2>/dev/null |
    awk -v label="$label" '
      /^  "benchmarks": \[/ { inside = 1; next }
      !inside { next }
      /^    \{/ { delete run; count = 0; next }
      /^    \}/ {
        if (run["error_occurred"] == "true") { print label " " run["name"] ": " run["error_message"] > "/dev/stderr"; failed = 1; next }
        if (run["run_type"] == "aggregate" && run["aggregate_name"] != "median") next
        if (run["run_type"] != "aggregate" && run["repetitions"] > 1) next # their median stands for them
        name = run["run_name"]; gsub(/\/(iterations|repeats|threads|min_time):[^\/]*|\/real_time/, "", name)
        for (i = 1; i <= count; i++) {
          key = keys[i]
          if (key == "real_time" || key == "cpu_time")
            print label " " name "|" key "_" run["time_unit"] "|" run[key] + 0
          else if (key !~ /^(name|family_index|per_family_instance_index|run_name|run_type|repetitions|repetition_index|threads|iterations|time_unit|label|aggregate_name|aggregate_unit|error_occurred|error_message)$/)
            print label " " name "|" key "|" run[key] + 0
        }
        found = 1; next
      }
      match($0, /^      "[^"]+": /) {
        key = substr($0, 8, RLENGTH - 10); value = substr($0, RLENGTH + 1); sub(/,$/, "", value); gsub(/^"|"$/, "", value)
        if (!(key in run)) keys[++count] = key
        run[key] = value
      }
      END { exit (found && !failed) ? 0 : 1 }' >>"$figures"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((round = 0; round < rounds; round++)); do
  for item in "$@"; do
    run "$item" || { echo "$item failed" >&2; exit 1; }
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

awk -F'|' '
  function median(list,    v, n, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    least = v[1]; highest = v[n]
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  !(($1, $2) in values) { if (!($1 in seen)) { seen[$1] = 1; keys[++count] = $1 }; order[$1] = order[$1] " " $2 }
  { values[$1, $2] = values[$1, $2] " " $3 }
  END {
    for (k = 1; k <= count; k++) {
      key = keys[k]; print key
      n = split(order[key], names, " ")
      for (f = 1; f <= n; f++) {
        m = median(values[key, names[f]])
        printf "  %-20s median %.4g (%.4g-%.4g); rounds:%s\n", names[f], m, least, highest, values[key, names[f]]
        if (names[f] ~ /^cpu_time/) cpu[key] = m
        if (names[f] == "later_cpu_ms") later[key] = m
      }
      if ((key in cpu) && later[key] > 0) printf "  first over later     %.2f (the medians)\n", cpu[key] / later[key]
    }
    last = keys[count]
    if (count > 1 && cpu[last] > 0)
      for (k = 1; k <= count; k++)
        if (keys[k] in cpu) printf "%s: median CPU time over the last one'"'"'s %.2f\n", keys[k], cpu[keys[k]] / cpu[last]
  }' "$figures"
