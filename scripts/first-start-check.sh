#!/usr/bin/env bash
# first-start-check.sh PROGRAM: starts the program as a new user does, on a virtual screen (Xvfb), with a copy of
# its program folder without databases and settings of its own, waits for its main window, watches it for ten
# seconds and ends it. The main window is the program's one window with the X window role "quarveltonix-main"
# (the splash and the message boxes have none). Fails, and says which, when the program ends before its main
# window shows or within ten seconds after, when it shows a message box (instead of its main window or over it
# within those ten seconds), or when no main window comes within QV_START_SECONDS (120).
set -euo pipefail
program=$(realpath "$1")
for tool in Xvfb xdotool xprop; do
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
# How long the program must stay up without a message box once its main window shows, in milliseconds.
stay=10000
# How long a program asked to end may take before it is killed, in milliseconds.
grace=5000
# The outcome goes to a file: it tells a failed start from an X server that did not start.
trap 'echo $? >"$work/status"' EXIT
"$program" >"$work/program.log" 2>&1 &
pid=$!

# The clock in milliseconds (bash's real-time clock: the whole seconds of SECONDS would cut a watch short by up
# to a second and tell the seconds wrong).
now() {
  local t=${EPOCHREALTIME/[.,]/}
  echo $((t / 1000))
}
# Milliseconds as seconds with one decimal: 9512 -> 9.5.
seconds_of() { printf '%d.%d' $(($1 / 1000)) $(($1 % 1000 / 100)); }

# The program's shown windows, one line each: "main", "dialog <title>" or "other". Only the program's own
# windows: --all makes the process a condition beside the (empty) name pattern, which alone matches every window.
shown_windows() {
  local id properties
  for id in $(xdotool search --all --onlyvisible --pid "$pid" '' 2>/dev/null); do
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

# Ends the program: asked first, killed when it does not end within the grace.
end_program() {
  local asked
  kill -TERM "$pid" 2>/dev/null
  asked=$(now)
  while kill -0 "$pid" 2>/dev/null && [ $(($(now) - asked)) -lt "$grace" ]; do
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "The program did not end within $((grace / 1000)) seconds of being asked to: killed." >&2
    kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
}

# Fails when a message box shows; true once the main window shows.
main_window_shown() {
  local windows where=' instead of its main window'
  windows=$(shown_windows)
  if grep -q '^dialog ' <<<"$windows"; then
    grep -qx main <<<"$windows" && where=' over its main window'
    echo "First start failed: the program showed a message box (\"$(sed -n 's/^dialog //p' <<<"$windows" |
      head -n1)\")$where." >&2
    end_program
    exit 1
  fi
  grep -qx main <<<"$windows"
}

# Fails when the program has ended: before its main window showed, or the seconds after it, counted once the end
# is seen (never before the end).
program_ended() {
  kill -0 "$pid" 2>/dev/null && return 0
  local status=0 how when=before
  [ -n "$shown" ] && when="$(seconds_of $(($(now) - shown))) s after"
  wait "$pid" || status=$?
  how="exit status $status"
  [ "$status" -gt 128 ] && how="$how, signal $(kill -l "$status")"
  echo "First start failed: the program ended $when its main window showed ($how)." >&2
  exit 1
}

started=$(now) shown=''
while [ $(($(now) - started)) -lt $((seconds * 1000)) ]; do
  program_ended
  if main_window_shown; then
    shown=$(now)
    # When the main window showed, and when each look was done (in milliseconds after it: the watch ends with
    # the first at ten seconds or more), for a start script that times a fault to the watch (the check's tests).
    echo "$shown" >"$work/shown"
    # Looks twice a second, and once more when the whole watch has passed: a program that ends or shows a box
    # in its last half second fails too.
    watched=0
    while [ "$watched" -lt "$stay" ]; do
      left=$((stay - watched))
      sleep "$(seconds_of $((left < 500 ? left : 500)))"
      # A box over the main window, or one in its place when it closed.
      main_window_shown || true
      program_ended
      watched=$(($(now) - shown))
      echo "$watched" >>"$work/looks"
    done
    echo "$(seconds_of "$watched")" >"$work/watched"
    end_program
    exit 0
  fi
  sleep 0.5
done
end_program
echo "First start failed: no main window within $seconds seconds." >&2
exit 1
INSIDE

# The X server of tests/support/x_display.sh (xvfb-run's reset whenever its last client left, and the look-out's
# xdotool and xprop leave twice a second: a program that connected during a reset could not connect to the display
# and ended, which a busy machine made likely enough to fail a good start now and then).
screen=0
QUARVELTONIX_HOME=$work/program XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache QT_QPA_PLATFORM=xcb \
  sh "$(dirname "$0")/../tests/support/x_display.sh" bash "$work/inside.sh" "$work/program/$(basename "$program")" \
  "$work" "${QV_START_SECONDS:-120}" >"$work/screen.log" 2>&1 || screen=$?
if [ ! -s "$work/status" ]; then
  echo "First start failed: the virtual screen did not run (exit status $screen):" >&2
  cat "$work/screen.log" >&2
  exit 1
fi
cat "$work/screen.log" >&2
status=$(cat "$work/status")
if [ "$status" -ne 0 ]; then
  if [ -s "$work/program.log" ]; then
    echo "The program's output:" >&2
    cat "$work/program.log" >&2
  fi
  exit "$status"
fi
echo "First start: the main window showed, and the program stayed up $(cat "$work/watched") s without a message box."
