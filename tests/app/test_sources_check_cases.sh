#!/usr/bin/env bash
# test_sources_check_cases.sh SOURCE_DIR COMPILER: scripts/test-sources-check.py, which CI runs on the test build,
# on a build folder of its own whose one unity batch holds two test sources: the second uses what only the first
# includes. The batch compiles; the check must fail on the second source alone, and pass once it includes it.
set -uo pipefail
source_dir=$1 compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/source/tests" "$work/build/Unity"
printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$work/source" >"$work/build/CMakeCache.txt"
printf '#include <vector>\nstd::vector<int> first;\n' >"$work/source/tests/first.cpp"
printf 'std::vector<int> second;\n' >"$work/source/tests/second.cpp"
printf '#include "%s"\n#include "%s"\n' "$work/source/tests/first.cpp" "$work/source/tests/second.cpp" \
  >"$work/build/Unity/unity_0_cxx.cxx"
cat >"$work/build/compile_commands.json" <<JSON
[{"directory": "$work/build", "file": "$work/build/Unity/unity_0_cxx.cxx",
  "command": "$compiler -std=c++20 -o unity_0_cxx.cxx.o -c $work/build/Unity/unity_0_cxx.cxx"}]
JSON
check() { python3 "$source_dir/scripts/test-sources-check.py" "$work/build" 2; }

failed=0
"$compiler" -std=c++20 -fsyntax-only "$work/build/Unity/unity_0_cxx.cxx" || { echo "FAILED: the batch itself does not compile"; failed=1; }
output=$(check 2>&1)
if [ $? -eq 0 ] || ! grep -q '^tests/second.cpp does not compile alone' <<<"$output"; then
  echo "FAILED: a source that lacks an include passed:"; echo "$output"; failed=1
fi
grep -q 'first.cpp does not compile' <<<"$output" && { echo "FAILED: a whole source failed:"; echo "$output"; failed=1; }
printf '#include <vector>\nstd::vector<int> second;\n' >"$work/source/tests/second.cpp"
output=$(check 2>&1) || { echo "FAILED: sources that include what they use failed:"; echo "$output"; failed=1; }
grep -q '^2 of 2 test and benchmark sources compile alone.$' <<<"$output" || { echo "FAILED: $output"; failed=1; }
[ $failed = 0 ] && echo "ok: a test source that lacks an include fails the check, and passes once it has it"
exit $failed
