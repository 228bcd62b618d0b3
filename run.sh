#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it on its program folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

build_dir=build/release
. scripts/compiler-cache.sh
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
# Large allocations of the compiler on huge pages where the system offers them: fewer page faults.
GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1} cmake --build "$build_dir" -j "$(nproc)" --target quarveltonix

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: set DISPLAY (or run under xvfb-run), or QT_QPA_PLATFORM=offscreen to start without one." >&2
  exit 1
fi
# The program's heap on transparent huge pages where the system offers them on request (madvise): a window
# or a search that takes memory the process has not used before takes far fewer page faults (the first results
# window of a session a quarter to nearly half less time). Elsewhere it changes nothing.
GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1} exec "$build_dir/program/quarveltonix" "$@"
