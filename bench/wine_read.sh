#!/usr/bin/env bash
# A paced read of the same simulated radio (at the real wire rate) with the Linux CLI and with
# the Windows CLI under Wine through a COM port mapped to the simulator's pseudo-terminal, side by
# side; prints both wall times and their ratio.
#   usage: bench/wine_read.sh [LINUX_BIN [WINDOWS_BIN]]   (defaults build/bin, build-windows/bin;
#          RUNS=n repeats, default 3; run tools/windows/test-windows.sh once first for the Wine prefix)
set -euo pipefail
LINUX_BIN=${1:-build/bin}
WIN_BIN=${2:-build-windows/bin}
RUNS=${RUNS:-3}
COM=7 # mapped below to the simulator's pseudo-terminal; no other COM port is opened
source "$(dirname "$0")/../tools/windows/wine-env.sh"
wine_env "${WINEPREFIX:-$(cd "$WIN_BIN/.." && pwd)/wine}"
[ -d "$WINEPREFIX" ] || { echo "no Wine prefix $WINEPREFIX: run tools/windows/test-windows.sh first" >&2; exit 1; }
work=$(mktemp -d)
sim_pid=
cleanup() {
    if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi
    wine_unmap_com "$COM" 2>/dev/null || true
    wine_stop_server
    rm -rf "$work"
}
trap cleanup EXIT

"$LINUX_BIN/tq7440-cli" new "$work/image.dat"
"$LINUX_BIN/tq7440-radio-sim" --pace --image "$work/image.dat" >"$work/sim.out" &
sim_pid=$!
pty=$(wait_sim_pty "$work/sim.out") || { echo "simulator did not start" >&2; exit 1; }
wine_stop_server
wine_map_com "$COM" "$pty"
# Wine's own start-up is paid once, outside the figures.
"$WINE" "$WIN_BIN/tq7440-cli.exe" --version >/dev/null

seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }'
}

# From a transfer log: seconds from the first request sent to the last reply received, and the
# mean milliseconds per row exchange over them.
link_time() {
    awk '$3 == "sent" || $3 == "recv" { if (first == "") first = $1; last = $1; if ($3 == "sent") n++ }
         END { printf "%.2f %.2f", (last - first) / 1000, (n > 1 ? (last - first) / (n - 1) : 0) }' "$1"
}

printf '%4s %9s %9s %6s   %12s %12s %6s   %11s %11s\n' run linux_s wine_s ratio \
    linux_link_s wine_link_s ratio linux_ms/row wine_ms/row
sum_l=0 sum_w=0 sum_ll=0 sum_wl=0
for run in $(seq "$RUNS"); do
    l=$(seconds "$LINUX_BIN/tq7440-cli" read --device "$pty" -o "$work/l.dat" --trace "$work/l.log")
    w=$(seconds "$WINE" "$WIN_BIN/tq7440-cli.exe" read --port "$COM" -o "$work/w.dat" --trace "$work/w.log")
    cmp -s "$work/l.dat" "$work/w.dat" || { echo "the two reads differ" >&2; exit 1; }
    read -r ll lrow <<<"$(link_time "$work/l.log")"
    read -r wl wrow <<<"$(link_time "$work/w.log")"
    printf '%4d %9s %9s %6s   %12s %12s %6s   %11s %11s\n' "$run" "$l" "$w" \
        "$(awk -v l="$l" -v w="$w" 'BEGIN { printf "%.2f", w / l }')" "$ll" "$wl" \
        "$(awk -v l="$ll" -v w="$wl" 'BEGIN { printf "%.2f", w / l }')" "$lrow" "$wrow"
    read -r sum_l sum_w sum_ll sum_wl <<<"$(awk -v a="$sum_l" -v b="$sum_w" -v c="$sum_ll" -v d="$sum_wl" \
        -v l="$l" -v w="$w" -v ll="$ll" -v wl="$wl" 'BEGIN { print a + l, b + w, c + ll, d + wl }')"
done
awk -v l="$sum_l" -v w="$sum_w" -v ll="$sum_ll" -v wl="$sum_wl" -v n="$RUNS" 'BEGIN {
    printf "mean %9.2f %9.2f %6.2f   %12.2f %12.2f %6.2f\n", l / n, w / n, w / l, ll / n, wl / n, wl / ll }'
