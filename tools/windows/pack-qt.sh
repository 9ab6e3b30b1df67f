#!/usr/bin/env bash
# Packs the cached Qt for MinGW-w64 of the current key (built first when the cache has none) into
# DIR/qt-mingw-KEY.tar.xz, with DIR/qt-mingw-KEY.tar.xz.sha256 beside it, for TQ_QT_PREBUILT=DIR on
# machines that should not spend half an hour building Qt.
#   usage: bash tools/windows/pack-qt.sh DIR
set -euo pipefail
[ $# = 1 ] || { echo "usage: bash tools/windows/pack-qt.sh DIR" >&2; exit 2; }
out=$(mkdir -p "$1" && cd "$1" && pwd)
cd "$(dirname "$(readlink -f "$0")")/../.."
prefix=$(bash tools/build-qt-windows.sh | tail -n1)
key=$(basename "$prefix")
[ "$key" = "$(bash tools/build-qt-windows.sh --key)" ] || { echo "pack-qt: $prefix is not of the current key" >&2; exit 1; }
name=qt-mingw-$key.tar.xz
tar -C "$(dirname "$prefix")" -cf - "$key" | xz -T0 -6 >"$out/$name.part"
mv "$out/$name.part" "$out/$name"
(cd "$out" && sha256sum "$name" >"$name.sha256")
echo "$out/$name ($(du -h "$out/$name" | cut -f1))"
