#!/usr/bin/env bash
# A paced read of the same simulated radio (at the real wire rate) started from the desktop
# application: the Windows build under Wine (Qt's windows platform on a virtual display, its COM
# port mapped to the simulator's pseudo-terminal) and the Linux build, side by side in one run;
# prints both times and their ratio. The time is the transfer window's: from the moment it is on
# screen (its timer starts the transfer 100 ms later) until it has closed, polled every 20 ms.
#   usage: bench/wine_app_read.sh [LINUX_BIN [WINDOWS_BIN]]   (defaults build/bin, build-windows/bin;
#          RUNS=n repeats, default 3; MANAGED=1 keeps Wine's window management, see below;
#          run tools/windows/test-windows.sh once first for the build and the Wine prefix)
set -euo pipefail
LINUX_BIN=$(cd "${1:-build/bin}" && pwd)
WIN_BIN=$(cd "${2:-build-windows/bin}" && pwd)
RUNS=${RUNS:-3}
COM=7 # mapped below to the simulator's pseudo-terminal; no other COM port is opened
for p in Xvfb xdotool; do command -v $p >/dev/null || { echo "needs $p" >&2; exit 1; }; done
source "$(dirname "$0")/../tools/windows/wine-env.sh"
source "$(dirname "$0")/../tools/xvfb.sh"
wine_env "${WINEPREFIX:-$(cd "$WIN_BIN/.." && pwd)/wine}"
[ -d "$WINEPREFIX" ] || { echo "no Wine prefix $WINEPREFIX: run tools/windows/test-windows.sh first" >&2; exit 1; }
QT_WIN=$(ls -d /var/cache/tq7440/qt-mingw/6.*-* ~/.cache/tq7440/qt-mingw/6.*-* 2>/dev/null | grep -v work | head -n1 || true)
QT_WIN=${TQ_QT_WIN:-$QT_WIN}
[ -f "$QT_WIN/bin/Qt6Core.dll" ] || { echo "no Qt for Windows found (set TQ_QT_WIN)" >&2; exit 1; }
wine_dll_path "$QT_WIN"

work=$(mktemp -d)
sim_pid= app_pid=
cleanup() {
    for p in $app_pid $sim_pid; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    wine_unmap_com "$COM" 2>/dev/null || true
    [ -n "${MANAGED:-}" ] || "$WINE" reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1 || true
    wine_stop_server
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

XVFB_LOG=$work/xvfb.log
start_xvfb 1280x900x24 || exit 1

"$LINUX_BIN/tq7440-cli" new "$work/base.dat"
"$LINUX_BIN/tq7440-cli" import-csv resources/demo/channels.csv "$work/base.dat" "$work/radio.dat"
# One INI for both programs (Wine hands the variables on; /tmp/... is Z:\tmp\... there); the
# simulator also registers itself as COM$COM in that folder for the Linux application.
export TQ7440_CONFIG_DIR=$work/config
mkdir -p "$TQ7440_CONFIG_DIR"
printf '[Initialize]\r\nCOM_PORT=%s\r\nLANGUAGE=en\r\n' "$COM" >"$TQ7440_CONFIG_DIR/TQ-7440.ini"
"$LINUX_BIN/tq7440-radio-sim" --pace --com "$COM" --image "$work/radio.dat" >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!
pty=$(wait_sim_pty "$work/sim.out") || { echo "simulator did not start" >&2; exit 1; }
wine_stop_server
# Xvfb runs no window manager. Wine's X11 driver, hiding a window it has handed to one, waits up to
# 2 s for the manager to confirm (a poll of the X connection that times out): every closed transfer
# window would cost those 2 s here, as no Windows desktop and no Linux desktop with a window manager
# does. Unmanaged windows are hidden at once. MANAGED=1 keeps Wine's default, to show the effect.
[ -n "${MANAGED:-}" ] || "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wine_map_com "$COM" "$pty"

now() { date +%s.%N; }
wait_window() { # TITLE SECONDS: the id of the visible window of that title
    local end=$(($(date +%s) + $2)) id
    while [ "$(date +%s)" -lt "$end" ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.02
    done
    return 1
}
wait_gone() {
    local end=$(($(date +%s) + $2))
    while [ "$(date +%s)" -lt "$end" ]; do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.02
    done
    return 1
}
# One read by a freshly started application (its command line in "$@"): Program menu, R, then
# Enter on the question (again until the transfer window shows: a key sent before the question
# has the focus is lost); prints the seconds the transfer window was on screen.
read_once() {
    local win t0 t1 shown=
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    win=$(wait_window 'TQ-7440' 120) || { echo "no main window: $*" >&2; exit 1; }
    sleep 2
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key --clearmodifiers alt+p
    sleep 0.4
    xdotool key --clearmodifiers r
    for _ in 1 2 3 4 5; do
        sleep 0.6
        xdotool key --clearmodifiers Return
        wait_window '^READ$' 4 >/dev/null && { shown=1; break; }
    done
    [ -n "$shown" ] || { echo "the read did not start: $*" >&2; exit 1; }
    t0=$(now)
    wait_gone '^READ$' 120 || { echo "the read did not finish" >&2; exit 1; }
    t1=$(now)
    [ -z "${VERBOSE:-}" ] || echo "$1: transfer window on screen from $t0 to $t1" >&2
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    # Every Wine process of the prefix ends with the server, and its windows with them.
    wine_stop_server
    wait_gone 'TQ-7440' 20 || true
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }'
}

printf '%4s %9s %9s %6s\n' run linux_s wine_s ratio
sum_l=0 sum_w=0
for run in $(seq "$RUNS"); do
    # A data folder for each start: the application is ended by a signal, and the recovery copy it
    # leaves would make the next start ask about it.
    export TQ7440_DATA_DIR=$work/data-w$run
    w=$(cd "$WIN_BIN" && read_once "$WINE" "$WIN_BIN/tq7440.exe")
    export TQ7440_DATA_DIR=$work/data-l$run
    l=$(read_once "$LINUX_BIN/tq7440")
    printf '%4d %9s %9s %6s\n' "$run" "$l" "$w" "$(awk -v l="$l" -v w="$w" 'BEGIN { printf "%.2f", w / l }')"
    read -r sum_l sum_w <<<"$(awk -v a="$sum_l" -v b="$sum_w" -v l="$l" -v w="$w" 'BEGIN { print a + l, b + w }')"
done
awk -v l="$sum_l" -v w="$sum_w" -v n="$RUNS" 'BEGIN { printf "mean %9.2f %9.2f %6.2f\n", l / n, w / n, w / l }'
