#!/usr/bin/env bash
# first_start_check_cases.sh SOURCE_DIR PROGRAM STAND_IN: scripts/first-start-check.sh, which ./run.sh --check and
# CI run, on the program as built and on starts that fail in each way it tells apart. Each case gives the check's
# exit status and a line its output must hold. STAND_IN is a program whose main window gets a message box over it
# (first_start_stand_in.cpp). Exits 77 (skipped) where the X tools are missing, but in CI.
set -uo pipefail
source_dir=$1 program=$2 stand_in=$3
check=$source_dir/scripts/first-start-check.sh
for tool in Xvfb xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    [ "${CI:-}" = true ] && { echo "$tool is not installed: failed, as CI runs every display test"; exit 1; }
    echo "$tool is not installed: skipped"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the program folder with one file taken away.
broken_folder() {
  cp -r "$(dirname "$program")" "$work/$1"
  rm "$work/$1/$2"
  echo "$work/$1/$(basename "$program")"
}
# A start script in a folder of its own: COMMANDS, with $stand_in the stand-in program and $here that folder (the
# check runs the script in a copy of it).
stand_in() {
  mkdir -p "$work/$1"
  printf '#!/bin/sh\nstand_in='"'%s'"' here='"'%s'"'\n%s\n' "$stand_in" "$work/$1" "$2" >"$work/$1/program"
  chmod +x "$work/$1/program"
  echo "$work/$1/program"
}
# The program in a copy of its folder, ended by a segmentation fault two seconds after its main window shows: a
# start script beside it sets a look-out for the main window going and becomes the program (exec: the same process).
crashing_after_start() {
  cp -r "$(dirname "$program")" "$work/crashes"
  cat >"$work/crashes/start" <<EOF
#!/bin/sh
ulimit -c 0
(
  while kill -0 \$\$ 2>/dev/null; do
    for id in \$(xdotool search --onlyvisible --pid \$\$ '' 2>/dev/null); do
      if xprop -id "\$id" WM_WINDOW_ROLE 2>/dev/null | grep -q '"quarveltonix-main"'; then
        sleep 2
        kill -SEGV \$\$
        exit
      fi
    done
    sleep 0.2
  done
) &
exec "\$(dirname "\$0")/$(basename "$program")"
EOF
  chmod +x "$work/crashes/start"
  echo "$work/crashes/start"
}

cases=(
  # program | start seconds | exit status | the line of the output
  "$program|120|0|First start: the main window showed, and the program stayed up 10."
  # The whole ten seconds are watched, to the last look: a fault in the last half second fails the start.
  "$(stand_in late-crash 'ulimit -c 0; exec "$stand_in" crash 9800')|120|1|s after its main window showed (exit status 139, signal SEGV)"
  # A program that does not end when asked is killed, and the check ends.
  "$(stand_in deaf 'echo $$ >"$here/pid"; trap "" TERM; exec "$stand_in" stay')|120|0|did not end within 5 seconds of being asked to: killed."
  # Another program's box on the same screen is not the program's.
  "$(stand_in neighbour '"$stand_in" dialog & echo $! >"$here/pid"; exec "$stand_in" stay')|120|0|stayed up 10."
  "$(stand_in ends 'exit 3')|120|1|ended before its main window showed (exit status 3)"
  "$(crashing_after_start)|120|1|s after its main window showed (exit status 139, signal SEGV)"
  "$(broken_folder no-schema data/schema/mech.sql)|120|1|showed a message box (\"Quarveltonix\") instead of its main window"
  "$stand_in|120|1|showed a message box (\"Late failure\") over its main window"
  "$(stand_in silent 'sleep 60')|3|1|no main window within 3 seconds"
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r start seconds expected line <<<"$entry"
  output=$(QV_START_SECONDS=$seconds "$check" "$start" 2>&1)
  status=$?
  if [ "$status" -ne "$expected" ] || ! grep -qF -- "$line" <<<"$output"; then
    echo "FAILED: $start: exit status $status (expected $expected), output:"
    echo "$output"
    echo "(expected a line with: $line)"
    failed=1
  else
    echo "ok: $start: $line"
  fi
  # What a case's start script left running (the program that would not end, the other program) has ended.
  pid_file=$(dirname "$start")/pid
  if [ -s "$pid_file" ] && kill -0 "$(cat "$pid_file")" 2>/dev/null; then
    if [[ $start == */deaf/* ]]; then
      echo "FAILED: $start: the program that ignores being asked to end was left running"
      failed=1
    fi
    kill -KILL "$(cat "$pid_file")" 2>/dev/null
  fi
done
exit $failed
