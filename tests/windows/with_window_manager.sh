#!/bin/sh
# Runs a program on a virtual X screen of 1280 x 1024 managed by openbox, and returns its exit code; 77 (the
# test is skipped) where xvfb-run or openbox is not installed.
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v openbox >/dev/null 2>&1; then
    echo "xvfb-run or openbox is not installed: skipped"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    ready=$(mktemp -u)
    openbox --sm-disable --startup "touch $ready" &
    manager=$!
    waited=0
    while [ ! -e "$ready" ] && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
    rm -f "$ready"
    "$@"
    status=$?
    kill $manager
    exit $status' sh "$@"
