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
# A start script in FOLDER that becomes PROGRAM ARGUMENTS... (exec: the same process the check watches) after DELAY
# seconds, and ends it by a segmentation fault timed to the check's watch. A look-out beside it waits while WAIT
# holds, with $work the check's folder (it records when the main window showed, in milliseconds of bash's clock,
# and when each look was done, in milliseconds after), $shown that moment, $after the milliseconds since, and
# $looked the last look done; it writes to FOLDER/killed the moments just before and just after it sent the fault,
# and the last look done by then.
# It forks nothing while it waits (a busy machine makes a fork slow), and ends with the program.
timed_crash() {
  local folder=$1 delay=$2 wait=$3
  shift 3
  cat >"$folder/start" <<EOF
#!/usr/bin/env bash
ulimit -c 0
work=\$(dirname "\$0")/..
(
  mkfifo "\$work/look-out" && exec 9<>"\$work/look-out"
  shown=0 after=0 looked=0
  clock() {
    local t=\${EPOCHREALTIME/[.,]/} looks=()
    after=\$((t / 1000 - shown))
    mapfile -t looks 2>/dev/null <"\$work/looks"
    looked=\${looks[*]: -1}
    looked=\${looked:-0}
  }
  watch() {
    kill -0 \$\$ 2>/dev/null || exit 0
    read -r -t 0.005 -u 9 _
    clock
  }
  until [ -s "\$work/shown" ]; do watch; done
  shown=\$(<"\$work/shown")
  clock
  while $wait; do watch; done
  before=\$after
  kill -SEGV \$\$
  clock
  echo "\$before \$after \$looked" >"$folder/killed"
) &
sleep $delay
exec $(printf '%q ' "$@")
EOF
  chmod +x "$folder/start"
  echo "$folder/start"
}

cases=(
  # program | start seconds | exit status | a line of the output (an extended regular expression)
  "$program|120|0|^First start: the main window showed, and the program stayed up 1[0-9]\.[0-9] s without a message box\.$"
  # A program that does not end when asked is killed, and the check ends.
  "$(stand_in deaf 'echo $$ >"$here/pid"; trap "" TERM; exec "$stand_in" stay')|120|0|did not end within 5 seconds of being asked to: killed\.$"
  # Another program's box on the same screen is not the program's.
  "$(stand_in neighbour '"$stand_in" dialog & echo $! >"$here/pid"; exec "$stand_in" stay')|120|0|stayed up 1[0-9]\.[0-9] s without a message box\.$"
  "$(stand_in ends 'exit 3')|120|1|ended before its main window showed \(exit status 3\)"
  "$(broken_folder no-schema data/schema/mech.sql)|120|1|showed a message box \(\"Quarveltonix\"\) instead of its main window"
  "$stand_in|120|1|showed a message box \(\"Late failure\"\) over its main window"
  "$(stand_in silent 'sleep 60')|3|1|no main window within 3 seconds"
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r start seconds expected line <<<"$entry"
  output=$(QV_START_SECONDS=$seconds "$check" "$start" 2>&1)
  status=$?
  if [ "$status" -ne "$expected" ] || ! grep -qE -- "$line" <<<"$output"; then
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
# A crash timed to the watch: the check fails the start and tells when it saw the crash, in seconds after the main
# window showed (never before the crash, nor more than a few seconds after it). A crash sent once the check's last
# look was done (on a busy machine) judges nothing: the case is run again. With TENTHS, the seconds told have
# tenths: a crash seen at a whole second (one time in ten) is run again too.
crash_case() {
  local name=$1 tenths=$2 start=$3 output status before after looked told try
  for try in 1 2 3 4 5; do
    rm -f "$(dirname "$start")/killed"
    output=$("$check" "$start" 2>&1)
    status=$?
    read -r before after looked <"$(dirname "$start")/killed" 2>/dev/null || before='' after='' looked=''
    if [ "$status" -eq 0 ] && { [ -z "$looked" ] || [ "$looked" -ge 10000 ]; }; then
      echo "($name: the crash came after the watch, run again)"
      continue
    fi
    told=$(sed -n 's/.*the program ended \([0-9]*\)\.\([0-9]\) s after its main window showed (exit status 139, signal SEGV).*/\1\2/p' <<<"$output")
    if [ "$status" -ne 1 ] || [ -z "$told" ] || [ -z "$before" ] || [ "$told" -lt $((before / 100)) ] ||
      [ "$told" -gt $((after / 100 + 35)) ]; then
      echo "FAILED: $name: crashed $before-$after ms after its main window showed; exit status $status, output:"
      echo "$output"
      failed=1
      return
    fi
    if [ -n "$tenths" ] && [ $((told % 10)) -eq 0 ]; then
      echo "($name: seen at a whole second, run again)"
      continue
    fi
    echo "ok: $name: crashed $before-$after ms after its main window showed, seen $((told / 10)).$((told % 10)) s after"
    return
  done
  if [ -n "$tenths" ] && [ -n "${told:-}" ]; then
    echo "FAILED: $name: the seconds told never had tenths: $output"
    failed=1
  else
    echo "($name: the crash never came within the watch: not judged)"
  fi
}

# The program as built, shown four seconds after its start (the seconds told count from its main window), ends
# by a crash two seconds and a tenth after: the crash is seen at the next look, within the same second.
mkdir -p "$work/crashes"
cp -r "$(dirname "$program")/." "$work/crashes"
crash_case "a crash after the start" tenths "$(timed_crash "$work/crashes" 4 \
  "[ \$after -lt 2150 ]" "$work/crashes/$(basename "$program")")"
# The whole ten seconds are watched, to the last look: a crash after the look before the last (in the watch's
# last half second) fails the start.
mkdir -p "$work/last-half-second"
crash_case "a crash in the last half second" "" "$(timed_crash "$work/last-half-second" 0 \
  "[ \$looked -lt 9500 ]" \
  "$stand_in" stay)"
exit $failed
