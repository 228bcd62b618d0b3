#!/usr/bin/env bash
# first-start-check.sh PROGRAM: starts the program as a new user does, on a virtual screen (Xvfb), with a copy of
# its program folder without databases and settings of its own, waits for its main window and ends it.
# The main window is the program's one window with the X window role "quarveltonix-main" (the splash and the
# message boxes have none). Fails, and says which, when the program ends before its main window shows, when it
# shows a message box (before its main window, or within a second after it), or when no main window comes within
# QV_START_SECONDS (120).
set -euo pipefail
program=$(realpath "$1")
for tool in xvfb-run xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$program")" "$work/program"
rm -f "$work/program"/*.mdb "$work/program"/*.update
mkdir -p "$work/config" "$work/cache"

# Inside the X server: the program in the background, then a look at its shown windows twice a second.
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
program=$1 work=$2 seconds=$3
# The outcome goes to a file: xvfb-run's own exit status replaces it when its clean-up fails.
trap 'echo $? >"$work/status"' EXIT
"$program" >"$work/program.log" 2>&1 &
pid=$!

# The program's shown windows, one line each: "main", "dialog <title>" or "other".
shown_windows() {
  local id properties
  for id in $(xdotool search --onlyvisible --pid "$pid" '' 2>/dev/null); do
    properties=$(xprop -id "$id" WM_WINDOW_ROLE _NET_WM_WINDOW_TYPE _NET_WM_NAME 2>/dev/null) || continue
    if grep -q '^WM_WINDOW_ROLE(STRING) = "quarveltonix-main"$' <<<"$properties"; then
      echo main
    elif grep -q '_NET_WM_WINDOW_TYPE_DIALOG' <<<"$properties"; then
      echo "dialog $(sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p' <<<"$properties")"
    else
      echo other
    fi
  done
}

# Fails when a message box shows; true once the main window shows.
main_window_shown() {
  local windows where=' instead of its main window'
  windows=$(shown_windows)
  if grep -q '^dialog ' <<<"$windows"; then
    grep -qx main <<<"$windows" && where=' over its main window'
    echo "First start failed: the program showed a message box (\"$(sed -n 's/^dialog //p' <<<"$windows" |
      head -n1)\")$where." >&2
    kill "$pid" 2>/dev/null
    exit 1
  fi
  grep -qx main <<<"$windows"
}

while [ "$SECONDS" -lt "$seconds" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "First start failed: the program ended before its main window showed (exit status $?)." >&2
    exit 1
  fi
  if main_window_shown; then
    # A box that follows the main window at once counts as well.
    sleep 1
    main_window_shown || true
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      echo "First start failed: the program ended just after its main window showed (exit status $?)." >&2
      exit 1
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null
    exit 0
  fi
  sleep 0.5
done
kill "$pid"
echo "First start failed: no main window within $seconds seconds." >&2
exit 1
INSIDE

screen=0
QUARVELTONIX_HOME=$work/program XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$work/program/$(basename "$program")" "$work" \
  "${QV_START_SECONDS:-120}" || screen=$?
if [ ! -s "$work/status" ]; then
  echo "First start failed: the virtual screen did not run (xvfb-run's exit status $screen)." >&2
  exit 1
fi
status=$(cat "$work/status")
if [ "$status" -ne 0 ]; then
  if [ -s "$work/program.log" ]; then
    echo "The program's output:" >&2
    cat "$work/program.log" >&2
  fi
  exit "$status"
fi
echo "First start: the main window showed."
