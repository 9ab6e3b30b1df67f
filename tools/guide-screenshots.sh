#!/bin/sh
# Remakes the user guide's pictures, resources/guide/images/*_LANG.png: the main window (its top
# left part, with the channels of the showcase file) and the Memory CH editor, drawn off screen in
# each of the nine languages, cut down and reduced in colours with ImageMagick (package
# imagemagick) so that the program stays small. Run it after a change that the pictures show.
# Usage: tools/guide-screenshots.sh [BUILD_DIR]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
out="$root/resources/guide/images"
convert=$(command -v convert-im6.q16 || command -v convert)
ninja -C "$build" shell_ui_screenshot_test >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for lang in en de fr es it pt_BR nl pl ja; do
    LANGUAGE=$lang TQ_SCREENSHOT="$work/main.png" TQ_SCREENSHOT_MEMORY_CH="$work/memory.png" \
        QT_QPA_PLATFORM="offscreen:configfile=$build/tests/offscreen-screen.json" "$build/tests/shell_ui_screenshot_test" -silent >/dev/null
    "$convert" "$work/main.png" -crop 950x300+0+0 +repage -resize 80% -colors 64 "PNG8:$out/main-window_$lang.png"
    "$convert" "$work/memory.png" -resize 80% -colors 64 "PNG8:$out/memory-ch_$lang.png"
done
ls -l "$out"
