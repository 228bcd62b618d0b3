#!/bin/sh
# side_by_side.sh COUNT PROGRAM [ARGUMENTS...]: runs a GoogleTest program as COUNT processes at once, each
# with every COUNT-th of the cases CTest gave this test (GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX; every case
# when they are unset). For tests that mostly wait (for an X server, a window manager, a settling window):
# one CTest test keeps several of those waits going while the other cores run the rest. Every case still
# runs once. Each process's output follows the others' once all have ended; the exit code is the first
# failing process's, 77 (skipped) when every process was skipped, else 0.
count=$1
shift
total=${GTEST_TOTAL_SHARDS:-1}
index=${GTEST_SHARD_INDEX:-0}
work=$(mktemp -d)
pids=""
trap 'kill $pids 2>/dev/null; rm -rf "$work"; exit 143' TERM INT
part=0
while [ $part -lt "$count" ]; do
    GTEST_TOTAL_SHARDS=$((total * count)) GTEST_SHARD_INDEX=$((index * count + part)) "$@" >"$work/$part" 2>&1 &
    pids="$pids $!"
    part=$((part + 1))
done
status=0
skipped=0
part=0
for pid in $pids; do
    wait "$pid"
    code=$?
    part=$((part + 1))
    echo "----- process $part of $count (exit code $code) -----"
    cat "$work/$((part - 1))"
    if [ $code = 77 ]; then
        skipped=$((skipped + 1))
    elif [ $code != 0 ] && [ $status = 0 ]; then
        status=$code
    fi
done
rm -rf "$work"
if [ $status = 0 ] && [ $skipped = "$count" ]; then
    status=77
fi
exit $status
