#!/usr/bin/env bash
# Checks the folder rules that each folder's README states: the Qt-free folders include no Qt and
# no window code; shell/ui/ is the composition root, so nothing outside it (tests and benchmarks of
# the main window aside) includes it; no concern's ui/ includes another concern's ui/; the channel
# list's ui/ and the shared ui/, which every concern's windows use, include no concern's ui/;
# platform code sits in *_posix and *_win files with no preprocessor conditionals anywhere; and the
# lower folders never include the ones built on them (memory/ below settings/ too).
set -uo pipefail
cd "$(dirname "$0")/.."
failed=0

# Prints the lines of FILES that match the extended regex; any line fails the check.
forbid() {
    local why=$1 regex=$2
    shift 2
    local hits
    hits=$( (($# == 0)) || grep -nHE "$regex" "$@" 2>/dev/null)
    if [ -n "$hits" ]; then
        echo "$why:"
        echo "$hits" | sed 's/^/  /'
        failed=1
    fi
}

core_files() { git ls-files -- "$@" | grep -E '\.(cpp|h)$' | grep -v '/ui/'; }
src_files() { git ls-files -- "$@" | grep -E '\.(cpp|h)$'; }

concerns=(memory settings link files exchange editing)
mapfile -t core < <(core_files "${concerns[@]/%//}" channel_list/ shell/)
forbid "Qt in a Qt-free folder" '#include <Q' "${core[@]}"
forbid "window code in a Qt-free folder" '#include "([a-z_]+/)?ui/' "${core[@]}"

# Only the main window composes the windows: no other source reaches back into it.
mapfile -t f < <(git ls-files -- '*.cpp' '*.h' | grep -vE '^(shell/ui|tests|bench)/')
forbid "outside shell/ui/, an include of shell/ui/ (the main window hands over what a window needs)" \
    '#include "shell/ui/' "${f[@]}"

concern_ui="$(printf '%s|' "${concerns[@]}" | sed 's/|$//')"
for c in "${concerns[@]}"; do
    mapfile -t f < <(src_files "$c/ui/")
    forbid "$c/ui/ includes another concern's ui/ (the main window hands it over)" \
        "#include \"($(printf '%s|' "${concerns[@]}" | sed "s/\b$c|//; s/|$//"))/ui/" "${f[@]}"
done
mapfile -t f < <(src_files channel_list/ui/)
forbid "channel_list/ui/ includes a concern's ui/ (every concern's windows use it)" \
    "#include \"($concern_ui)/ui/" "${f[@]}"
mapfile -t f < <(git ls-files -- 'ui/*.cpp' 'ui/*.h')
forbid "the shared ui/ includes a concern's or the channel list's ui/" '#include "[a-z_]+/ui/' "${f[@]}"

mapfile -t f < <(core_files memory/ settings/)
forbid "memory/ or settings/ includes a folder built on them" \
    '#include "(channel_list|link|files|exchange|editing|shell)/' "${f[@]}"
# The decoded model and its whole codec are memory/'s; settings/ adds the settings' field tables on it.
mapfile -t f < <(core_files memory/)
forbid "memory/ includes settings/, which is built on it (the settings block and codec are memory/'s)" \
    '#include "settings/' "${f[@]}"
mapfile -t f < <(src_files channel_list/)
forbid "channel_list/ includes a folder built on it" '#include "(link|files|exchange|editing|shell)/' "${f[@]}"
mapfile -t f < <(src_files files/ exchange/ editing/)
forbid "files/, exchange/ or editing/ includes link/" '#include "link/' "${f[@]}"

mapfile -t f < <(git ls-files -- '*.cpp' '*.h')
forbid "a preprocessor conditional (platform code goes in NAME_posix.cpp / NAME_win.cpp)" \
    '^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif)\b' "${f[@]}"
mapfile -t f < <(src_files "${concerns[@]/%//}" channel_list/ shell/ ui/ cli/ | grep -vE '_posix\.(cpp|h)$')
forbid "a POSIX header outside NAME_posix files" \
    '#include <(unistd|fcntl|termios|poll|grp|pwd|dirent|pty|signal|langinfo)\.h>|#include <(sys|linux)/|#include <csignal>' \
    $(printf '%s\n' "${f[@]}" | grep -vE '_win(_test)?\.(cpp|h)$')
# The C runtime of Windows has its own <fcntl.h> and <csignal>; only POSIX's ones are barred there.
forbid "a POSIX header in a NAME_win file" \
    '#include <(unistd|termios|poll|grp|pwd|dirent|pty)\.h>|#include <(sys|linux)/' \
    $(printf '%s\n' "${f[@]}" | grep -E '_win\.(cpp|h)$')
mapfile -t f < <(src_files "${concerns[@]/%//}" channel_list/ shell/ ui/ cli/ tests/ | grep -vE '_win(_test)?\.(cpp|h)$')
forbid "a Windows header outside NAME_win files" \
    '#include <(windows|winbase|winioctl|setupapi|cfgmgr32|devguid|shlobj|shellapi|io|ntddser|winreg)\.h>|#include "files/utf16_win\.h"' \
    "${f[@]}"

if ((failed)); then
    exit 1
fi
echo "layout OK"
