#!/usr/bin/env bash
# first-start-check.sh PROGRAM: starts the program as a new user does, on a virtual screen (Xvfb), with a copy of
# its program folder without databases and settings of its own, waits for its main window and ends it.
# Fails when the program ends before its main window shows or the window does not come within two minutes.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$program")" "$work/program"
rm -f "$work/program"/*.mdb "$work/program"/*.update
mkdir -p "$work/config"

# Inside the X server: the program in the background, then a wait for a shown window of its main window's title.
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
"$1" >"$2/program.log" 2>&1 &
pid=$!
for _ in $(seq 240); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "The program ended before its main window showed (exit status $?)." >&2
    exit 1
  fi
  if xdotool search --onlyvisible --name '^Quarveltonix' >/dev/null 2>&1; then
    kill "$pid"
    wait "$pid" 2>/dev/null
    exit 0
  fi
  sleep 0.5
done
kill "$pid"
echo "No main window within two minutes." >&2
exit 1
INSIDE

status=0
QUARVELTONIX_HOME=$work/program XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$work/program/$(basename "$program")" "$work" ||
  status=$?
if [ "$status" -ne 0 ]; then
  cat "$work/program.log" >&2 || true
  exit "$status"
fi
echo "First start: the main window showed."
