#!/usr/bin/env bash
# test_sources_check_cases.sh SOURCE_DIR COMPILER: scripts/test-sources-check.py, which CI runs on the test build,
# on a build folder of its own whose one unity batch holds a test source that includes what it uses, two that use
# what only the first includes (one of the tests, one of the benchmarks), and one that takes a standard header from
# the batch's precompiled header (here a prefix header). The batch compiles; the check must fail on each source
# alone that lacks an include, on the one that leans on the precompiled header only without it, and pass once
# every source includes what it uses.
set -uo pipefail
source_dir=$1 compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/source/tests" "$work/source/bench" "$work/build/Unity"
printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$work/source" >"$work/build/CMakeCache.txt"
printf '#include <map>\n' >"$work/build/prefix.hxx"
printf '#include <vector>\nstd::vector<int> first;\n' >"$work/source/tests/first.cpp"
printf 'std::vector<int> second;\n' >"$work/source/tests/second.cpp"
printf 'std::vector<int> measured;\n' >"$work/source/bench/bench_third.cpp"
printf 'std::map<int, int> prefixed;\n' >"$work/source/tests/prefixed.cpp"
for source in tests/first.cpp tests/second.cpp bench/bench_third.cpp tests/prefixed.cpp; do
  printf '#include "%s"\n' "$work/source/$source"
done >"$work/build/Unity/unity_0_cxx.cxx"
cat >"$work/build/compile_commands.json" <<JSON
[{"directory": "$work/build", "file": "$work/build/Unity/unity_0_cxx.cxx",
  "command": "$compiler -std=c++20 -include $work/build/prefix.hxx -o unity_0_cxx.cxx.o -c $work/build/Unity/unity_0_cxx.cxx"}]
JSON

failed=0
"$compiler" -std=c++20 -include "$work/build/prefix.hxx" -fsyntax-only "$work/build/Unity/unity_0_cxx.cxx" ||
  { echo "FAILED: the batch itself does not compile"; failed=1; }

# check OPTIONS | exit status | the sources it finds not compiling alone (sorted) | its last line
run_cases() {
  local entry options expected sources summary output status found
  for entry in "$@"; do
    IFS='|' read -r options expected sources summary <<<"$entry"
    # shellcheck disable=SC2086 # the options are words
    output=$(python3 "$source_dir/scripts/test-sources-check.py" $options "$work/build" 2 2>&1)
    status=$?
    found=$(sed -n 's/ does not compile alone:$//p' <<<"$output" | sort | tr '\n' ' ')
    if [ "$status" -ne "$expected" ] || [ "$found" != "$sources" ] || [ "$(tail -n 1 <<<"$output")" != "$summary" ]; then
      echo "FAILED: check $options: exit status $status (expected $expected), found \"$found\" (expected \"$sources\"):"
      echo "$output"
      failed=1
    else
      echo "ok: check $options: found \"$found\""
    fi
  done
}

run_cases \
  "|1|bench/bench_third.cpp tests/second.cpp |2 of 4 test and benchmark sources compile alone." \
  "--without-precompiled-header|1|bench/bench_third.cpp tests/prefixed.cpp tests/second.cpp |1 of 4 test and benchmark sources compile alone."
for source in tests/second.cpp bench/bench_third.cpp; do
  printf '#include <vector>\nstd::vector<int> alone;\n' >"$work/source/$source"
done
run_cases \
  "|0||4 of 4 test and benchmark sources compile alone." \
  "--without-precompiled-header|1|tests/prefixed.cpp |3 of 4 test and benchmark sources compile alone."
printf '#include <map>\nstd::map<int, int> prefixed;\n' >"$work/source/tests/prefixed.cpp"
run_cases "--without-precompiled-header|0||4 of 4 test and benchmark sources compile alone."
exit $failed
