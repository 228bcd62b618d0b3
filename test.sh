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
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/quarveltonix-ccache}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# The compiler's own list of included files instead of a second run of the preprocessor to look a file up:
# on a miss (a new clone, an edited header) that run cost a sixth of each compile.
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}
# Paths relative to the checkout, so every clone and worktree shares one compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" -j "$jobs"
# One test more than cores: part of many tests' time is waiting (for the disk, as every database write is
# synced, and for an X server or window manager), and a waiting test leaves its core to the next one.
ctest --test-dir "$build_dir" --output-on-failure -j "$((jobs + 1))"
