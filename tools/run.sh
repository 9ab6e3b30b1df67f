#!/usr/bin/env bash
# Sets up a fresh machine, builds tq7440 and starts it against the built-in simulated radio,
# registered as COM1 in a private configuration folder so that your own settings stay untouched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

bin=build/bin
demo=${TQ7440_DEMO_DIR:-$PWD/build/demo}
mkdir -p "$demo"
[ -f "$demo/radio.dat" ] || "$bin/tq7440-cli" new "$demo/radio.dat"

sim_pid=""
cleanup() { [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null; true; }
trap cleanup EXIT

if [ -x "$bin/tq7440-radio-sim" ]; then
  TQ7440_CONFIG_DIR="$demo" "$bin/tq7440-radio-sim" --com 1 --pace \
    --image "$demo/radio.dat" --save "$demo/radio.dat" >"$demo/sim.out" &
  sim_pid=$!
  for _ in $(seq 50); do [ -s "$demo/sim.out" ] && break; sleep 0.1; done
  echo "Simulated radio on $(head -n1 "$demo/sim.out") as COM1 (memory kept in $demo/radio.dat)"
fi

if [ -x "$bin/tq7440" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  TQ7440_CONFIG_DIR="$demo" "$bin/tq7440"
else
  echo "No display here (or the application is not built): the headless way is tq7440-cli."
  echo "  TQ7440_CONFIG_DIR=$demo $bin/tq7440-cli read --port 1 -o /tmp/radio.dat"
  echo "  $bin/tq7440-cli list $demo/radio.dat | head"
  "$bin/tq7440-cli" list "$demo/radio.dat" | head -n 8
fi
