#!/usr/bin/env bash
# The Windows installer and the portable zip, checked under Wine in the prefix $WINEPREFIX: a silent
# install puts the programs, Qt's runtime and translations, the Start-menu entry and the Apps &
# Features entry in place; the installed program prints a data file to PDF; a silent uninstall
# leaves no file or registry key of ours; installing again over an installed copy keeps the user's
# INI and data; the zip holds the same program folder and runs from wherever it is unpacked.
#   usage: bash tools/check-windows-install.sh INSTALLER.exe PORTABLE.zip DATA.dat
#   (tools/test-windows.sh runs it, with WINEPREFIX and wineserver set up)
set -euo pipefail
installer=$1 zipfile=$2 data=$3
: "${WINEPREFIX:?set WINEPREFIX to the Wine prefix}"
WINE=$(command -v wine || echo /usr/lib/wine/wine64)
drive=$WINEPREFIX/drive_c
dir="$drive/Program Files/TQ-7440"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TQ-7440'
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
uninstall() {
    "$WINE" "$dir/Uninstall.exe" /S
    # The uninstaller runs a copy of itself and returns at once.
    for _ in $(seq 100); do [ -e "$dir/bin/tq7440.exe" ] || break; sleep 0.2; done
    for _ in $(seq 25); do [ -e "$dir/Uninstall.exe" ] || break; sleep 0.2; done
    # The Start-menu folder is the last thing it removes (under load, seconds after the files).
    for _ in $(seq 100); do [ -e "$menu" ] || break; sleep 0.2; done
}
languages=(de fr es it pt_BR nl pl ja)

snapshot >"$work/files-before"
registry_of_ours >"$work/registry-before"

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
[ ! -e "$drive/users/Public/Desktop/TQ-7440.lnk" ] || fail "a silent install made a desktop shortcut, which is optional"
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
snapshot >"$work/files-after"
diff "$work/files-before" "$work/files-after" || fail "the uninstaller left these files"
registry_of_ours >"$work/registry-after"
diff "$work/registry-before" "$work/registry-after" || fail "the uninstaller left these registry entries"
echo "nothing of ours is left"

echo "-- installing again over an installed copy keeps the user's INI and data"
"$WINE" "$installer" /S
# Wine names the Windows user after the Unix one.
winuser=$(id -un)
appdata="$drive/users/$winuser/AppData/Roaming/TQ-7440"
localdata="$drive/users/$winuser/AppData/Local/TQ-7440"
mkdir -p "$appdata" "$localdata"
printf '[Settings]\r\nLanguage=de\r\n' >"$dir/bin/TQ-7440.ini"
printf '[Settings]\r\nLanguage=ja\r\n' >"$appdata/TQ-7440.ini"
cp "$data" "$localdata/backup.dat"
"$WINE" "$installer" /S
[ -f "$dir/bin/tq7440.exe" ] || fail "the second install left no tq7440.exe"
grep -q 'Language=de' "$dir/bin/TQ-7440.ini" || fail "the second install lost the INI beside the program"
grep -q 'Language=ja' "$appdata/TQ-7440.ini" || fail "the second install lost the INI in AppData"
cmp -s "$data" "$localdata/backup.dat" || fail "the second install lost the user's data"
uninstall
[ ! -e "$dir/bin/tq7440.exe" ] || fail "the uninstaller left tq7440.exe"
[ -f "$dir/bin/TQ-7440.ini" ] || fail "the uninstaller removed the user's INI"
echo "kept; the uninstaller removes only what it installed"
rm -rf "$dir" "$appdata" "$localdata"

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
