#!/usr/bin/env bash
# Checks the desktop application's Edit menu, cell editors, bulk edit dialog and find bar over
# AT-SPI, as a screen reader sees them, on a virtual display in a private D-Bus session.
# Usage: tests/atspi/run.sh [BINARY] [--shots DIR]   (default: build/bin/tq7440; the simulator
# and tq7440-cli are taken from the same folder)
# Needs: apt-get install xvfb xdotool at-spi2-core python3-pyatspi dbus-x11 imagemagick
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${TQ7440_ATSPI_SESSION:-}" ]; then
  # Our own session bus, so that the application registers with our accessibility bus only.
  TQ7440_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
pids=()
displayfile=$(mktemp)
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -f "$displayfile"
}
trap cleanup EXIT

# The first free display: Xvfb writes its number to the descriptor when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$displayfile" ] && break
  sleep 0.1
done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$displayfile")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# The application looks for the accessibility bus once, when it starts.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
binary=$root/build/bin/tq7440
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  binary=$1
  shift
fi
# Debian's python3, which has pyatspi (a python3 earlier on PATH may not).
/usr/bin/python3 "$root/tests/atspi/driver.py" "$binary" "$@"
