#!/bin/bash
# What a screen reader hears in a window: starts the program under Xvfb with the accessibility bus
# (AT-SPI), types the given keys (xdotool names: "Return Return alt+t m" opens TaxCalcs > Monthly after
# the About box and the help notice), and prints every text field, box and option with the name it is
# spoken by; the last line counts the unnamed ones.
#   tools/screen-reader-view.sh [--app PROGRAM] KEY...
# Needs xvfb, xdotool, at-spi2-core, python3-pyatspi and dbus (dbus-run-session).
set -u
APP=build/default/app/salvero2010
if [ "${1:-}" = --app ]; then APP=$2; shift 2; fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${SALVERO_IN_SESSION:-}" ]; then
    exec env SALVERO_IN_SESSION=1 dbus-run-session -- "$0" --app "$APP" "$@"
fi
HERE=$(cd "$(dirname "$0")" && pwd)
DISPLAY_NUMBER=:$((90 + RANDOM % 9))
export DISPLAY=$DISPLAY_NUMBER
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill $PROGRAM $XVFB 2>/dev/null' EXIT
sleep 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 2
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$APP" >/dev/null 2>&1 &
PROGRAM=$!
sleep 4
for key in "$@"; do
    # No window manager: give the program's top window the focus before each key.
    window=$(xdotool search --onlyvisible --name "Salvero" | tail -1)
    xdotool windowfocus "$window" 2>/dev/null
    xdotool key --delay 150 "$key"
    sleep 0.8
done
/usr/bin/python3 "$HERE/screen-reader-view.py" "Salvero 2010"
