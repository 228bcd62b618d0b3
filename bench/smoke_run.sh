#!/bin/sh
# Runs every benchmark of a benchmark program once, each in a process of its own (a benchmark may time the
# first of its process), with QV_BENCH_SMOKE set: small data, one iteration. Fails when a benchmark aborts or
# reports an error; the timings are not looked at.
#
#   bench/smoke_run.sh BENCHMARK_PROGRAM
set -u
program=${1:?usage: smoke_run.sh BENCHMARK_PROGRAM}
export QV_BENCH_SMOKE=1
names=$("$program" --benchmark_list_tests) || { echo "$program could not list its benchmarks"; exit 1; }
[ -n "$names" ] || { echo "$program lists no benchmark"; exit 1; }
failed=0
for name in $names; do
  pattern=$(printf '%s' "$name" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
  if ! "$program" --benchmark_filter="^$pattern\$"; then
    echo "FAILED: $name"
    failed=1
  fi
done
exit $failed
