#include "settings/ui/settings_pages.h"

#include "memory/eeprom.h"
#include "settings/ui/dtmf.h"
#include "settings/ui/function.h"
#include "settings/ui/scan.h"
#include "settings/ui/startup.h"
#include "settings/ui/two_tone.h"
#include "settings/ui/vfo.h"

#include <QCoreApplication>
#include <QDialog>

namespace {
template <typename Dialog> int RunModal(CEeprom& eeprom, QWidget* parent) {
    Dialog dialog(eeprom, parent);
    return dialog.exec();
}

template <typename Dialog> std::unique_ptr<QDialog> Build(CEeprom& eeprom) {
    return std::make_unique<Dialog>(eeprom, nullptr);
}
} // namespace

SettingsPageTable DefaultSettingsPages() {
    return {
        {QT_TRANSLATE_NOOP("SettingsPages", "Startup"), false, RunModal<CStartup>, Build<CStartup>},
        {QT_TRANSLATE_NOOP("SettingsPages", "Function Setup"), false, RunModal<CFunction>, Build<CFunction>},
        {QT_TRANSLATE_NOOP("SettingsPages", "VFO Setup"), true, RunModal<CVfo>, Build<CVfo>},
        {QT_TRANSLATE_NOOP("SettingsPages", "Scan Setup"), false, RunModal<CScan>, Build<CScan>},
        {QT_TRANSLATE_NOOP("SettingsPages", "DTMF"), false, RunModal<CDtmf>, Build<CDtmf>},
        {QT_TRANSLATE_NOOP("SettingsPages", "2Tone"), true, RunModal<CTwoTone>, Build<CTwoTone>},
    };
}

int DispatchSettingsChoice(const QString& caption, const SettingsPageTable& pages, SettingsHost& host) {
    if (caption.isEmpty())
        return -1;
    for (const SettingsPage& page : pages) {
        if (!caption.contains(QLatin1String(page.caption)) &&
            !caption.contains(SettingsPageTitle(page.caption)))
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
