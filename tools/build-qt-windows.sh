#!/usr/bin/env bash
# Qt for 64-bit Windows (MinGW-w64), built from Debian's own source package of the Qt version the
# Linux build uses, into a cache folder outside the checkout, once per machine. The source comes
# through apt's own source download with a private apt configuration of ours (the machine's apt
# sources are never changed); apt checks the files against the signed archive index, and
# dpkg-source applies Debian's patch series as it unpacks. Only what the application uses is built:
# Core, Gui, Widgets, PrintSupport and Test, the windows and offscreen platform plugins (minimal
# comes with them) and the windowsvista style, optimised for size, which also compiles faster.
# The cache is keyed on what decides the build's output (the Debian version of Qt's source, the
# MinGW-w64 compiler's version, the configure options and the modules), so that editing this script
# elsewhere does not rebuild Qt. When TQ_QT_PREBUILT names a folder holding qt-mingw-KEY.tar.xz and
# its .sha256 (made by tools/windows/pack-qt.sh) for the current key, that archive is checked and
# unpacked instead of building. Prints the installed prefix on its last line.
#   usage: bash tools/build-qt-windows.sh        (TQ_QT_CACHE=DIR to put the cache elsewhere,
#                                                 TQ_QT_JOBS=N for the build's jobs, default nproc,
#                                                 TQ_QT_PREBUILT=DIR for a prebuilt archive)
#          bash tools/build-qt-windows.sh --key  prints the cache key and exits
#          bash tools/build-qt-windows.sh --prebuilt-only
#                                                takes the prebuilt archive or fails; never builds
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/.."
mode=build
case ${1:-} in
--key) mode=key ;;
--prebuilt-only) mode=prebuilt ;;
"") ;;
*) echo "usage: bash tools/build-qt-windows.sh [--key | --prebuilt-only]" >&2; exit 2 ;;
esac

SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
need=()
for p in g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev xz-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
    echo "== installing ${need[*]}" >&2
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

# The same Debian version as the host Qt, whose tools (moc, uic, rcc, lrelease) the build uses.
deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${deb_version%%+*}
modules=(Core Gui Widgets PrintSupport Test)

# The toolchain file goes in the key as written, with the options below.
toolchain_text=$(cat <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
)

# What the application does not use is off. Debian's tarball has no src/3rdparty/wintab, which the
# tablet support of the windows plugin includes; direct2d stays on, for without it DirectWrite goes
# too and PrintSupport does not link; Debian's cross-build patch turns androiddeployqt on. The XPM
# reader stays: the windows plugin's cursors and drag and drop need it. direct2d1_1 only builds
# the direct2d platform plugin, which the program never loads. The widgets, dialogs and classes
# below are used neither by the program nor by its tests, nor by Qt's dialogs it opens (file,
# message box, print); the input dialog stays, whose header the windowsvista style includes, and
# the date editor and calendar stay, without which Qt leaves QPrintDialog out.
features=(
    network sql dbus xml concurrent opengl vulkan icu tabletevent androiddeployqt
    system_zlib system_pcre2 system_harfbuzz system_freetype system_png system_jpeg
    system_doubleconversion system_libb2 jpeg gif ico printpreviewwidget printpreviewdialog
    direct2d1_1 systemtrayicon movie textodfwriter textmarkdownwriter undogroup undoview
    graphicsview commandlinkbutton lcdnumber dial keysequenceedit
    wizard columnview fontcombobox mdiarea splashscreen toolbox syntaxhighlighter
    datawidgetmapper errormessage progressdialog colordialog fontdialog
    tablewidget listwidget jalalicalendar islamiccivilcalendar hijricalendar
    transposeproxymodel concatenatetablesproxymodel itemmodeltester
)
off=()
for f in "${features[@]}"; do off+=("-DFEATURE_$f=OFF"); done
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no -DFEATURE_direct2d=ON -DFEATURE_printsupport=ON -DFEATURE_printdialog=ON -DFEATURE_testlib=ON
    -DFEATURE_widgets=ON -DFEATURE_style_windowsvista=ON -DFEATURE_accessibility=ON
    -DFEATURE_sessionmanager=ON -DFEATURE_optimize_size=ON "${off[@]}")

# The key: what decides the build's output, and nothing else (not the jobs, not this script's
# comments), so that a cache or a prebuilt archive stays valid across edits that change nothing.
mingw_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
key_text=$(printf '%s\n' "qt6-base $deb_version" "g++-mingw-w64-x86-64-posix $mingw_version" \
    "$(x86_64-w64-mingw32-g++-posix -dumpfullversion)" "modules ${modules[*]}" "$toolchain_text" "${options[@]}")
key=$qt_version-$(printf '%s\n' "$key_text" | sha256sum | cut -c1-12)
if [ "$mode" = key ]; then
    echo "$key"
    exit 0
fi

if [ -n "${TQ_QT_CACHE:-}" ]; then
    cache=$TQ_QT_CACHE
elif [ -w /var/cache ] || [ -w /var/cache/tq7440 ]; then
    cache=/var/cache/tq7440/qt-mingw
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/tq7440/qt-mingw
fi
prefix=$cache/$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"
# One build at a time per cache; a second caller waits and then takes the result.
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# Every module's library must be there, from a build or from an archive.
modules_present() {
    local m
    for m in "${modules[@]}"; do
        [ -f "$1/bin/Qt6$m.dll" ] || { echo "no bin/Qt6$m.dll" >&2; return 1; }
    done
}

