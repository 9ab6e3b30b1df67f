#!/usr/bin/env bash
# The INI file's other home, checked under Wine: the program in a folder its user may not write (as
# Program Files is to a user on Windows) keeps its settings in that user's %APPDATA%\TQ-7440\ and
# writes nothing beside itself. As root (where Wine may write everywhere) it runs as the unprivileged
# user nobody, with a home and a Wine prefix of its own; as anyone else, as the caller, the
# program's folder made read-only. The zip's program folder stands for the installed one, with the
# INI test program beside it: that writes the settings through the program's own path to the INI and
# reads them back; the application then prints in the language those settings choose.
#   usage: bash tools/windows/check-windows-appdata.sh PORTABLE.zip CONFIG-LOCATION-TEST.exe DATA.dat
#   (tools/windows/test-windows.sh runs it; nothing here opens a COM port)
set -euo pipefail
zipfile=$1 probe=$2 data=$3
WINE=$(command -v wine || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
[ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
fail() { echo "check-windows-appdata: $*" >&2; exit 1; }

base=$(mktemp -d) home=$(mktemp -d)
program=$base/TQ-7440
unzip -q "$zipfile" -d "$base/zip"
mv "$base/zip/$(ls "$base/zip")" "$program"
cp "$probe" "$program/bin/"
chmod 755 "$base" "$home"
chmod -R u+w,a+rX,go-w "$program"
if [ "$(id -u)" = 0 ]; then
    user=nobody
    chown "$user:$(id -g "$user")" "$home"
    as_user() { setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$@"; }
else
    user=$(id -un)
    chmod -R a-w "$program"
    as_user() { "$@"; }
fi
run() {
    as_user env -i PATH=/usr/bin:/bin HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
        WINEPREFIX="$home/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
        ${WINEQT_QPA_FONTDIR:+WINEQT_QPA_FONTDIR="$WINEQT_QPA_FONTDIR"} "$@"
}
cleanup() {
    run "$WINESERVER" -k >/dev/null 2>&1 || true
    chmod -R u+w "$program" 2>/dev/null || true
    rm -rf "$base" "$home"
}
trap cleanup EXIT

echo "-- as $user, the program in $program (owner $(stat -c %U "$program/bin"), mode $(stat -c %A "$program/bin"))"
run "$WINE" wineboot -i >/dev/null 2>&1
ini="$home/wine/drive_c/users/$user/AppData/Roaming/TQ-7440/TQ-7440.ini"
(cd "$program" && find . -printf '%p %s %T@\n' | sort) >"$base/before"
cp "$data" "$home/plan.dat"
# No INI yet: the system's language, English here.
run "$WINE" "$program/bin/tq7440.exe" --print-to-pdf "$home/plan.dat" "$home/first.pdf"
pdftotext "$home/first.pdf" - | grep -qF "Page 1 of" || fail "without settings the printout is not in English"
[ ! -e "$ini" ] || fail "printing wrote an INI file"
run "$WINE" "$program/bin/$(basename "$probe")" --gtest_also_run_disabled_tests \
    --gtest_filter='*DISABLED_TheIniFileGoesToAppDataWhenTheProgramsFolderIsReadOnly' >"$base/probe.out" 2>&1 ||
    { cat "$base/probe.out" >&2; fail "the settings were not written to and read back from %APPDATA%"; }
grep -q '^\[  PASSED  \] 1 test' "$base/probe.out" || { cat "$base/probe.out" >&2; fail "the INI test did not run"; }
[ -f "$ini" ] || fail "no $ini"
[ "$(stat -c %U "$ini")" = "$user" ] || fail "$ini belongs to $(stat -c %U "$ini")"
grep -qx 'COM_PORT=7' "$ini" && grep -qx 'LANGUAGE=de' "$ini" || fail "$ini lacks the settings written"
# The application reads them from there too: German, as LANGUAGE says.
run "$WINE" "$program/bin/tq7440.exe" --print-to-pdf "$home/plan.dat" "$home/second.pdf"
pdftotext "$home/second.pdf" - | grep -qF "Seite 1 von" || fail "the application did not take the language from $ini"
(cd "$program" && find . -printf '%p %s %T@\n' | sort) >"$base/after"
diff "$base/before" "$base/after" || fail "something was written beside the program"
echo "settings written to and read from %APPDATA%\\TQ-7440\\TQ-7440.ini of $user; the program's folder unchanged"
