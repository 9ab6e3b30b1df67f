#!/usr/bin/env bash
# The Windows build, made and tested here: cross-compiles the application, the CLI and the tests
# with MinGW-w64 against Qt built for Windows by tools/build-qt-windows.sh (cached outside the
# checkout) into build-windows/, runs the tests under Wine (the window tests with the offscreen
# platform), prints a data file to PDF without a display, compares the CLI's output with the Linux
# build's byte for byte, reads and writes the simulated radio through a Wine COM port, and builds
# the NSIS installer and the portable zip, installs, upgrades and uninstalls. Needs the Linux build
# (build/bin) first.
#   usage: bash tools/windows/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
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
command -v pdftotext >/dev/null || need+=(poppler-utils)
command -v zip >/dev/null || need+=(zip)
command -v unzip >/dev/null || need+=(unzip)
command -v Xvfb >/dev/null || need+=(xvfb) # the display of the tests that show windows
# Qt's own translations for the installer; fonts for the Wine prefix (Wine's own and a Japanese one).
for p in qt6-translations-l10n fonts-wine fonts-ipafont-gothic fonts-dejavu-core; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
    echo "== installing ${need[*]}"
    SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
source tools/windows/wine-env.sh
source tools/xvfb.sh
wine_env "$OUT/wine" "$OUT/wineserver.log"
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

echo "== Qt for Windows"
QT_WIN=$(bash tools/build-qt-windows.sh | tail -n1)
echo "$QT_WIN"

echo "== cross build"
# Paths relative to the checkout in ccache's keys, so that the older build for the upgrade check
# (build-windows-older/, tools/windows/build-older-installer.sh) finds what this one compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# ccache takes the precompiled headers only when told that their macros and times may differ.
export CCACHE_SLOPPINESS=pch_defines,time_macros
# Qt's toolchain file finds Qt for Windows and the host's tools (moc, uic, lrelease) and hands
# the rest to ours. A release build, as the Debian package is: what is shipped is stripped, and
# debugging information costs a third of the build.
cmake -S . -B "$OUT" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$QT_WIN/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTQ_BUILD_GUI=ON -DTQ_BENCH=OFF \
    -DTQ_GTEST_SOURCE_DIR=/usr/src/googletest -Dnlohmann_json_DIR="$OUT/json" \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE" >/dev/null
cmake --build "$OUT" -j"${TQ_JOBS:-$(nproc)}"
CLI=$OUT/bin/tq7440-cli.exe
APP=$OUT/bin/tq7440.exe

# The build tree's programs find Qt's libraries and the MinGW runtime through Wine's PATH; the
# installed ones carry their own.
wine_dll_path "$QT_WIN"
# No display for the tests and the printing: Wine draws nothing, Qt paints offscreen.
unset DISPLAY WAYLAND_DISPLAY
sim_pid=
cleanup() {
    if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi
    stop_xvfb
    wine_stop_server
}
trap cleanup EXIT
echo "== Wine prefix $WINEPREFIX"
wine_make_prefix
wine_install_fonts
# Qt's offscreen platform on Windows knows no system fonts: it reads the folder QT_QPA_FONTDIR names
# with FreeType. The Linux tests' font, so that the layout tests measure the same texts.
mkdir -p "$OUT/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf "$OUT/fonts/"
export WINEQT_QPA_FONTDIR="Z:${OUT//\//\\}\\fonts"

echo "== COM$SIM_COM mapped to the simulator"
# Before the tests: the Set COM test lists the ports Wine maps. No test opens it.
simdir=$OUT/sim
rm -rf "$simdir" && mkdir -p "$simdir"
# The demo channel plan, as the comparison below makes it.
"$LINUX_BIN/tq7440-cli" new "$simdir/base.dat" >/dev/null
"$LINUX_BIN/tq7440-cli" import-csv resources/demo/channels.csv "$simdir/base.dat" "$simdir/radio.dat" >/dev/null
# At the real wire rate, so that a read lasts long enough to be interrupted.
"$LINUX_BIN/tq7440-radio-sim" --pace --image "$simdir/radio.dat" >"$simdir/sim.out" 2>"$simdir/sim.err" &
sim_pid=$!
pty=$(wait_sim_pty "$simdir/sim.out") || { echo "test-windows: the simulator did not start" >&2; exit 1; }
wine_map_com "$SIM_COM" "$pty"
echo "COM$SIM_COM -> $pty"
# The first program after a restart starts Wine's services, which keep its output open: here,
# not inside ctest, which would wait for them.
"$WINE" "$CLI" ports

echo "== tests under Wine"
# Under load Wine now and then fails to create a program's hidden message window ("CreateWindow()
# for QEventDispatcherWin32 internal window failed"), after which none of its timers fire, or fails
# to start a program at all: a test that fails so is run once more, its first output kept above.
(cd "$OUT" && ctest -j"${TQ_JOBS:-$(nproc)}" -LE display --output-on-failure --repeat until-pass:2)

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

echo "== printing to PDF without a display"
pdfdir=$OUT/pdf
rm -rf "$pdfdir" && mkdir -p "$pdfdir"
cp "$cmpdir/linux/plan.dat" "$pdfdir/Küstenfunk.dat"
(cd "$pdfdir" && "$WINE" "$APP" --print-to-pdf "Küstenfunk.dat" plan.pdf)
pdftotext "$pdfdir/plan.pdf" "$pdfdir/plan.txt"
for name in "CALL 2M" "SIMP 55"; do
    grep -qF "$name" "$pdfdir/plan.txt" || { echo "test-windows: the PDF lacks the channel name $name" >&2; exit 1; }
done
echo "printed: $(pdfinfo "$pdfdir/plan.pdf" | grep -E '^Pages' | tr -s ' '), channel names found"

echo "== the simulated radio through COM$SIM_COM"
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
wine_unmap_com "$SIM_COM"

echo "== installer and zip"
(cd "$OUT" && cpack -G "NSIS;ZIP" >/dev/null)
installer=$(ls "$OUT"/tq7440-*-win64.exe | head -n1)
zipfile=$(ls "$OUT"/tq7440-*-win64.zip | head -n1)
echo "$installer: $(du -k "$installer" | cut -f1) KiB"
echo "$zipfile: $(du -k "$zipfile" | cut -f1) KiB"
# The same installer with a lower version number, to upgrade from.
older=$(bash tools/windows/build-older-installer.sh "$QT_WIN" 1.02 | tail -n1)
echo "$older: $(du -k "$older" | cut -f1) KiB"
bash tools/windows/check-windows-install.sh "$installer" "$zipfile" "$cmpdir/linux/plan.dat" "$older"
bash tools/windows/check-windows-appdata.sh "$zipfile" "$OUT/tests/files_config_location_win_test.exe" "$cmpdir/linux/plan.dat"
echo "== tests that show windows, on a virtual display"
# The end of a Windows session reaches only windows on a desktop: Wine's own, drawn on an Xvfb
# that picks a free display number itself. Last, so that no other step shares that desktop.
XVFB_LOG=$OUT/xvfb.log
start_xvfb 1280x900x24 || exit 1
# The steps above leave Wine's desktop running without a display, and a program joins the desktop
# that runs: a new wineserver, its services started outside ctest (see above).
wine_restart_server
"$WINE" "$CLI" ports >/dev/null
(cd "$OUT" && ctest -L display --output-on-failure --repeat until-pass:2)
stop_xvfb
echo "Windows tests passed"
