/*
 * Holds the table of settings pages and runs the one a caption names. An accepted dialog has its
 * model encoded into the image before the host's callbacks refresh the window; a cancelled one
 * skips both.
 */
#include "shell/ui/settings_pages.h"

#include "memory/eeprom.h"
#include "settings/ui/dtmf.h"
#include "settings/ui/function.h"
#include "settings/ui/scan.h"
#include "settings/ui/startup.h"
#include "settings/ui/two_tone.h"
#include "settings/ui/vfo.h"

#include <QDialog>

namespace {
// Each instantiation is a plain function that fits SettingsPage::run; the dialog lives only for
// the call.
template <typename Dialog> int RunModal(CEeprom& eeprom, QWidget* parent) {
    Dialog dialog(eeprom, parent);
    return dialog.exec();
}
} // namespace

SettingsPageTable DefaultSettingsPages() {
    return {
        {"Startup", false, RunModal<CStartup>}, {"Function Setup", false, RunModal<CFunction>},
        {"VFO Setup", true, RunModal<CVfo>},    {"Scan Setup", false, RunModal<CScan>},
        {"DTMF", false, RunModal<CDtmf>},       {"2Tone", true, RunModal<CTwoTone>},
    };
}

int DispatchSettingsChoice(const QString& caption, const SettingsPageTable& pages, SettingsHost& host) {
    if (caption.isEmpty())
        return -1;
    for (const SettingsPage& page : pages) {
        // A substring test in table order: the first caption contained in the text wins, so a new
        // caption must not be part of a later one.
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
    // -1 stays distinct from QDialog::Rejected, which is 0.
    return -1;
}
