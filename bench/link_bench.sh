#!/usr/bin/env bash
# Radio link figures: wall time of a full read and a full write through tq7440-cli against
# tq7440-radio-sim, unpaced and paced at the real wire rate, with the CLI's CPU time.
#   usage: bench/link_bench.sh [BIN_DIR]    (default build/bin; RUNS=n repeats, default 3)
set -euo pipefail
BIN=${1:-build/bin}
RUNS=${RUNS:-3}
work=$(mktemp -d)
sim_pid=
cleanup() {
    if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

start_sim() {
    "$BIN/tq7440-radio-sim" "$@" >"$work/sim.out" &
    sim_pid=$!
    for _ in $(seq 100); do
        pty=$(head -n1 "$work/sim.out" 2>/dev/null || true)
        [ -n "$pty" ] && return 0
        sleep 0.05
    done
    echo "simulator did not start" >&2
    exit 1
}

stop_sim() {
    kill "$sim_pid"
    wait "$sim_pid" 2>/dev/null || true
    sim_pid=
}

# Prints "wall user sys" in seconds for one CLI run.
timed() {
    local TIMEFORMAT='%R %U %S'
    { time "$BIN/tq7440-cli" "$@" >/dev/null 2>"$work/err"; } 2>"$work/time" || {
        cat "$work/err" >&2
        exit 1
    }
    cat "$work/time"
}

# Wire floor: bytes both ways at 115,200 baud, 11 bits a byte.
floor_read=$(awk 'BEGIN { printf "%.2f", 1075 * 46 * 11 / 115200 }')
floor_write=$(awk 'BEGIN { printf "%.2f", (1069 * 78 + 4 * 16) * 11 / 115200 }')

"$BIN/tq7440-cli" new "$work/image.dat"
printf '%-8s %-6s %4s %9s %9s %8s %9s %8s\n' mode op run wall_s floor_s over_% cpu_s cpu_%
for mode in unpaced paced; do
    opts=()
    [ "$mode" = paced ] && opts=(--pace)
    start_sim "${opts[@]}"
    for op in read write; do
        for run in $(seq "$RUNS"); do
            if [ "$op" = read ]; then
                set -- read --device "$pty" -o "$work/out.dat"
                floor=$floor_read
            else
                set -- write --device "$pty" "$work/image.dat"
                floor=$floor_write
            fi
            read -r wall user sys < <(timed "$@")
            awk -v m="$mode" -v o="$op" -v r="$run" -v w="$wall" -v u="$user" -v s="$sys" -v f="$floor" \
                'BEGIN { cpu = u + s; over = m == "paced" ? sprintf("%.1f", (w / f - 1) * 100) : "-";
                         printf "%-8s %-6s %4d %9.3f %9s %8s %9.3f %8.1f\n", m, o, r, w, (m == "paced" ? f : "-"),
                                over, cpu, cpu / w * 100 }'
        done
    done
    stop_sim
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
