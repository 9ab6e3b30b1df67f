#!/usr/bin/env bash
# The Windows build, made and tested here: cross-compiles the Qt-free programs and tests with
# MinGW-w64 into build-windows/, runs the tests under Wine, compares the CLI's output with the
# Linux build's byte for byte, reads and writes the simulated radio through a Wine COM port, and
# builds, installs and uninstalls the NSIS installer. Needs the Linux build (build/bin) first.
#   usage: bash tools/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
LINUX_BIN=${LINUX_BIN:-$ROOT/build/bin}
OUT=$ROOT/build-windows
SIM_COM=5 # the one COM number this script maps; Wine never opens another

need=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-x86-64-posix)
[ -x /usr/lib/wine/wine64 ] || command -v wine >/dev/null || need+=(wine64)
command -v makensis >/dev/null || need+=(nsis)
[ -d /usr/src/googletest/googletest ] || need+=(googletest)
command -v ccache >/dev/null || need+=(ccache)
if ((${#need[@]})); then
    echo "== installing ${need[*]}"
    SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
WINE=$(command -v wine || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
[ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
for prog in tq7440-cli tq7440-radio-sim; do
    [ -x "$LINUX_BIN/$prog" ] || { echo "test-windows: $LINUX_BIN/$prog is missing: build Linux first" >&2; exit 1; }
done

# nlohmann-json is header-only, but its installed CMake package names /usr/include, which must not
# reach the cross compiler: a package of our own points at its folder alone.
mkdir -p "$OUT/json/include"
ln -sfn /usr/include/nlohmann "$OUT/json/include/nlohmann"
cat >"$OUT/json/nlohmann_jsonConfig.cmake" <<'CMAKE'
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_CURRENT_LIST_DIR}/include)
CMAKE
printf 'set(PACKAGE_VERSION 3)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n' >"$OUT/json/nlohmann_jsonConfigVersion.cmake"

echo "== cross build"
cmake -S . -B "$OUT" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_BUILD_GUI=OFF -DTQ_BENCH=OFF \
    -DTQ_GTEST_SOURCE_DIR=/usr/src/googletest -Dnlohmann_json_DIR="$OUT/json" \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE" >/dev/null
cmake --build "$OUT" -j"$(nproc)"
CLI=$OUT/bin/tq7440-cli.exe

export WINEPREFIX=$OUT/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
sim_pid=
cleanup() {
    if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi
    "$WINESERVER" -k >/dev/null 2>&1 || true
}
trap cleanup EXIT
# One wineserver for the whole run, its chatter in a log of its own.
start_wineserver() { "$WINESERVER" -p >>"$OUT/wineserver.log" 2>&1 </dev/null; }
echo "== Wine prefix $WINEPREFIX"
mkdir -p "$WINEPREFIX"
start_wineserver
"$WINE" wineboot -i >/dev/null 2>&1

echo "== tests under Wine"
(cd "$OUT" && ctest -j"$(nproc)" --output-on-failure)

echo "== the CLI's output, Linux and Windows"
cmpdir=$OUT/compare
rm -rf "$cmpdir" && mkdir -p "$cmpdir/linux" "$cmpdir/windows"
cp resources/demo/channels.csv "$cmpdir/linux/plan.csv"
cp resources/demo/channels.csv "$cmpdir/windows/plan.csv"
# Each step: a name, then the CLI's arguments; stdout, stderr and the exit status are kept.
steps=(
    "new|new base.dat"
    "import-csv|import-csv plan.csv base.dat plan.dat"
    "dump|dump plan.dat"
    "list|list plan.dat"
    "normalize|normalize plan.dat normal.dat"
    "export-csv|export-csv plan.dat plan-out.csv"
    "load|load dump.out loaded.dat --base base.dat"
    "diff|diff base.dat plan.dat"
)
for side in linux windows; do
    for step in "${steps[@]}"; do
        name=${step%%|*}
        read -r -a args <<<"${step#*|}"
        status=0
        if [ $side = linux ]; then
            (cd "$cmpdir/$side" && "$LINUX_BIN/tq7440-cli" "${args[@]}" >"$name.out" 2>"$name.err") || status=$?
        else
            (cd "$cmpdir/$side" && "$WINE" "$CLI" "${args[@]}" >"$name.out" 2>"$name.err") || status=$?
        fi
        echo "$status" >"$cmpdir/$side/$name.status"
    done
done
failed=0
for f in $(cd "$cmpdir/linux" && ls); do
    if cmp -s "$cmpdir/linux/$f" "$cmpdir/windows/$f"; then
        echo "same   $f ($(wc -c <"$cmpdir/linux/$f") bytes)"
    else
        echo "DIFFER $f"
        failed=1
    fi
done
((failed == 0)) || { echo "test-windows: the Windows CLI's output differs from Linux" >&2; exit 1; }
# Arguments arrive as UTF-8 whatever the code page: the file gets the name it was given.
(cd "$cmpdir/windows" && "$WINE" "$CLI" normalize plan.dat "Küstenfunk ÄÖÜ.dat")
cmp "$cmpdir/windows/Küstenfunk ÄÖÜ.dat" "$cmpdir/linux/normal.dat"
echo "same   normalize to a file named in UTF-8"

echo "== the simulated radio through COM$SIM_COM"
simdir=$OUT/sim
rm -rf "$simdir" && mkdir -p "$simdir"
cp "$cmpdir/linux/plan.dat" "$simdir/radio.dat"
# At the real wire rate, so that a read lasts long enough to be interrupted.
"$LINUX_BIN/tq7440-radio-sim" --pace --image "$simdir/radio.dat" >"$simdir/sim.out" 2>"$simdir/sim.err" &
sim_pid=$!
pty=
for _ in $(seq 100); do
    pty=$(head -n1 "$simdir/sim.out" 2>/dev/null || true)
    [ -n "$pty" ] && break
    sleep 0.05
done
[ -c "$pty" ] || { echo "test-windows: the simulator did not start" >&2; exit 1; }
# Wine reads its port map when wineserver starts.
"$WINE" reg add 'HKLM\Software\Wine\Ports' /v "COM$SIM_COM" /d "$pty" /f >/dev/null
"$WINESERVER" -k >/dev/null 2>&1 || true
"$WINESERVER" -w >/dev/null 2>&1 || true
start_wineserver
echo "COM$SIM_COM -> $pty"
"$WINE" "$CLI" ports
(cd "$simdir" && "$WINE" "$CLI" read --port "$SIM_COM" -o read.dat)
"$LINUX_BIN/tq7440-cli" read --device "$pty" -o "$simdir/read-linux.dat"
cmp "$simdir/read.dat" "$simdir/read-linux.dat"
echo "read through COM$SIM_COM: the same image as Linux reads"
# Write a changed memory, then read it back on Linux onto the same base: nothing may differ.
echo '{"channels":[{"index":0,"power":0}]}' >"$simdir/change.json"
"$LINUX_BIN/tq7440-cli" load "$simdir/change.json" "$simdir/write.dat" --base "$simdir/read.dat"
! cmp -s "$simdir/write.dat" "$simdir/read.dat" || { echo "test-windows: the change changed nothing" >&2; exit 1; }
(cd "$simdir" && "$WINE" "$CLI" write --port "$SIM_COM" write.dat)
"$LINUX_BIN/tq7440-cli" read --device "$pty" --base "$simdir/write.dat" -o "$simdir/back.dat"
"$LINUX_BIN/tq7440-cli" diff "$simdir/write.dat" "$simdir/back.dat"
echo "write through COM$SIM_COM: the radio holds what was written"
# Ctrl+C (Wine turns SIGINT into the console's Ctrl+C event) ends a read cleanly: status 130, no OUT.
(cd "$simdir" && exec "$WINE" "$CLI" read --port "$SIM_COM" -o stopped.dat 2>/dev/null) &
reader=$!
sleep 2
kill -INT "$reader"
status=0
wait "$reader" || status=$?
[ "$status" = 130 ] || { echo "test-windows: an interrupted read exited $status, not 130" >&2; exit 1; }
[ ! -e "$simdir/stopped.dat" ] || { echo "test-windows: an interrupted read wrote its OUT" >&2; exit 1; }
echo "Ctrl+C during a read through COM$SIM_COM: status 130, nothing written"
kill "$sim_pid" && wait "$sim_pid" 2>/dev/null || true
sim_pid=
"$WINE" reg delete 'HKLM\Software\Wine\Ports' /v "COM$SIM_COM" /f >/dev/null

echo "== installer"
(cd "$OUT" && cpack -G NSIS >/dev/null)
installer=$(ls "$OUT"/tq7440-*-win64.exe | head -n1)
echo "$installer"
"$WINE" "$installer" /S
installed="$WINEPREFIX/drive_c/Program Files/TQ-7440"
[ -f "$installed/bin/tq7440-cli.exe" ] || { echo "test-windows: the installer put no tq7440-cli.exe in place" >&2; exit 1; }
"$WINE" "$installed/bin/tq7440-cli.exe" --version
"$WINE" "$installed/Uninstall.exe" /S
for _ in $(seq 50); do [ -f "$installed/bin/tq7440-cli.exe" ] || break; sleep 0.2; done
[ ! -f "$installed/bin/tq7440-cli.exe" ] || { echo "test-windows: the uninstaller left tq7440-cli.exe" >&2; exit 1; }
echo "installed and uninstalled"
echo "Windows tests passed"
