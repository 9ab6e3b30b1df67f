#!/usr/bin/env bash
# Fails when a window text has no finished translation in one of translations/tq7440_*.ts: runs
# lupdate (tools/update-translations.sh) on a copy of the sources, so that the tree is left as it
# is, and counts the unfinished and the missing entries of each language.
set -euo pipefail
cd "$(dirname "$0")/.."
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git ls-files -z | xargs -0 cp --parents -t "$copy"
# The working tree's own files, committed or not.
cp translations/*.ts "$copy/translations/" 2>/dev/null || true
bash "$copy/tools/update-translations.sh"
failed=0
# English: its plural forms only.
for l in de fr es it pt_BR nl pl ja en; do
    f=$copy/translations/tq7440_$l.ts
    if [ ! -f "$f" ]; then
        echo "tq7440_$l.ts: missing"
        failed=1
        continue
    fi
    unfinished=$(grep -c 'type="unfinished"' "$f" || true)
    total=$(grep -c '<message' "$f" || true)
    if [ "$unfinished" -gt 0 ]; then
        echo "tq7440_$l.ts: $unfinished of $total texts unfinished or missing"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "every window text is translated in all eight languages"
exit "$failed"
