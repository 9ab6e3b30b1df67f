#!/usr/bin/env bash
# The Windows installer and the portable zip, checked under Wine in the prefix $WINEPREFIX: a silent
# install puts the programs, Qt's runtime and translations, the Start-menu entry and the Apps &
# Features entry in place; the installed program prints a data file to PDF; a silent uninstall
# leaves no file or registry key of ours; the options page's switches (/DESKTOP, /PATH=ALL,
# /PATH=USER) make the desktop shortcut and the PATH entry, and the uninstaller leaves PATH as it
# was; installing over an older version replaces the program and keeps the user's INI and data;
# the zip holds the same program folder and runs from wherever it is unpacked.
#   usage: bash tools/windows/check-windows-install.sh INSTALLER.exe PORTABLE.zip DATA.dat OLDER-INSTALLER.exe
#   (tools/windows/test-windows.sh runs it, with WINEPREFIX and wineserver set up)
set -euo pipefail
installer=$1 zipfile=$2 data=$3 older=$4
: "${WINEPREFIX:?set WINEPREFIX to the Wine prefix}"
WINE=$(command -v wine || echo /usr/lib/wine/wine64)
drive=$WINEPREFIX/drive_c
dir="$drive/Program Files/TQ-7440"
bin_win='C:\Program Files\TQ-7440\bin'
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TQ-7440'
system_env='HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Session Manager\Environment'
user_env='HKEY_CURRENT_USER\Environment'
desktop="$drive/users/Public/Desktop/TQ-7440.lnk"
# Wine names the Windows user after the Unix one.
winuser=$(id -un)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-windows-install: $*" >&2; exit 1; }

