#!/bin/sh
# Start-up and list-fill figures of the desktop application, off screen.
# Builds and runs bench/ui/startup_bench.cpp in a build tree, then starts
# the real tq7440 program and reports its peak resident memory once its window is up.
# Usage: bench/ui_bench.sh [BUILD_DIR] [benchmark options...]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
[ $# -gt 0 ] && shift
ninja -C "$build" tq7440 startup_bench >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/startup_bench" "$@"

config=$(mktemp -d)
TQ7440_CONFIG_DIR="$config" QT_QPA_PLATFORM=offscreen "$build/bin/tq7440" 2>/dev/null &
pid=$!
sleep 2
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
rm -rf "$config"
echo "tq7440 peak resident memory 2 s after start (window shown, default image): $peak KiB"
