#!/usr/bin/env bash
# Installs what is missing, builds (Debug, assertions on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

build_dir=${QV_TEST_BUILD_DIR:-build/test}
jobs=${QV_JOBS:-$(nproc)}
# Large allocations of the compiler and linker on huge pages where the system offers them: far fewer page
# faults, about a fifth off each compiler run.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1}
. scripts/compiler-cache.sh

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" -j "$jobs"
# One test more than cores: part of many tests' time is waiting (for the disk, as every database write is
# synced, and for an X server or window manager), and a waiting test leaves its core to the next one.
ctest --test-dir "$build_dir" --output-on-failure -j "$((jobs + 1))"
