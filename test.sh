#!/usr/bin/env bash
# Installs what is missing, builds (Debug, assertions on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

build_dir=${QV_TEST_BUILD_DIR:-build/test}
jobs=$(nproc)
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/quarveltonix-ccache}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
