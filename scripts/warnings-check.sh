#!/usr/bin/env bash
# warnings-check.sh LOG...: counts the compiler's and the linker's warnings in build logs (GCC's and Clang's
# "file:line:column: warning: ..." lines, a linker's "warning:") and fails when there is any. CI builds without
# -Werror, as another compiler version may warn where this one does not, and checks its logs with this instead:
# every build runs to its end and the check lists each warning once, with the count of each option.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 LOG..." >&2; exit 2; }
warnings=$(grep -h -E '(^|[: ])warning: ' "$@" | sort -u || true)
if [ -z "$warnings" ]; then
  echo "No warnings in $# build log(s)."
  exit 0
fi
echo "$warnings"
echo
echo "$(wc -l <<<"$warnings") warning(s) in the build logs, by option:"
grep -o -E '\[-W[^]]*\]' <<<"$warnings" | sort | uniq -c | sort -rn || true
exit 1
