#!/usr/bin/env bash
# Remakes resources/guide/user-guide.html (Help -> User Guide) from the user-facing sections of the
# README: its opening paragraph, the cable, and "The window" through "Configuration" but for
# "Programs", converted by Qt's own Markdown reader as the guide window shows it. Run it after
# changing those sections.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - README.md >"$work/guide.md" <<'PY'
import re
import sys

text = open(sys.argv[1], encoding="utf-8").read()
sections = re.split(r"(?m)^## ", text)
intro = sections[0].split("\n\n")[1]
by_title = {s.split("\n", 1)[0]: s for s in sections[1:]}
cable = next(p for p in by_title["Install"].split("\n\n") if p.startswith("**The cable.**"))
titles = [s.split("\n", 1)[0] for s in sections[1:]]
# The command-line programs have their own manual pages.
shown = [t for t in titles[titles.index("The window"):titles.index("Configuration") + 1] if t != "Programs"]
out = ["# TQ-7440 User Guide", intro, "## Connecting the radio", cable]
out += ["## " + by_title[t].strip() for t in shown]
# Links to the README's own headings lead nowhere in the guide: their text stays.
guide = re.sub(r"\[([^\]]+)\]\(#[^)]*\)", r"\1", "\n\n".join(out) + "\n")
sys.stdout.write(guide)
PY

cat >"$work/guide.cpp" <<'CPP'
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QFile in(QString::fromLocal8Bit(argv[1])), out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return 1;
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(in.readAll()));
    document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("TQ-7440 User Guide"));
    return out.write(document.toHtml().toUtf8()) > 0 ? 0 : 1;
}
CPP
# shellcheck disable=SC2046
g++ -std=c++20 -fPIC "$work/guide.cpp" -o "$work/guide" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/guide" "$work/guide.md" resources/guide/user-guide.html
echo "resources/guide/user-guide.html remade"
