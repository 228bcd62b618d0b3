#!/bin/sh
# Runs a program on a virtual X screen of 1280 x 1024 of its own and returns its exit code; with
# --window-manager first, under openbox, which frames, places and sizes a window after it is mapped. The X
# server picks a free display itself (-displayfd), so any number of these run side by side. Exits with 77
# (the test is skipped) where Xvfb, or openbox when asked for, is not installed; in CI (CI=true) the test
# must run, and a missing one fails it.
manager=0
if [ "$1" = "--window-manager" ]; then
    manager=1
    shift
fi
missing() {
    if [ "${CI:-}" = true ]; then
        echo "$1 is not installed (scripts/install-deps.sh installs it): failed, as CI runs every display test"
        exit 1
    fi
    echo "$1 is not installed: skipped"
    exit 77
}
command -v Xvfb >/dev/null 2>&1 || missing Xvfb
if [ $manager = 1 ]; then
    command -v openbox >/dev/null 2>&1 || missing openbox
fi
work=$(mktemp -d)
: >"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
waited=0
while [ "$(wc -l <"$work/display")" -lt 1 ] && [ $waited -lt 200 ]; do
    sleep 0.05
    waited=$((waited + 1))
done
if [ "$(wc -l <"$work/display")" -lt 1 ]; then
    echo "The X server did not start:"
    cat "$work/server.log"
    kill $server 2>/dev/null
    rm -rf "$work"
    exit 1
fi
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
if [ $manager = 1 ]; then
    openbox --sm-disable --startup "touch $work/ready" &
    windowManager=$!
    waited=0
    while [ ! -e "$work/ready" ] && [ $waited -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
fi
"$@"
status=$?
[ $manager = 1 ] && kill $windowManager 2>/dev/null
kill $server 2>/dev/null
wait $server 2>/dev/null
rm -rf "$work"
exit $status
