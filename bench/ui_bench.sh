#!/bin/sh
# Start-up and list-fill figures of the desktop application, off screen.
# Builds bench/ui/startup_bench.cpp against the UI library of a build tree, runs it, then starts
# the real tq7440 program and reports its peak resident memory once its window is up.
# Usage: bench/ui_bench.sh [BUILD_DIR] [benchmark options...]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
[ $# -gt 0 ] && shift
ninja -C "$build" tq7440 tq7440ui tq7440core >/dev/null
out="$build/bench"
mkdir -p "$out"
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC -I"$root" $(pkg-config --cflags Qt6Widgets) \
    "$root/bench/ui/startup_bench.cpp" "$build/libtq7440ui.a" "$build/libtq7440core.a" \
    $(pkg-config --libs Qt6Widgets) -lbenchmark -lpthread -o "$out/startup_bench"
QT_QPA_PLATFORM=offscreen "$out/startup_bench" "$@"

config=$(mktemp -d)
TQ7440_CONFIG_DIR="$config" QT_QPA_PLATFORM=offscreen "$build/bin/tq7440" 2>/dev/null &
pid=$!
sleep 2
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
rm -rf "$config"
echo "tq7440 peak resident memory 2 s after start (window shown, default image): $peak KiB"
