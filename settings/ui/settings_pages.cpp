/*
 * Ties each settings page to its dialog class and runs the page that was chosen. The table holds
 * two functions for each dialog: RunModal opens it for the user, Build only constructs it for a
 * caller that reads it. DispatchSettingsChoice() looks up the page, runs it and, after OK, passes
 * the changed settings on to the image and the host's callbacks.
 */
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

// No parent is given, so the returned pointer is the sole owner.
template <typename Dialog> std::unique_ptr<QDialog> Build(CEeprom& eeprom) {
    return std::make_unique<Dialog>(eeprom, nullptr);
}
} // namespace

SettingsPageTable DefaultSettingsPages() {
    // The Set menu's texts keep the main window's context, where their translations have always been;
    // Ctrl+1 to Ctrl+6 follow the tree's order.
    return {
        {QT_TRANSLATE_NOOP("SettingsPages", "Startup"), QT_TRANSLATE_NOOP("CZenorDlg", "&Startup\u2026"),
         "startupAction", QKeySequence(Qt::CTRL | Qt::Key_1), false, RunModal<CStartup>, Build<CStartup>},
        {QT_TRANSLATE_NOOP("SettingsPages", "Function Setup"),
         QT_TRANSLATE_NOOP("CZenorDlg", "&Function Setup\u2026"), "functionSetupAction",
         QKeySequence(Qt::CTRL | Qt::Key_2), false, RunModal<CFunction>, Build<CFunction>},
        {QT_TRANSLATE_NOOP("SettingsPages", "VFO Setup"), QT_TRANSLATE_NOOP("CZenorDlg", "&VFO Setup\u2026"),
         "vfoSetupAction", QKeySequence(Qt::CTRL | Qt::Key_3), true, RunModal<CVfo>, Build<CVfo>},
        {QT_TRANSLATE_NOOP("SettingsPages", "Scan Setup"),
         QT_TRANSLATE_NOOP("CZenorDlg", "Sca&n Setup\u2026"), "scanSetupAction",
         QKeySequence(Qt::CTRL | Qt::Key_4), false, RunModal<CScan>, Build<CScan>},
        {QT_TRANSLATE_NOOP("SettingsPages", "DTMF"), QT_TRANSLATE_NOOP("CZenorDlg", "&DTMF\u2026"),
         "dtmfAction", QKeySequence(Qt::CTRL | Qt::Key_5), false, RunModal<CDtmf>, Build<CDtmf>},
        {QT_TRANSLATE_NOOP("SettingsPages", "2Tone"), QT_TRANSLATE_NOOP("CZenorDlg", "&2Tone\u2026"),
         "twoToneAction", QKeySequence(Qt::CTRL | Qt::Key_6), true, RunModal<CTwoTone>, Build<CTwoTone>},
    };
}

int DispatchSettingsChoice(int index, const SettingsPageTable& pages, SettingsHost& host) {
    if (index < 0 || std::size_t(index) >= pages.size())
        return -1;
    const SettingsPage& page = pages[std::size_t(index)];
    // -1 differs from QDialog::Rejected, which is 0, so a caller can tell a page that did not run
    // from a cancelled one.
    if (!page.run)
        return -1;
    const int result = page.run(host.eeprom, host.parent);
    if (result == QDialog::Accepted) {
        // Encoding comes before the callbacks, so that they run with an image that already holds
        // the new settings. A cancelled dialog skips all three steps.
        host.eeprom.EncodeImage();
        if (page.refillsList && host.refillList)
            host.refillList();
        if (host.updateTitle)
            host.updateTitle();
    }
    return result;
}
