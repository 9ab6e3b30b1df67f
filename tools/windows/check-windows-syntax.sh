#!/usr/bin/env bash
# Compiles every source of the desktop application (the shared ui/, each concern's ui/ and
# shell/ui/main.cpp) for Windows with the MinGW-w64 compiler against the Qt headers, syntax only:
# this machine has no Qt for Windows, but a POSIX call in window code fails here as it would on a
# Windows machine. Windows takes NAME_win.cpp where the application has platform code, so the
# NAME_posix.cpp files are not compiled. Stops at the first file that fails.
#   bash tools/windows/check-windows-syntax.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

cxx=x86_64-w64-mingw32-g++-posix
packages=(g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

qt=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
uic=$(qmake6 -query QT_INSTALL_LIBEXECS 2>/dev/null || echo /usr/lib/qt6/libexec)/uic
[ -d "$qt/QtWidgets" ] || { echo "no Qt headers in $qt" >&2; exit 1; }

# The forms' headers, as the build's AUTOUIC makes them.
gen=$(mktemp -d)
trap 'rm -rf "$gen"' EXIT
ui_dirs=(ui memory/ui settings/ui channel_list/ui files/ui link/ui exchange/ui editing/ui shell/ui)
for form in $(find "${ui_dirs[@]}" -maxdepth 1 -name '*.ui' | sort); do
  "$uic" "$form" -o "$gen/ui_$(basename "${form%.ui}").h"
done

# Only the Qt headers: the compiler brings its own C library and Windows headers, so a Linux
# system header cannot be found by mistake.
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -I. -I"$gen" -isystem "$qt")
for module in QtCore QtGui QtWidgets QtPrintSupport; do
  flags+=(-isystem "$qt/$module")
done
# The definitions the Qt targets and CMakeLists.txt's Windows build give.
flags+=(-DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_PRINTSUPPORT_LIB)
flags+=(-DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN)

sources=()
skipped=()
for src in $(find "${ui_dirs[@]}" -maxdepth 1 -name '*.cpp' | sort); do
  case $src in
  *_posix.cpp) [ -e "${src%_posix.cpp}_win.cpp" ] || skipped+=("$src") ;;
  *) sources+=("$src") ;;
  esac
done

start=$SECONDS
passed=0
for src in "${sources[@]}"; do
  if ! "$cxx" "${flags[@]}" "$src"; then
    echo "FAIL: $src does not compile for Windows ($passed of ${#sources[@]} passed before it)" >&2
    exit 1
  fi
  passed=$((passed + 1))
done
for src in "${skipped[@]}"; do
  echo "not checked: $src has no Windows counterpart (${src%_posix.cpp}_win.cpp)"
done
echo "windows syntax OK: $passed of ${#sources[@]} application sources in $((SECONDS - start)) s"
