#!/usr/bin/env bash
# Installs what is missing, builds (Debug, assertions on) and runs every test: the "test" preset of
# CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

jobs=${QV_JOBS:-$(nproc)}
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
# One test more than cores: part of many tests' time is waiting (for the disk, as every database write is
# synced, and for an X server or window manager), and a waiting test leaves its core to the next one.
ctest --preset test -j "$((jobs + 1))"
