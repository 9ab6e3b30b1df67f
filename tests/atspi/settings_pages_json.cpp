// Prints the settings page table as the screen-reader checks expect the windows to show it in
// English: one object per page, in the tree's order, with the tree's caption, the Set menu
// item's text as a screen reader reads it (no accelerator marks), its object name and shortcut.
#include "settings/ui/settings_pages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {
// "&&" is a literal ampersand; a single "&" only marks the accelerator.
QString WithoutAccelerator(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                shown += text[++i];
            continue;
        }
        shown += text[i];
    }
    return shown;
}
} // namespace

int main() {
    QJsonArray pages;
    int index = 0;
    for (const SettingsPage& page : DefaultSettingsPages())
        pages.append(QJsonObject{
            {QStringLiteral("index"), index++},
            {QStringLiteral("caption"), SettingsPageTitle(page.caption)},
            {QStringLiteral("menuText"), WithoutAccelerator(SettingsPageMenuText(page))},
            {QStringLiteral("objectName"), QString::fromLatin1(page.objectName)},
            {QStringLiteral("shortcut"), page.shortcut.toString(QKeySequence::PortableText)},
        });
    const QByteArray json = QJsonDocument(pages).toJson(QJsonDocument::Indented);
    return std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout) == std::size_t(json.size()) ? 0
                                                                                                          : 1;
}
