#!/bin/sh
# run-under-wm.sh PROGRAM [ARG...]: runs PROGRAM on a private X server with
# a window manager, so that stacking, focus and placement are real.
set -u
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    tries=0
    until wmctrl -m >/dev/null 2>&1 || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    "$@"
    status=$?
    kill $wm 2>/dev/null
    exit $status
' run-under-wm "$@"
