#!/usr/bin/env bash
# Runs one module of the screen-reader checks (tests/atspi/MODULE.py) against the desktop application,
# on a virtual display of its own, in a D-Bus session of its own with its own accessibility bus, so
# that modules run side by side. Anything missing that the checks need is a failure, never a skip.
# Usage: tests/atspi/run.sh MODULE BINARY [--settings-pages PROGRAM] [--shots DIR]
#   (the simulator and tq7440-cli are taken from BINARY's folder)
# Needs: xvfb xdotool at-spi2-core python3-pyatspi dbus-daemon dbus-bin (imagemagick for --shots)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ $# -lt 2 ]; then
    echo "usage: $0 MODULE BINARY [--settings-pages PROGRAM] [--shots DIR]" >&2
    exit 2
fi
module=$1
fail() {
    echo "FAIL  $module: cannot run: $*" >&2
    exit 1
}
[ -f "$here/$module.py" ] || fail "no module $here/$module.py"
[ -x "$2" ] || fail "no application at $2"

if [ -z "${TQ7440_ATSPI_SESSION:-}" ]; then
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (package dbus-daemon)"
    # Our own session bus, so that the application registers with our accessibility bus only.
    TQ7440_ATSPI_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
unset TQ7440_ATSPI_SESSION AT_SPI_BUS_ADDRESS
binary=$2
shift 2

for tool in Xvfb xdotool dbus-send; do
    command -v $tool >/dev/null || fail "$tool is missing (bash tools/install-deps.sh)"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x $launcher ] || fail "$launcher is missing (package at-spi2-core)"
# Debian's python3, which has pyatspi (a python3 earlier on PATH may not).
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2>/dev/null ||
    fail "/usr/bin/python3 has no pyatspi (package python3-pyatspi)"

source "$root/tools/xvfb.sh"
launcher_pid=
cleanup() {
    [ -z "$launcher_pid" ] || { kill "$launcher_pid" 2>/dev/null && wait "$launcher_pid" 2>/dev/null; }
    stop_xvfb
}
trap cleanup EXIT
start_xvfb 1280x1024x24 || fail "no virtual display (Xvfb did not start)"
$launcher --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
# The application looks for the accessibility bus once, when it starts.
bus=
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q true; then
        bus=1
        break
    fi
    sleep 0.1
done
[ -n "$bus" ] || fail "the accessibility bus did not start"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
status=0
/usr/bin/python3 "$here/$module.py" "$binary" "$@" || status=$?
exit $status
