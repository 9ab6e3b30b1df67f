#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running tq7440 need; with --package
# also what building and checking the Debian package needs (tools/package.sh, check-package.sh);
# with --atspi ImageMagick, for the screen-reader checks' screenshots (tests/atspi/run.sh --shots).
# qt6-l10n-tools and qt6-tools-dev: lupdate/lrelease and the CMake functions that build the
# translations in. The screen-reader checks (tests/atspi/, run by ctest): a virtual display,
# xdotool, the accessibility bus in a D-Bus session of their own, and Python's AT-SPI.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6 libqt6printsupport6
  qt6-l10n-tools qt6-tools-dev
  nlohmann-json3-dev poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xdotool at-spi2-core python3-pyatspi dbus-daemon dbus-bin
)
for flag in "$@"; do
  case $flag in
  --package) packages+=(dpkg-dev file lintian desktop-file-utils appstream) ;;
  --atspi) packages+=(imagemagick) ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${CI:-}" = "true" ] || [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
fi
