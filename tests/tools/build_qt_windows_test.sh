#!/usr/bin/env bash
# The Qt cache's key and the prebuilt archive, with a small fake build in place of Qt: the key
# survives an edit that changes nothing of the build and changes with an option; pack-qt.sh packs a
# cached build; a matching archive is unpacked into another cache with its build folder renamed;
# an archive that does not match its checksum, or of another key, is refused with a message.
set -uo pipefail
unset TQ_QT_PREBUILT # each call below names its own
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
passed=0
check() { # check WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else echo "FAILED: $what" >&2; failed=$((failed + 1)); fi
}

key=$(bash "$root/tools/build-qt-windows.sh" --key) || { echo "FAILED: --key did not run" >&2; exit 1; }
check "--key prints VERSION-HASH (got '$key')" grep -qE '^[0-9]+\.[0-9]+\.[0-9]+-[0-9a-f]{12}$' <<<"$key"

# The script on its own in a tree of its own: a comment added keeps the key, an option changes it.
mkdir -p "$tmp/tree/tools"
cp "$root/tools/build-qt-windows.sh" "$tmp/tree/tools/"
echo "# an edit that changes nothing of the build" >>"$tmp/tree/tools/build-qt-windows.sh"
check "a comment keeps the key" test "$(bash "$tmp/tree/tools/build-qt-windows.sh" --key)" = "$key"
sed -i 's/-DFEATURE_optimize_size=ON/-DFEATURE_optimize_size=OFF/' "$tmp/tree/tools/build-qt-windows.sh"
check "an option changes the key" test "$(bash "$tmp/tree/tools/build-qt-windows.sh" --key)" != "$key"

# A fake finished build in a first cache, as the script leaves one.
built=$tmp/cache-a/$key
mkdir -p "$built/bin" "$built/lib/cmake/Qt6"
for m in Core Gui Widgets PrintSupport Test; do echo "fake $m" >"$built/bin/Qt6$m.dll"; done
echo "set(QT_PREFIX \"$built\")" >"$built/lib/cmake/Qt6/fake.cmake"
echo "$built" >"$built/.built-in"
touch "$built/.complete"
TQ_QT_CACHE=$tmp/cache-a bash "$root/tools/windows/pack-qt.sh" "$tmp/archives" >/dev/null 2>"$tmp/pack.err"
archive=$tmp/archives/qt-mingw-$key.tar.xz
check "pack-qt.sh writes the archive and its checksum" test -s "$archive" -a -s "$archive.sha256"

# Taken into an empty cache: unpacked, the old build folder replaced by the new one.
out=$(TQ_QT_CACHE=$tmp/cache-b TQ_QT_PREBUILT=$tmp/archives bash "$root/tools/build-qt-windows.sh" --prebuilt-only 2>"$tmp/take.err")
check "the archive is taken (prints '$out')" test "$out" = "$tmp/cache-b/$key" -a -f "$tmp/cache-b/$key/.complete"
check "the build folder is renamed in Qt's files" grep -qF "set(QT_PREFIX \"$tmp/cache-b/$key\")" "$tmp/cache-b/$key/lib/cmake/Qt6/fake.cmake"
check "a second call takes the cache" test "$(TQ_QT_CACHE=$tmp/cache-b bash "$root/tools/build-qt-windows.sh")" = "$tmp/cache-b/$key"

# Refused: a checksum that does not match, an archive of another key, a build without a module.
refused() { # refused CASE MESSAGE: --prebuilt-only fails, says MESSAGE and leaves no build behind
    local dir=$1 message=$2
    TQ_QT_CACHE=$tmp/cache-$3 TQ_QT_PREBUILT=$dir bash "$root/tools/build-qt-windows.sh" --prebuilt-only \
        >/dev/null 2>"$tmp/refused.err"
    local rc=$?
    [ $rc -ne 0 ] && grep -qF "$message" "$tmp/refused.err" && [ ! -e "$tmp/cache-$3/$key" ] ||
        { cat "$tmp/refused.err" >&2; return 1; }
}
mkdir -p "$tmp/bad-sum" "$tmp/other-key" "$tmp/no-module"
cp "$archive" "$tmp/bad-sum/"
(cd "$tmp/bad-sum" && echo "0000000000000000000000000000000000000000000000000000000000000000  ${archive##*/}" >"${archive##*/}.sha256")
check "a mismatched checksum is refused" refused "$tmp/bad-sum" "does not match its checksum" c
cp "$archive" "$tmp/other-key/qt-mingw-6.4.2-000000000000.tar.xz"
check "an archive of another key is not taken" refused "$tmp/other-key" "no prebuilt archive of key $key" d
rm "$built/bin/Qt6Test.dll"
tar -C "$tmp/cache-a" -cJf "$tmp/no-module/qt-mingw-$key.tar.xz" "$key"
(cd "$tmp/no-module" && sha256sum "qt-mingw-$key.tar.xz" >"qt-mingw-$key.tar.xz.sha256")
check "a build without a module is refused" refused "$tmp/no-module" "lacks a module" e

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
