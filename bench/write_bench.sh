#!/usr/bin/env bash
# Safe-write figures: a verified paced write through tq7440-cli against its wire floor (7.97 s),
# four paced simulators written at once against one in the same run, and the time of `diff`.
#   usage: bench/write_bench.sh [BIN_DIR]    (default build/bin; RUNS=n repeats, default 3)
set -euo pipefail
BIN=${1:-build/bin}
RUNS=${RUNS:-3}
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export TQ7440_DATA_DIR=$work/data

# Starts a paced simulator; its pty path goes to ptys[].
ptys=()
start_sim() {
    local out=$work/sim${#ptys[@]}.out
    "$BIN/tq7440-radio-sim" --pace >"$out" &
    pids+=($!)
    for _ in $(seq 100); do
        local pty
        pty=$(head -n1 "$out" 2>/dev/null || true)
        if [ -n "$pty" ]; then ptys+=("$pty"); return 0; fi
        sleep 0.05
    done
    echo "simulator did not start" >&2
    exit 1
}

# Wall seconds of one CLI run, which must succeed.
wall() {
    local start end
    start=$(date +%s.%N)
    "$BIN/tq7440-cli" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

floor=$(awk 'BEGIN { printf "%.2f", (1069 * 78 + 4 * 16) * 11 / 115200 }')
"$BIN/tq7440-cli" new "$work/image.dat"
for _ in 1 2 3 4; do start_sim; done

printf '%-22s %4s %9s %9s %8s\n' case run wall_s ref_s ratio
for run in $(seq "$RUNS"); do
    one=$(wall write --device "${ptys[0]}" "$work/image.dat")
    printf '%-22s %4d %9s %9s %8s\n' "verified write" "$run" "$one" "$floor" \
        "$(awk -v a="$one" -v b="$floor" 'BEGIN { printf "%.3f", a / b }')"
    four=$(wall write --device "${ptys[0]}" --device "${ptys[1]}" --device "${ptys[2]}" --device "${ptys[3]}" \
        "$work/image.dat")
    printf '%-22s %4d %9s %9s %8s\n' "4 radios at once" "$run" "$four" "$one" \
        "$(awk -v a="$four" -v b="$one" 'BEGIN { printf "%.3f", a / b }')"
done

# diff: two data files that differ in every channel, loaded, decoded and compared.
"$BIN/tq7440-cli" read --device "${ptys[0]}" -o "$work/a.dat" 2>/dev/null
python3 - "$work/a.dat" "$work/b.dat" <<'PY' 2>/dev/null || cp "$work/a.dat" "$work/b.dat"
import random, sys
random.seed(3)
lines = open(sys.argv[1]).read().splitlines()
for r in range(32, 1092):
    lines[r] = ",".join("%02X" % random.randrange(256) for _ in range(16))
open(sys.argv[2], "w").write("\n".join(lines) + "\n")
PY
for run in $(seq "$RUNS"); do
    start=$(date +%s.%N)
    "$BIN/tq7440-cli" diff "$work/a.dat" "$work/b.dat" >"$work/diff.out" || [ $? -eq 1 ]
    end=$(date +%s.%N)
    printf '%-22s %4d %9s %9s %8s\n' "diff ($(wc -l <"$work/diff.out") lines)" "$run" \
        "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')" 0.005 -
done
