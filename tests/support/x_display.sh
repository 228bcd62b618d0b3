#!/bin/sh
# Runs a program on a virtual X screen of 1280 x 1024 of its own (QV_X_SCREEN=<width>x<height> for another
# size) and returns its exit code; with
# --window-manager first, under openbox, which frames, places and sizes a window after it is mapped. The X
# server picks a free display itself (-displayfd), so any number of these run side by side. Exits with 77
# (the test is skipped) where Xvfb, or openbox when asked for, is not installed; in CI (CI=true) the test
# must run, and a missing one fails it.
#
# The server keeps running when its last client leaves (-noreset): a server that resets then refuses the
# connections made during the reset, and a test or check whose helpers (xdotool, xprop) come and go would
# see its program fail to connect now and then, more often the busier the machine.
#
# The program starts only once the X server, and openbox when asked for, are ready: a window manager that
# came up while the program's windows were already shown would take the keyboard focus from them (a window
# that closes when it loses the focus would close). On a machine busy with builds both take seconds to
# start; the waits end as soon as they are ready and give up only after a minute.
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
server=
windowManager=
finish() {
    [ -n "$windowManager" ] && kill $windowManager 2>/dev/null
    if [ -n "$server" ]; then
        kill $server 2>/dev/null
        wait $server 2>/dev/null
    fi
    rm -rf "$work"
}
give_up() {
    echo "$1"
    [ -n "$2" ] && cat "$2"
    finish
    exit 1
}
# Waits until the file $1 has a line, while the process $2 runs, for at most a minute.
await() {
    waited=0
    while [ ! -s "$1" ] && kill -0 "$2" 2>/dev/null && [ $waited -lt 1200 ]; do
        sleep 0.05
        waited=$((waited + 1))
    done
    [ -s "$1" ]
}
: >"$work/display"
Xvfb -displayfd 3 -screen 0 "${QV_X_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
await "$work/display" $server || give_up "The X server did not start:" "$work/server.log"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
if [ $manager = 1 ]; then
    # For a test whose road depends on what the window manager grants.
    export QV_WINDOW_MANAGER=openbox
    openbox --sm-disable --startup "sh -c 'echo ready >$work/ready'" 2>"$work/manager.log" &
    windowManager=$!
    await "$work/ready" $windowManager || give_up "The window manager did not start:" "$work/manager.log"
fi
"$@"
status=$?
finish
exit $status
