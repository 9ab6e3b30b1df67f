#!/usr/bin/env bash
# Save As through Wine's own file dialog to a file name outside ASCII: the application of the
# Windows build (build-windows/bin) on a virtual display (Xvfb, Qt's windows platform) in a Wine
# prefix of its own, with a data file open. The name goes in as a user's paste: on the X clipboard
# (xclip), then Ctrl+V into the dialog's name field (xdotool cannot type letters outside the
# keyboard map into Wine). The file saved under that name is compared byte for byte with the image
# the program holds (the opened file, unchanged), and the title must show the name.
#   usage: bash tools/windows/windows-unicode-save.sh [OUT]   (default build-windows/unicode-save; after tools/windows/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
LINUX_BIN=${LINUX_BIN:-$ROOT/build/bin}
OUT=${1:-$ROOT/build-windows/unicode-save}
APP=$ROOT/build-windows/bin/tq7440.exe
NAME="Ünïcødé-日本.dat"
[ -f "$APP" ] || { echo "windows-unicode-save: $APP is missing: run tools/windows/test-windows.sh first" >&2; exit 1; }
need=()
command -v xdotool >/dev/null || need+=(xdotool)
command -v xclip >/dev/null || need+=(xclip)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v import >/dev/null || need+=(imagemagick)
if ((${#need[@]})); then
    SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
WINE=$(command -v wine || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
[ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
QT_WIN=$(bash tools/build-qt-windows.sh | tail -n1)
rm -rf "$OUT" && mkdir -p "$OUT/config" "$OUT/data" "$OUT/saved"
export WINEPREFIX=$OUT/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mingw_dll_dirs=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    mingw_dll_dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
done
export WINEPATH="Z:${QT_WIN//\//\\}\\bin;Z:${mingw_dll_dirs[0]//\//\\};Z:${mingw_dll_dirs[1]//\//\\}"
source tools/xvfb.sh
app_pid=
cleanup() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    "$WINESERVER" -k >/dev/null 2>&1 || true
    stop_xvfb
}
trap cleanup EXIT
fail() {
    import -window root "$OUT/failed.png" 2>/dev/null || true
    for id in $(xdotool search --onlyvisible --class "." 2>/dev/null); do echo "window $id: $(xdotool getwindowname "$id" 2>/dev/null)" >&2; done
    echo "windows-unicode-save: $* (screen in $OUT/failed.png)" >&2
    exit 1
}
win() { local p=${1//\//\\}; echo "Z:$p"; } # a Linux path as Wine's Windows path

XVFB_LOG=$OUT/xvfb.log
start_xvfb 1280x900x24 || exit 1
mkdir -p "$WINEPREFIX"
"$WINESERVER" -p >>"$OUT/wineserver.log" 2>&1 </dev/null
"$WINE" wineboot -i >/dev/null 2>&1
cp /usr/share/wine/fonts/tahoma*.ttf /usr/share/fonts/opentype/ipafont-gothic/ipag*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
for family in "MS UI Gothic" "Meiryo" "Meiryo UI" "Yu Gothic" "Yu Gothic UI" "MS Gothic" "MS PGothic"; do
    "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /d "IPAGothic" /f >/dev/null
done

# The demo plan, open in the program: the INI file remembers it.
"$LINUX_BIN/tq7440-cli" new "$OUT/base.dat" >/dev/null
"$LINUX_BIN/tq7440-cli" import-csv resources/demo/channels.csv "$OUT/base.dat" "$OUT/plan.dat" >/dev/null
printf '[FILE]\r\nTQ-7440=%s\r\n' "$(win "$OUT/plan.dat")" >"$OUT/config/TQ-7440.ini"
export TQ7440_CONFIG_DIR TQ7440_DATA_DIR
TQ7440_CONFIG_DIR=$(win "$OUT/config")
TQ7440_DATA_DIR=$(win "$OUT/data")

wait_for() { # SECONDS COMMAND...: until COMMAND succeeds
    local end=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$end" ] || return 1
        sleep 0.1
    done
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
title_of_main() { xdotool getwindowname "$main" 2>/dev/null; }
main_titled() { [[ "$(title_of_main)" == *"$1"* ]]; }
shown() { xdotool search --onlyvisible --class '.' 2>/dev/null | sort; }
new_window() { # a visible window that was not there before (Wine's dialog has no name): its id
    comm -13 <(printf '%s\n' "$before") <(shown) | head -n1 | grep .
}

"$WINE" "$APP" >"$OUT/app.out" 2>"$OUT/app.err" &
app_pid=$!
wait_for 120 visible '^Vexmor_TQ-7440 - plan\.dat' || fail "no main window with plan.dat"
main=$(xdotool search --onlyvisible --name '^Vexmor_TQ-7440 - plan\.dat' | head -n1)
sleep 2 # the window takes keys once Wine has given it the focus (no window manager to ask)

# Save As: Wine's file dialog, its name field focused with the offered name selected.
before=$(shown)
xdotool key --clearmodifiers ctrl+shift+s
wait_for 30 new_window >/dev/null || fail "no Save As dialog"
sleep 1 # the dialog fills its folder view before it takes keys
import -window root "$OUT/1-save-as.png"
printf '%s' "$(win "$OUT/saved")\\$NAME" | xclip -selection clipboard -i
# The offered name out (Wine's field takes no Ctrl+A), the pasted one in.
xdotool key --clearmodifiers End shift+Home Delete ctrl+v
sleep 1
import -window root "$OUT/2-name-pasted.png"
xdotool key --clearmodifiers Return
wait_for 30 test -s "$OUT/saved/$NAME" || fail "nothing saved as $NAME: $(ls "$OUT/saved")"
wait_for 30 main_titled "$NAME" || fail "the title is not the new name: $(title_of_main)"
import -window root "$OUT/3-saved.png"
echo "title: $(title_of_main)"
ls "$OUT/saved"
[ "$(ls "$OUT/saved" | wc -l)" = 1 ] || fail "more than the one file saved"
cmp "$OUT/saved/$NAME" "$OUT/plan.dat" || fail "the saved file differs from the image the program holds"
echo "saved as $NAME through Wine's file dialog: $(wc -c <"$OUT/saved/$NAME") bytes, the same as the file the program holds"
xdotool key --clearmodifiers ctrl+q
wait_for 30 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "the program did not end on Ctrl+Q"
app_pid=
echo "windows-unicode-save passed"
