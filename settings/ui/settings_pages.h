#pragma once
// The settings pages and what choosing one does: the one table of the six pages, from which the
// tree's nodes, the Set menu's items and the compare windows' page words all come. A page's
// dialog is run with the model and the main window as parent; after OK the settings are encoded
// into the image (and the list refilled where the page changes what the list shows), then the
// title is refreshed.
#include "ui/settings_page.h"

#include <QString>

class CEeprom;
class QWidget;

// The six pages in tree order, each with its dialog.
SettingsPageTable DefaultSettingsPages();

// What the main window provides to the pages after an OK.
struct SettingsHost {
    CEeprom& eeprom;
    QWidget* parent;
    std::function<void()> refillList;  // FillChannelList(0)
    std::function<void()> updateTitle; // UpdateTitle()
};

// Runs the page at `index` in `pages`; nothing for an index outside the table (the tree's root).
// Returns the dialog's result, or -1 when no page ran.
int DispatchSettingsChoice(int index, const SettingsPageTable& pages, SettingsHost& host);
