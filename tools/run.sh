#!/usr/bin/env bash
# Sets up a fresh machine, builds tq7440 and starts it against the built-in simulated radio,
# registered as COM1 in a private configuration folder so that your own settings stay untouched.
# The simulator stops when the application exits; the radio's memory is kept in the demo folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j"$(nproc)"

bin=$PWD/build/bin
demo=${TQ7440_DEMO_DIR:-$PWD/build/demo}
mkdir -p "$demo"
if [ ! -f "$demo/radio.dat" ]; then
  # On the first run the simulated radio gets the demo channel plan, so that Read From Radio shows it.
  "$bin/tq7440-cli" new "$demo/radio.dat"
  "$bin/tq7440-cli" import-csv resources/demo/channels.csv "$demo/radio.dat" "$demo/radio.dat"
fi

sim_pid=""
cleanup() {
  # SIGTERM lets the simulator save its memory and remove its COM1 link.
  if [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; then
    wait "$sim_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# Remove the previous run's output first, so that only this simulator's first line counts.
rm -f "$demo/sim.out"
TQ7440_CONFIG_DIR="$demo" "$bin/tq7440-radio-sim" --com 1 --pace \
  --image "$demo/radio.dat" --save "$demo/radio.dat" >"$demo/sim.out" &
sim_pid=$!
for _ in $(seq 100); do
  [ -s "$demo/sim.out" ] && [ -L "$demo/ports/com1" ] && break
  kill -0 "$sim_pid" 2>/dev/null || break
  sleep 0.1
done
if ! [ -s "$demo/sim.out" ] || ! kill -0 "$sim_pid" 2>/dev/null; then
  echo "The simulated radio did not start." >&2
  exit 1
fi
echo "Simulated radio on $(head -n1 "$demo/sim.out") as COM1 (its memory is kept in $demo/radio.dat)"

if [ ! -x "$bin/tq7440" ]; then
  echo "The desktop application was not built (Qt 6 missing?): the headless way is tq7440-cli."
elif [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here (DISPLAY and WAYLAND_DISPLAY are unset): the headless way is tq7440-cli."
else
  TQ7440_CONFIG_DIR="$demo" "$bin/tq7440"
  exit 0
fi

echo "Reading the simulated radio with tq7440-cli:"
TQ7440_CONFIG_DIR="$demo" "$bin/tq7440-cli" read --port 1 -o "$demo/read.dat"
"$bin/tq7440-cli" list "$demo/read.dat" | head -n 8
cat <<EOF

To do it yourself (the simulated radio runs as COM1 while the first command runs):
  TQ7440_CONFIG_DIR=$demo $bin/tq7440-radio-sim --com 1 --image $demo/radio.dat --save $demo/radio.dat &
  TQ7440_CONFIG_DIR=$demo $bin/tq7440-cli read --port 1 -o radio-copy.dat
  $bin/tq7440-cli list radio-copy.dat
  TQ7440_CONFIG_DIR=$demo $bin/tq7440-cli write --port 1 radio-copy.dat
  kill %1    # the simulator saves its memory to $demo/radio.dat
EOF
