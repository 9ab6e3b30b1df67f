#!/usr/bin/env bash
# An older version of the Windows installer, for the upgrade check: this tree built again, programs
# and installer only, with a lower version number (shell/version.cpp and the version resource are
# all that see it) into build-windows-older/. Called by tools/windows/test-windows.sh with the Wine
# and Qt set-up it made; prints the installer's path last.
#   usage: bash tools/windows/build-older-installer.sh QT_PREFIX VERSION
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
qt=$1 version=$2
out=$ROOT/build-windows-older
mkdir -p "$out"
# Read right after project(): every later use of the version sees the lower one.
printf 'set(PROJECT_VERSION %s)\nset(%s_VERSION %s)\n' "$version" tq7440 "$version" >"$out/older-version.cmake"
cmake -S . -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTQ_BUILD_GUI=ON -DTQ_BENCH=OFF -DTQ_TESTS=OFF \
    -DCMAKE_PROJECT_tq7440_INCLUDE="$out/older-version.cmake" \
    -Dnlohmann_json_DIR="$ROOT/build-windows/json" \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$out" -j"${TQ_JOBS:-$(nproc)}" >/dev/null
rm -f "$out"/tq7440-*-win64.exe
(cd "$out" && cpack -G NSIS >/dev/null)
installer=$(ls "$out"/tq7440-"$version"-win64.exe)
echo "$installer"
