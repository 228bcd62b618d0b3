#!/usr/bin/env bash
# Installs what is missing, builds the program (the "release" preset of CMakePresets.json) and starts it on
# its program folder.
#   ./run.sh [ARGUMENTS...]   the program, with its command-line arguments
#   ./run.sh --check          builds, starts the program on a virtual screen with a new program folder, waits
#                             for its main window and ends it: fails when the program does not come up
set -euo pipefail
cd "$(dirname "$0")"
# Said before minutes of building: the program needs a display (--check brings its own virtual screen).
if [ "${1:-}" != "--check" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: set DISPLAY (or run under xvfb-run), or QT_QPA_PLATFORM=offscreen to start without one." >&2
  exit 1
fi
scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "${QV_JOBS:-$(nproc)}"
program=$PWD/build/release/program/quarveltonix

if [ "${1:-}" = "--check" ]; then
  exec scripts/first-start-check.sh "$program"
fi
# The program's heap on transparent huge pages where the system offers them on request (madvise): a window
# or a search that takes memory the process has not used before takes far fewer page faults (the first results
# window of a session a quarter to nearly half less time). Elsewhere it changes nothing.
GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1} exec "$program" "$@"
