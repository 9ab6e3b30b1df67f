#!/bin/sh
# Writes docs/main-window.png: the main window with a data file loaded, drawn off screen.
# Usage: tools/screenshot.sh [BUILD_DIR]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
ninja -C "$build" shell_ui_screenshot_test >/dev/null
mkdir -p "$root/docs"
TQ_SCREENSHOT="$root/docs/main-window.png" QT_QPA_PLATFORM="offscreen:configfile=$build/tests/offscreen-screen.json" \
    "$build/tests/shell_ui_screenshot_test" -silent
echo "$root/docs/main-window.png"