# A registry value's data, or nothing.
reg_value() {
    "$WINE" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v v="$2" '$1 == v { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
# Every file and folder of the prefix outside Wine's own windows folder and temporary files.
snapshot() {
    (cd "$drive" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -path './users/*/AppData/Local/Temp' -prune -o -print | sort)
}
# Every registry key or value that names us.
registry_of_ours() {
    "$WINE" regedit /E "$work/all.reg" >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$work/all.reg" 2>/dev/null | tr -d '\r' | grep -i -e 'tq-7440' -e 'tq7440' || true
}
# How many entries Apps & Features lists for us (any Uninstall key, either registry view).
apps_entries() {
    "$WINE" regedit /E "$work/all.reg" >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$work/all.reg" 2>/dev/null | tr -d '\r' | grep -c -i '^"DisplayName"="TQ-7440"$' || true
}
# A key's PATH exactly as the registry holds it (its type and data as regedit writes them), or "none".
path_entry() {
    rm -f "$work/env.reg"
    "$WINE" regedit /E "$work/env.reg" "$1" >/dev/null 2>&1 || true
    { iconv -f UTF-16LE -t UTF-8 "$work/env.reg" 2>/dev/null || true; } | tr -d '\r' |
        sed -e ':a' -e '/\\$/N; s/\\\n *//; ta' | grep -i '^"PATH"=' || echo none
}
# A key's PATH as text, or nothing.
path_text() {
    { "$WINE" reg query "$1" /v PATH 2>/dev/null || true; } | tr -d '\r' | awk -F '    ' 'toupper($2) == "PATH" { print $4 }'
}
# Whether a shortcut starts the installed tq7440.exe (a shortcut names its target in ANSI and UTF-16).
starts_the_program() {
    { strings -a "$1"; strings -el "$1"; } | grep -iF "$bin_win\tq7440.exe" >/dev/null
}
# Nothing of ours left: the files, the registry entries and both PATHs as they were before.
nothing_left() {
    snapshot >"$work/files-after"
    diff "$work/files-before" "$work/files-after" || fail "$1 left these files"
    registry_of_ours >"$work/registry-after"
    diff "$work/registry-before" "$work/registry-after" || fail "$1 left these registry entries"
    [ "$(path_entry "$system_env")" = "$system_path" ] || fail "$1 left the system PATH changed: $(path_text "$system_env")"
    [ "$(path_entry "$user_env")" = "$user_path" ] || fail "$1 left the user's PATH changed: $(path_entry "$user_env")"
}
# Whether an uninstaller of ours runs in this prefix (the prefix is in its Unix environment).
uninstaller_running() {
    local pid
    for pid in $(pgrep -f 'Un\.exe'); do
        grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && return 0
    done
    return 1
}
uninstall() {
    "$WINE" "$dir/Uninstall.exe" /S
    # The uninstaller starts a copy of itself and returns at once; the copy goes on removing for a
    # while (the Start menu and PATH last).
    for _ in $(seq 150); do
        uninstaller_running || return 0
        sleep 0.2
    done
    fail "the uninstaller did not end"
}
languages=(de fr es it pt_BR nl pl ja)

snapshot >"$work/files-before"
registry_of_ours >"$work/registry-before"
system_path=$(path_entry "$system_env")
user_path=$(path_entry "$user_env")
[ "$system_path" != none ] || fail "the prefix has no system PATH to compare with"

echo "-- silent install"
"$WINE" "$installer" /S
for f in bin/tq7440.exe bin/tq7440-cli.exe bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll \
    bin/Qt6PrintSupport.dll bin/libstdc++-6.dll bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll bin/qt.conf \
    plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll \
    Uninstall.exe; do
    [ -f "$dir/$f" ] || fail "the installer put no $f in place"
done
for code in "${languages[@]}"; do
    [ -f "$dir/translations/qtbase_${code}.qm" ] || [ -f "$dir/translations/qtbase_${code%_*}.qm" ] ||
        fail "no Qt translation for $code"
done
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/TQ-7440"
[ -f "$menu/TQ-7440.lnk" ] || fail "no Start-menu entry in $menu"
# A shortcut names its target in UTF-16.
iconv -f UTF-16LE -t UTF-8 "$menu/TQ-7440.lnk" 2>/dev/null | tr -d '\0' | grep -qi 'tq7440\.exe' ||
    strings -el "$menu/TQ-7440.lnk" | grep -qi 'tq7440\.exe' || fail "the Start-menu entry does not start tq7440.exe"
[ ! -e "$desktop" ] || fail "a silent install made a desktop shortcut, which is optional"
[ "$(path_entry "$system_env")" = "$system_path" ] && [ "$(path_entry "$user_env")" = "$user_path" ] ||
    fail "a silent install changed PATH, which is optional"
for value in DisplayName DisplayVersion Publisher UninstallString DisplayIcon EstimatedSize; do
    [ -n "$(reg_value "$key" $value)" ] || fail "Apps & Features has no $value"
done
echo "Apps & Features: $(reg_value "$key" DisplayName) $(reg_value "$key" DisplayVersion)," \
    "publisher $(reg_value "$key" Publisher), size $(($(reg_value "$key" EstimatedSize))) KiB"
[ "$(reg_value "$key" DisplayVersion)" = "$("$WINE" "$dir/bin/tq7440-cli.exe" --version | tr -d '\r' | awk '{print $NF}')" ] ||
    fail "Apps & Features shows another version than the program's"
echo "installed: $(du -sk "$dir" | cut -f1) KiB in $(find "$dir" -type f | wc -l) files"

echo "-- the installed program prints without a display"
cp "$data" "$work/plan.dat"
"$WINE" "$dir/bin/tq7440.exe" --print-to-pdf "$work/plan.dat" "$work/plan.pdf"
pdftotext "$work/plan.pdf" - | grep -qF "CALL 2M" || fail "the installed program's PDF lacks the channel names"
echo "printed $work/plan.pdf with its channel names"

echo "-- silent uninstall"
uninstall
nothing_left "the uninstaller"
echo "nothing of ours is left"

echo "-- the options as switches"
# Each case: the switches; the user's own PATH beforehand ("-": none, as in a new profile).
cases=(
    "/DESKTOP /PATH=ALL|-"
    "/PATH=USER|-"
    "/PATH=USER|C:\\Tools;%USERPROFILE%\\bin"
)
for case in "${cases[@]}"; do
    read -r -a switches <<<"${case%%|*}"
    own=${case#*|}
    if [ "$own" != - ]; then
        "$WINE" reg add "$user_env" /v PATH /t REG_EXPAND_SZ /d "$own" /f >/dev/null
    fi
    user_path=$(path_entry "$user_env") user_text=$(path_text "$user_env")
    system_text=$(path_text "$system_env")
    "$WINE" "$installer" /S "${switches[@]}"
    [ -f "$dir/bin/tq7440.exe" ] || fail "${switches[*]}: nothing installed"
    if [[ " ${switches[*]} " == *" /DESKTOP "* ]]; then
        [ -f "$desktop" ] || fail "${switches[*]}: no desktop shortcut"
        starts_the_program "$desktop" || fail "${switches[*]}: the desktop shortcut does not start $bin_win\\tq7440.exe"
    else
        [ ! -e "$desktop" ] || fail "${switches[*]}: a desktop shortcut that was not asked for"
    fi
    for target in ALL USER; do
        if [ "$target" = ALL ]; then k=$system_env before=$system_text; else k=$user_env before=$user_text; fi
        if [[ " ${switches[*]} " == *" /PATH=$target "* ]]; then
            expected=${before:+$before;}$bin_win
        else
            expected=$before
        fi
        [ "$(path_text "$k")" = "$expected" ] ||
            fail "${switches[*]}: PATH of $k is '$(path_text "$k")', not '$expected'"
    done
    uninstall
    nothing_left "the uninstaller after ${switches[*]}"
    echo "${switches[*]} (own PATH: $own): shortcut and PATH as asked; uninstalled, PATH as before"
    if [ "$own" != - ]; then
        "$WINE" reg delete "$user_env" /v PATH /f >/dev/null
        user_path=$(path_entry "$user_env")
    fi
done
status=0
"$WINE" "$installer" /S /PATH=EVERYONE || status=$?
[ "$status" = 2 ] || fail "/PATH=EVERYONE: exit status $status, not 2"
[ ! -e "$dir/bin/tq7440.exe" ] || fail "/PATH=EVERYONE installed the program"
nothing_left "a refused /PATH=EVERYONE"
echo "/PATH=EVERYONE: refused (exit status 2), nothing installed"

echo "-- upgrading over an older version keeps the user's INI and data"
# The tree CPack made the installer from (the zip's copies of our programs differ from it in the
# time stamp strip writes).
new_files=$(dirname "$installer")/_CPack_Packages/win64/NSIS/$(basename "$installer" .exe)
[ -f "$new_files/bin/tq7440.exe" ] || fail "no $new_files/bin/tq7440.exe"
system_text=$(path_text "$system_env")
"$WINE" "$older" /S /DESKTOP /PATH=ALL
older_version=$(reg_value "$key" DisplayVersion)
[ "$older_version" = "$("$WINE" "$dir/bin/tq7440-cli.exe" --version | tr -d '\r' | awk '{print $NF}')" ] ||
    fail "the older installer installed another version than it names"
appdata="$drive/users/$winuser/AppData/Roaming/TQ-7440"
localdata="$drive/users/$winuser/AppData/Local/TQ-7440"
documents="$drive/users/$winuser/Documents/Funk"
mkdir -p "$appdata" "$localdata/backups" "$documents"
# The settings a user changed, in the INI where the program keeps it: %APPDATA% on Windows, beside
# the program under Wine (Program Files can be written there), so both. Data where users keep it.
printf '[Initialize]\nCOM_PORT=7\nLANGUAGE=de\nREAD_BEFORE_WRITE=1\nHIDDEN_COLUMNS=Offset,Skip\n[FILE]\nTQ-7440=C:\\users\\%s\\Documents\\Funk\\Küstenfunk.dat\nRECENT1=C:\\users\\%s\\Documents\\Funk\\Küstenfunk.dat\n' \
    "$winuser" "$winuser" >"$work/user.ini"
cp "$work/user.ini" "$appdata/TQ-7440.ini"
cp "$work/user.ini" "$dir/bin/TQ-7440.ini"
cp "$data" "$documents/Küstenfunk.dat"
cp "$data" "$localdata/backups/Küstenfunk 2026-12-18 05-00-00.dat"
"$WINE" "$installer" /S /DESKTOP /PATH=ALL
version=$(reg_value "$key" DisplayVersion)
[ "$version" != "$older_version" ] || fail "Apps & Features still shows the older version $older_version"
[ "$version" = "$("$WINE" "$dir/bin/tq7440-cli.exe" --version | tr -d '\r' | awk '{print $NF}')" ] ||
    fail "Apps & Features shows $version, the program another version"
[ "$(apps_entries)" = 1 ] || fail "Apps & Features lists $(apps_entries) entries, not one"
# The program's files are the new ones, and nothing of the older version is left beside them.
(cd "$new_files" && find . -type f | sort) >"$work/new-files"
(cd "$dir" && find . -type f ! -name Uninstall.exe ! -path ./bin/TQ-7440.ini | sort) >"$work/installed-files"
diff "$work/new-files" "$work/installed-files" || fail "the upgrade left other files than the new version's"
while read -r f; do
    cmp -s "$new_files/$f" "$dir/$f" || fail "the upgrade left the older $f"
done <"$work/new-files"
cmp "$work/user.ini" "$appdata/TQ-7440.ini" || fail "the upgrade changed the INI in AppData"
cmp "$work/user.ini" "$dir/bin/TQ-7440.ini" || fail "the upgrade changed the INI beside the program"
cmp "$data" "$documents/Küstenfunk.dat" || fail "the upgrade changed the user's data file"
cmp "$data" "$localdata/backups/Küstenfunk 2026-12-18 05-00-00.dat" || fail "the upgrade changed the user's backup"
starts_the_program "$desktop" || fail "the upgrade left no desktop shortcut to the program"
[ "$(path_text "$system_env")" = "$system_text;$bin_win" ] ||
    fail "after the upgrade the system PATH is '$(path_text "$system_env")', not '$system_text;$bin_win'"
echo "$older_version -> $version: one entry in Apps & Features, the new program files, the INI and data unchanged"
# Uninstalling removes the program's files only, never the user's settings and data.
uninstall
[ -z "$(reg_value "$key" DisplayName)" ] || fail "the uninstaller left the Apps & Features entry"
[ ! -e "$dir/bin/tq7440.exe" ] && [ ! -e "$desktop" ] || fail "the uninstaller left the program or its shortcut"
cmp -s "$work/user.ini" "$appdata/TQ-7440.ini" && cmp -s "$work/user.ini" "$dir/bin/TQ-7440.ini" ||
    fail "the uninstaller removed or changed the user's INI"
cmp -s "$data" "$documents/Küstenfunk.dat" && cmp -s "$data" "$localdata/backups/Küstenfunk 2026-12-18 05-00-00.dat" ||
    fail "the uninstaller removed or changed the user's data"
# Only what this check put there: the prefix may hold the user's backups of earlier runs.
rm -f "$appdata/TQ-7440.ini" "$dir/bin/TQ-7440.ini" "$localdata/backups/Küstenfunk 2026-12-18 05-00-00.dat"
rm -rf "$documents"
rmdir "$dir/bin" "$dir" 2>/dev/null || true
rmdir --ignore-fail-on-non-empty "$appdata" "$localdata/backups" "$localdata"
nothing_left "uninstalling the upgraded copy"
echo "uninstalled: the program gone, PATH as before, the user's INI and data kept"

echo "-- the portable zip"
portable="$drive/Portable TQ-7440"
rm -rf "$portable" && mkdir -p "$portable"
unzip -q "$zipfile" -d "$portable"
top=$(ls "$portable")
(cd "$portable/$top" && find . -type f | sort) >"$work/zip-files"
grep -qx './bin/tq7440.exe' "$work/zip-files" || fail "the zip holds no bin/tq7440.exe"
grep -qx './plugins/platforms/qwindows.dll' "$work/zip-files" || fail "the zip holds no windows platform plugin"
"$WINE" "$portable/$top/bin/tq7440.exe" --print-to-pdf "$work/plan.dat" "$work/zip.pdf"
pdftotext "$work/zip.pdf" - | grep -qF "CALL 2M" || fail "the zip's program printed no channel names"
echo "the zip's program prints; $(wc -l <"$work/zip-files") files"
rm -rf "$portable"
