#!/usr/bin/env bash
# Builds the Debian package build-pkg/tq7440_VERSION_ARCH.deb: a release build with Debian's
# hardening flags, installed under /usr and packed by CPack. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-pkg

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTQ_TESTS=OFF -DTQ_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$out" -j"$(nproc)"
rm -f "$out"/tq7440_*.deb
(cd "$out" && cpack -G DEB >/dev/null)
ls "$out"/tq7440_*.deb
