#!/usr/bin/env bash
# CI: builds the Debian package and checks it. The udev rule's syntax; lintian with no errors and
# no warnings (each one fixed or overridden with its reason); the menu entry and the AppStream
# metadata through their validators; and the programs unpacked with dpkg -x into a temporary
# folder answer --version, and tq7440-cli there writes a new data file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --package

echo "== udev rule"
bash tools/check-udev-rules.sh resources/udev/60-tq7440.rules

echo "== package"
deb=$(bash tools/package.sh | tail -n 1)
echo "$deb"

echo "== lintian"
lintian --fail-on error,warning --info "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

echo "== desktop entry and AppStream metadata"
desktop-file-validate "$root/usr/share/applications/tq7440.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

echo "== the unpacked programs"
version=$(dpkg-deb -f "$deb" Version)
for program in tq7440 tq7440-cli tq7440-radio-sim; do
  answer=$("$root/usr/bin/$program" --version)
  [ "$answer" = "$program $version" ] || { echo "$program --version said: $answer" >&2; exit 1; }
  echo "$answer"
done
"$root/usr/bin/tq7440-cli" new "$root/new.dat"
[ "$(wc -l <"$root/new.dat")" -eq 2048 ] || { echo "tq7440-cli new wrote no data file" >&2; exit 1; }
echo "tq7440-cli new: $(wc -c <"$root/new.dat") bytes"
echo "package checks passed"
