#pragma once
// The settings tree's pages and what choosing one does: the one place that maps a node's caption
// to its dialog. A page's dialog is run with the model and the main window as parent; after OK
// the settings are encoded into the image (and the list refilled where the page changes what the
// list shows), then the title is refreshed.
#include "ui/settings_page.h"

#include <QString>

class CEeprom;
class QWidget;

// "Startup", "Function Setup", "VFO Setup", "Scan Setup", "DTMF", "2Tone", in tree order.
SettingsPageTable DefaultSettingsPages();

// What the main window provides to the pages after an OK.
struct SettingsHost {
    CEeprom& eeprom;
    QWidget* parent;
    std::function<void()> refillList;  // FillChannelList(0)
    std::function<void()> updateTitle; // UpdateTitle()
};

// Runs the first page whose caption, in English or as SettingsPageTitle gives it, is contained in
// `caption`; nothing for the root node or an empty caption. Returns the dialog's result, or -1 when no page
// ran.
int DispatchSettingsChoice(const QString& caption, const SettingsPageTable& pages, SettingsHost& host);
