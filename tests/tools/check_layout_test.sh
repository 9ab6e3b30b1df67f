#!/usr/bin/env bash
# tools/check-layout.sh on a copy of the tree: it passes as the tree is, and fails, naming the rule
# and the line, on each include planted below that a folder rule forbids.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone -q --shared "$root" "$tmp/tree" || exit 1
cp "$root/tools/check-layout.sh" "$tmp/tree/tools/"
cd "$tmp/tree" || exit 1
passed=0
failed=0
if out=$(bash tools/check-layout.sh 2>&1); then passed=$((passed + 1)); else
    echo "FAILED: the tree as it is: $out" >&2
    failed=$((failed + 1))
fi
# file | planted include | what the failure must say
while IFS='|' read -r file include message; do
    cp "$file" "$tmp/saved"
    printf '%s\n' "$include" >>"$file"
    out=$(bash tools/check-layout.sh 2>&1)
    rc=$?
    if [ $rc -ne 0 ] && grep -qF "$message" <<<"$out" && grep -qF "$file:" <<<"$out"; then
        passed=$((passed + 1))
    else
        echo "FAILED: $include in $file (exit $rc): $out" >&2
        failed=$((failed + 1))
    fi
    cp "$tmp/saved" "$file"
done <<'CASES'
memory/channel.cpp|#include "settings/settings_fields.h"|memory/ includes settings/
memory/image_compare.cpp|#include "settings/two_tone_tones.h"|memory/ includes settings/
settings/settings_fields.cpp|#include "link/relay.h"|memory/ or settings/ includes a folder built on them
memory/channel.cpp|#include <QString>|Qt in a Qt-free folder
link/relay.cpp|#include "shell/ui/zenor_dlg.h"|outside shell/ui/
CASES
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
