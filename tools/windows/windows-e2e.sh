#!/usr/bin/env bash
# End to end as a Windows user, under Wine on a virtual display (Xvfb) with Qt's windows platform:
# the installer from tools/windows/test-windows.sh installed silently, tq7440.exe started from its
# Start-menu shortcut with COM5 (the one port mapped, to tq7440-radio-sim's pseudo-terminal) in its
# INI file, then driven with the keyboard only: Read From Radio, edit channel 0's name in the
# Memory CH editor, Save As, Write To Radio. The saved file and the simulator's memory are checked
# byte for byte. Screenshots of each step go to OUT (English, then again in Japanese), with the
# time to a shown main window and the read's time, beside the Linux application's read of the
# same simulator on the same display.
#   usage: bash tools/windows/windows-e2e.sh [OUT]     (default build-windows/e2e; after tools/windows/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
LINUX_BIN=${LINUX_BIN:-$ROOT/build/bin}
OUT=${1:-$ROOT/build-windows/e2e}
COM=5 # the one COM number mapped; no other port is opened
installer=$(ls "$ROOT"/build-windows/tq7440-*-win64.exe | head -n1)
for p in xdotool import; do command -v $p >/dev/null || { echo "windows-e2e: needs xdotool and imagemagick" >&2; exit 1; }; done
source tools/windows/wine-env.sh
source tools/xvfb.sh
rm -rf "$OUT" && mkdir -p "$OUT"
wine_env "$OUT/wine" "$OUT/wineserver.log"
sim_pid= linux_pid=
cleanup() {
    for p in $linux_pid $sim_pid; do kill "$p" 2>/dev/null || true; done
    wine_stop_server
    stop_xvfb
}
trap cleanup EXIT
fail() { echo "windows-e2e: $*" >&2; exit 1; }

# A display of its own.
XVFB_LOG=$OUT/xvfb.log
start_xvfb 1280x900x24 || exit 1
echo "display $DISPLAY"

wine_make_prefix
wine_install_fonts
"$WINE" "$installer" /S
dir="$WINEPREFIX/drive_c/Program Files/TQ-7440"
lnk='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\TQ-7440\TQ-7440.lnk'
[ -f "$dir/bin/tq7440.exe" ] || fail "not installed"

# The radio: the demo plan, at the real wire rate.
"$LINUX_BIN/tq7440-cli" new "$OUT/base.dat"
"$LINUX_BIN/tq7440-cli" import-csv resources/demo/channels.csv "$OUT/base.dat" "$OUT/radio.dat"
start_sim() {
    "$LINUX_BIN/tq7440-radio-sim" --pace --image "$OUT/radio.dat" >"$OUT/sim.out" 2>"$OUT/sim.err" &
    sim_pid=$!
    pty=$(wait_sim_pty "$OUT/sim.out") || fail "the simulator did not start"
}
start_sim
wine_map_com "$COM" "$pty"
echo "COM$COM -> $pty"

# Program Files is writable under Wine: the INI beside the program is the one read.
ini="$dir/bin/TQ-7440.ini"
write_ini() { printf '[Initialize]\r\nCOM_PORT=%s\r\nLANGUAGE=%s\r\n' "$COM" "$1" >"$ini"; }

