#include "shell/ui/settings_pages.h"

#include "memory/eeprom.h"

#include <QDialog>

SettingsPageTable DefaultSettingsPages() {
    // The dialogs themselves come with the settings pages; each entry's `run` will construct
    // one, e.g. [](CEeprom& e, QWidget* p) { CStartup d(e, p); return d.exec(); }.
    return {
        {"Startup", false, {}},    {"Function Setup", false, {}}, {"VFO Setup", true, {}},
        {"Scan Setup", false, {}}, {"DTMF", false, {}},           {"2Tone", true, {}},
    };
}

int DispatchSettingsChoice(const QString& caption, const SettingsPageTable& pages, SettingsHost& host) {
    if (caption.isEmpty())
        return -1;
    for (const SettingsPage& page : pages) {
        if (!caption.contains(QLatin1String(page.caption)))
            continue;
        if (!page.run)
            return -1;
        const int result = page.run(host.eeprom, host.parent);
        if (result == QDialog::Accepted) {
            host.eeprom.EncodeImage();
            if (page.refillsList && host.refillList)
                host.refillList();
            if (host.updateTitle)
                host.updateTitle();
        }
        return result;
    }
    return -1;
}
