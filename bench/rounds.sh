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

figures=$(mktemp)
trap 'rm -f "$figures"' EXIT

# Appends "program benchmark|figure|value" lines of one process running the item's benchmarks.
run() {
  local program=${1%%:*} filter=${1#*:}
  local label
  label=$(basename "$(dirname "$program")")/$(basename "$program")
  taskset -c "$core" "$program" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
    awk -F, -v label="$label" '
      NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); header[i] = $i }; next }
      {
        gsub(/"/, "", $1)
        if ($9 == "true") { print label " " $1 ": " $10 > "/dev/stderr"; failed = 1; next }
        name = $1; sub(/\/.*/, "", name)
        if ($1 ~ /_(mean|stddev|cv)$/) next
        if ($1 ~ /repeats:/ && $1 !~ /_median$/) next # the repetitions: their median row stands for them
        for (i = 1; i <= NF; i++)
          if ($i != "" && (header[i] == "cpu_time" || header[i] == "real_time" || i > 10))
            print label " " name "|" (i <= 4 ? header[i] "_" $5 : header[i]) "|" $i
        found = 1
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