# A prebuilt archive of this key: its checksum checked, unpacked beside the cache's other builds,
# and the folder it was built in (Qt's CMake and pkg-config files name it) replaced by this one.
take_prebuilt() {
    local dir=${TQ_QT_PREBUILT:-} archive sum tmp built
    [ -n "$dir" ] || { echo "TQ_QT_PREBUILT is not set" >&2; return 1; }
    archive=$dir/qt-mingw-$key.tar.xz
    sum=$archive.sha256
    [ -f "$archive" ] || { echo "no prebuilt archive of key $key in $dir" >&2; return 1; }
    [ -f "$sum" ] || { echo "no $sum beside the prebuilt archive" >&2; return 1; }
    [ "$(cut -d' ' -f1 <"$sum")" = "$(sha256sum <"$archive" | cut -d' ' -f1)" ] ||
        { echo "the prebuilt archive $archive does not match its checksum: refused" >&2; return 1; }
    tmp=$(mktemp -d "$cache/unpack.XXXXXX")
    tar -xJf "$archive" -C "$tmp" || { rm -rf "$tmp"; echo "the prebuilt archive $archive does not unpack" >&2; return 1; }
    if [ ! -f "$tmp/$key/.complete" ] || [ ! -f "$tmp/$key/.built-in" ]; then
        rm -rf "$tmp"
        echo "the prebuilt archive $archive holds no finished build of key $key: refused" >&2
        return 1
    fi
    modules_present "$tmp/$key" || { rm -rf "$tmp"; echo "the prebuilt archive $archive lacks a module: refused" >&2; return 1; }
    built=$(cat "$tmp/$key/.built-in")
    if [ "$built" != "$prefix" ]; then
        { grep -rlIF --null "$built" "$tmp/$key" || true; } | OLD=$built NEW=$prefix xargs -0r perl -pi -e 's/\Q$ENV{OLD}\E/$ENV{NEW}/g'
        echo "$prefix" >"$tmp/$key/.built-in"
    fi
    rm -rf "$prefix"
    mv "$tmp/$key" "$prefix"
    rmdir "$tmp"
    echo "== Qt $key from the prebuilt archive $archive" >&2
}

if [ -n "${TQ_QT_PREBUILT:-}" ] || [ "$mode" = prebuilt ]; then
    if take_prebuilt; then
        echo "$prefix"
        exit 0
    fi
    [ "$mode" = prebuilt ] && exit 1
    echo "== building Qt instead" >&2
fi

work=$cache/work-$qt_version
mkdir -p "$work"
log=$work/build.log
: >"$log"
echo "== Qt $qt_version (Debian $deb_version) for MinGW-w64 into $prefix (log: $log)" >&2

# The private apt configuration: Debian's source archive alone, with lists and a cache of its own.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $codename-security main
EOF
if [ "$(id -u)" = 0 ] && id _apt >/dev/null 2>&1; then
    chown -R _apt "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
fi
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Dir::Cache::pkgcache=
    -o Dir::Cache::srcpkgcache=)
src=$work/qt6-base-${deb_version#*:}
src=${src%-*}
if [ ! -f "$src/.patched" ]; then
    rm -rf "$src" "$work"/qt6-base_*
    apt-get "${apt_opts[@]}" update -qq
    # apt refuses a file whose checksum differs from the signed index's; dpkg-source then unpacks
    # and applies debian/patches/series.
    (cd "$work" && apt-get "${apt_opts[@]}" source -qq "qt6-base=$deb_version") >>"$log" 2>&1
    [ -d "$src" ] || { echo "build-qt-windows: no $src after apt-get source" >&2; exit 1; }
    applied=$(wc -l <"$src/.pc/applied-patches")
    series=$(grep -cv '^\s*\(#\|$\)' "$src/debian/patches/series")
    echo "Debian patches applied: $applied of $series" >&2
    [ "$applied" = "$series" ] || { echo "build-qt-windows: Debian's patch series was not applied whole" >&2; exit 1; }
    touch "$src/.patched"
fi

printf '%s\n' "$toolchain_text" >"$work/toolchain.cmake"
build=$work/build
rm -rf "$build" "$prefix"
mkdir -p "$build"
export CCACHE_BASEDIR=$work CCACHE_NOHASHDIR=1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
echo "== configure" >&2
/usr/bin/time -f "configure: %e s wall, %U s user, %S s system" -o "$work/time-configure.txt" \
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" "${launcher[@]}" >>"$log" 2>&1 ||
    { tail -n 40 "$log" >&2; exit 1; }
cat "$work/time-configure.txt" >&2
jobs=${TQ_QT_JOBS:-$(nproc)}
echo "== build (-j$jobs)" >&2
/usr/bin/time -f "build: %e s wall, %U s user, %S s system" -o "$work/time-build.txt" \
    cmake --build "$build" --parallel "$jobs" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; exit 1; }
cat "$work/time-build.txt" >&2
cmake --install "$build" --strip >>"$log" 2>&1
modules_present "$prefix" || exit 1
cp "$work/time-configure.txt" "$work/time-build.txt" "$prefix/"
printf '%s\n' "$key_text" >"$prefix/key.txt"
echo "$prefix" >"$prefix/.built-in"
# Qt's CMake files name the prefix, so it is built in place; only a finished one is marked.
touch "$prefix/.complete"
rm -rf "$build"
echo "installed: $(du -sh "$prefix" | cut -f1)" >&2
echo "$prefix"
