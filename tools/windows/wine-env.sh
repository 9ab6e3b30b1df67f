# shellcheck shell=bash
# The Wine set-up that tools/windows/test-windows.sh, tools/windows/windows-e2e.sh,
# bench/wine_read.sh and bench/wine_app_read.sh share. Sourced; it defines functions and sets nothing until wine_env.
#   source tools/windows/wine-env.sh; wine_env PREFIX [SERVER_LOG]; wine_make_prefix; wine_install_fonts
#   pty=$(wait_sim_pty SIM_OUTPUT); wine_map_com N "$pty"; ...; wine_unmap_com N; wine_stop_server

# WINE and WINESERVER as this machine has them (Debian's wine64 puts neither on PATH), and the
# prefix exported with Wine's debug output off, no Mono or Gecko, and no Linux menu entries from
# Start-menu shortcuts (winemenubuilder writes them into ~). The wineserver's own output goes to
# SERVER_LOG (default: nowhere).
wine_env() { # PREFIX [SERVER_LOG]
    WINE=$(command -v wine || echo /usr/lib/wine/wine64)
    WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
    [ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
    WINE_SERVER_LOG=${2:-/dev/null}
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# One wineserver for the prefix, kept running between programs (-p) until it is stopped.
wine_start_server() { "$WINESERVER" -p >>"$WINE_SERVER_LOG" 2>&1 </dev/null; }
wine_stop_server() { "$WINESERVER" -k >/dev/null 2>&1 || true; }
# Wine reads settings such as the port map when its server starts: the old one is ended, and waited
# for, before the new one starts.
wine_restart_server() {
    wine_stop_server
    "$WINESERVER" -w >/dev/null 2>&1 || true
    wine_start_server
}

# Creates the prefix, or brings an existing one up to date, with its server running.
wine_make_prefix() {
    mkdir -p "$WINEPREFIX"
    # A wineserver left over from an earlier run of this prefix would refuse a second one.
    wine_stop_server
    wine_start_server
    "$WINE" wineboot -i >/dev/null 2>&1
}

# Fonts in the prefix: Wine's own (Tahoma is the Windows dialog font) and IPAGothic standing in for
# the Japanese Windows fonts Qt falls back to, so that no text is drawn as boxes (packages
# fonts-wine and fonts-ipafont-gothic).
wine_install_fonts() {
    local family
    cp /usr/share/wine/fonts/tahoma*.ttf /usr/share/fonts/opentype/ipafont-gothic/ipag*.ttf \
        "$WINEPREFIX/drive_c/windows/Fonts/"
    for family in "MS UI Gothic" "Meiryo" "Meiryo UI" "Yu Gothic" "Yu Gothic UI" "MS Gothic" "MS PGothic"; do
        "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /d "IPAGothic" /f >/dev/null
    done
}

# Wine's PATH for the programs of a build tree: Qt's libraries and the MinGW runtime (the installed
# programs carry their own).
wine_dll_path() { # QT_DIR
    local dirs=() dll
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
    done
    export WINEPATH="Z:${1//\//\\}\\bin;Z:${dirs[0]//\//\\};Z:${dirs[1]//\//\\}"
}

# The pseudo-terminal that tq7440-radio-sim names on the first line of its output, waited for up to
# 5 s; fails when none came.
wait_sim_pty() { # SIM_OUTPUT
    local pty='' _
    for _ in $(seq 100); do
        pty=$(head -n1 "$1" 2>/dev/null || true)
        [ -n "$pty" ] && break
        sleep 0.05
    done
    [ -c "$pty" ] && echo "$pty"
}

# COM N is the pseudo-terminal PTY, and the server restarted to read it. Only ports mapped so are
# ever opened: an unmapped COM port is one of the machine's own serial lines (/dev/ttyS0 is the
# system console).
wine_map_com() { # N PTY
    "$WINE" reg add 'HKLM\Software\Wine\Ports' /v "COM$1" /d "$2" /f >/dev/null
    wine_restart_server
}
wine_unmap_com() { # N
    "$WINE" reg delete 'HKLM\Software\Wine\Ports' /v "COM$1" /f >/dev/null
}