now() { date +%s.%N; }
wait_window() { # NAME [SECONDS]: the id of the visible window of that title
    local end=$(($(date +%s) + ${2:-60})) id
    while [ "$(date +%s)" -lt "$end" ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
wait_gone() {
    local end=$(($(date +%s) + ${2:-600}))
    while [ "$(date +%s)" -lt "$end" ]; do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}
shot() { import -window root "$OUT/$1.png"; echo "screenshot $OUT/$1.png"; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.3; }

# Answers the question with its default button (Enter) until the transfer window NAME shows: a key
# sent before the question box has the focus is lost.
answer_until() {
    for _ in 1 2 3 4 5; do
        sleep 0.6
        key Return
        wait_window "$1" 6 >/dev/null && return 0
    done
    return 1
}

run_as_user() { # LANGUAGE NAME-TAG
    local lang=$1 tag=$2 t0 t1 win
    write_ini "$lang"
    t0=$(now)
    "$WINE" start "$lnk"
    win=$(wait_window 'TQ-7440' 120) || fail "no main window"
    t1=$(now)
    echo "$tag: main window shown $(echo "$t1 - $t0" | bc) s after start (from the Start-menu shortcut)"
    sleep 2
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    shot "$tag-1-main-empty"
    # Read From Radio: Program menu, R, then Yes (the question's default answer is the first button).
    key alt+p
    shot "$tag-2-program-menu"
    key r
    shot "$tag-3-read-question"
    t0=$(now)
    answer_until '^(READ|読み込み|読込)' || { shot "$tag-4-no-read"; fail "the read did not start"; }
    sleep 1
    shot "$tag-4-transfer"
    wait_gone '^(READ|読み込み|読込)' 600 || fail "the read did not finish"
    t1=$(now)
    echo "$tag: read through COM$COM in $(echo "$t1 - $t0" | bc) s (question answered to window closed)"
    sleep 1
    shot "$tag-5-main-read"
    # Channel 0 (below VFO, CALL, P1, P2 and PR): Tab from the tree into the list, Enter opens
    # the Memory CH editor; Tab twice to Name.
    key Tab
    key ctrl+Home
    key Down Down Down Down Down
    key Return
    wait_window "$editor_title" 20 >/dev/null || { shot "$tag-6-no-editor"; fail "no Memory CH editor"; }
    sleep 0.5
    key Tab Tab
    key ctrl+a
    type_text "$new_name"
    shot "$tag-6-memory-ch"
    key Return
    sleep 0.5
    # Save As, to a name outside ASCII, typed into Windows's own file dialog.
    key ctrl+shift+s
    sleep 2
    shot "$tag-7-save-as"
    type_text "$saved_win"
    key Return
    sleep 2
    # A settings page.
    key ctrl+1
    sleep 1.5
    shot "$tag-8-settings"
    # The settings windows ignore Escape, as the main window does: OK, with nothing changed.
    key Return
    sleep 0.5
    # Write To Radio.
    key alt+p
    key w
    shot "$tag-9-write-question"
    answer_until '^(WRITE|書き込み|書込)' || { shot "$tag-10-no-write"; fail "the write did not start"; }
    sleep 1
    shot "$tag-10-write"
    wait_gone '^(WRITE|書き込み|書込)' 600 || fail "the write did not finish"
    sleep 1
    shot "$tag-11-main-written"
    key ctrl+q
    sleep 2
    wait_gone 'TQ-7440' 30 || { shot "$tag-12-still-open"; fail "the program did not end on Ctrl+Q"; }
}

# The one change made by keyboard, and what it must give (index 5 is channel 0, after VFO, CALL,
# P1, P2 and PR).
check_files() { # TAG
    local saved=$1 tag=$2
    [ -f "$saved" ] || fail "$tag: Save As wrote no $saved"
    printf '{"channels":[{"index":5,"name":"%s"}]}' "$new_name" >"$OUT/change.json"
    "$LINUX_BIN/tq7440-cli" load "$OUT/change.json" "$OUT/expected.dat" --base "$OUT/radio-before.dat"
    cmp "$saved" "$OUT/expected.dat" || { "$LINUX_BIN/tq7440-cli" diff "$OUT/expected.dat" "$saved" || true; fail "$tag: the saved file is not the radio's memory with the one edit"; }
    "$LINUX_BIN/tq7440-cli" read --device "$pty" --base "$saved" -o "$OUT/radio-after.dat"
    cmp "$saved" "$OUT/radio-after.dat" || fail "$tag: the radio holds other bytes than the saved file"
    echo "$tag: the saved file is the radio's memory with the edit, and the radio holds it, byte for byte"
}

editor_title='Memory CH'
echo "== English"
cp "$OUT/radio.dat" "$OUT/radio-before.dat"
new_name=E2EWIN
# xdotool types no letter outside ASCII into Xvfb: the name is ASCII here
# (tools/windows/test-windows.sh gives the programs names outside ASCII).
saved_unix="$OUT/saved-en.dat"
saved_win="Z:${saved_unix//\//\\}"
run_as_user en en
check_files "$saved_unix" en
kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null || true

echo "== Japanese"
cp "$saved_unix" "$OUT/radio.dat"
cp "$saved_unix" "$OUT/radio-before.dat"
start_sim
wine_map_com "$COM" "$pty"
echo "COM$COM -> $pty"
editor_title='(Memory CH|メモリ)'
new_name=E2EJA
saved_unix="$OUT/saved-ja.dat"
saved_win="Z:${saved_unix//\//\\}"
run_as_user ja ja
check_files "$saved_unix" ja
kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null || true
sim_pid=
wine_unmap_com "$COM"
echo "end to end passed"

# The same paced read from the Linux application on the same display, timed the same way: the
# simulator registers itself as COM5 in the Linux program's configuration folder.
echo "== the Linux application's read, for comparison"
export TQ7440_CONFIG_DIR=$OUT/linux-config TQ7440_DATA_DIR=$OUT/linux-data
mkdir -p "$TQ7440_CONFIG_DIR" "$TQ7440_DATA_DIR"
printf '[Initialize]\r\nCOM_PORT=%s\r\nLANGUAGE=en\r\n' "$COM" >"$TQ7440_CONFIG_DIR/TQ-7440.ini"
"$LINUX_BIN/tq7440-radio-sim" --pace --com "$COM" --image "$OUT/radio.dat" >"$OUT/sim.out" 2>"$OUT/sim.err" &
sim_pid=$!
sleep 1
t0=$(now)
"$LINUX_BIN/tq7440" >"$OUT/linux-app.log" 2>&1 &
linux_pid=$!
win=$(wait_window 'TQ-7440' 60) || fail "no Linux main window"
t1=$(now)
echo "linux: main window shown $(echo "$t1 - $t0" | bc) s after start"
sleep 2
# No window manager: the keyboard focus is given to the window directly.
xdotool windowfocus --sync "$win"
key alt+p
key r
t0=$(now)
answer_until '^READ' || { shot linux-no-read; fail "the Linux read did not start"; }
wait_gone '^READ' 600 || fail "the Linux read did not finish"
t1=$(now)
echo "linux: read through COM$COM in $(echo "$t1 - $t0" | bc) s (question answered to window closed)"
shot linux-read
kill "$linux_pid" 2>/dev/null || true
linux_pid=
