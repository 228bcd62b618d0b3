#!/usr/bin/env bash
# Formats C++ sources with clang-format and the checkout's .clang-format.
#
#   scripts/format.sh                  every .h and .cpp file git tracks
#   scripts/format.sh FILE...          the given files (those that are not .h or .cpp are passed over)
#   scripts/format.sh --check [FILE...]  changes nothing; lists the files that are not formatted and fails
#   scripts/format.sh --changed BASE   the .h and .cpp files changed since the commit BASE (with --check too)
#
# clang-format comes from the Debian package (scripts/install-deps.sh): another version may lay out
# the same code differently, so every checkout formats with the same one.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
base=""
files=()
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=true ;;
    --changed) base=${2:?--changed needs a commit}; shift ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) files+=("$1") ;;
  esac
  shift
done

command -v clang-format >/dev/null || { echo "clang-format is missing: run scripts/install-deps.sh" >&2; exit 2; }

if [ -n "$base" ]; then
  # Files added, copied, modified or renamed since the base; deleted ones are gone.
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.h' '*.cpp')
elif [ ${#files[@]} -eq 0 ]; then
  mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
fi

sources=()
for f in "${files[@]}"; do
  case "$f" in
    *.h|*.cpp) [ -f "$f" ] && sources+=("$f") ;;
  esac
done
[ ${#sources[@]} -eq 0 ] && exit 0

if ! $check; then
  printf '%s\0' "${sources[@]}" | xargs -0 -n 50 clang-format -i --style=file
  exit 0
fi

# In batches side by side, not one clang-format process per file: the whole tree is checked in seconds.
unformatted=()
mapfile -t unformatted < <(printf '%s\0' "${sources[@]}" |
  xargs -0 -n 100 -P "$(nproc)" clang-format --dry-run --Werror --style=file 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted (scripts/format.sh FILE... formats them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
