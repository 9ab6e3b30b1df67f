#!/usr/bin/env bash
# Refreshes translations/tq7440_*.ts from the window sources with Qt Linguist's lupdate: new texts
# come in unfinished, texts no source uses any more go. Without locations, so that a moved line
# changes nothing in the files. The Qt-free folders and the CLI speak English only: not scanned.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
languages=(de fr es it pt_BR nl pl ja)
ts=()
for l in "${languages[@]}"; do ts+=("translations/tq7440_$l.ts"); done
folders=(ui memory/ui settings/ui channel_list/ui files/ui link/ui exchange/ui editing/ui shell/ui)
"$lupdate" -silent -no-obsolete -locations none -source-language en -extensions cpp,h,ui -I "$PWD" \
    "${folders[@]}" -ts "${ts[@]}"
# English needs only its plural forms ("1 row", "2 rows"): the source texts stand for the rest.
"$lupdate" -silent -no-obsolete -locations none -pluralonly -source-language en -target-language en \
    -extensions cpp,h,ui -I "$PWD" "${folders[@]}" -ts translations/tq7440_en.ts
