#pragma once
// The settings as the six settings dialogs show them, for printing: each dialog is built over a
// copy of the model (never shown, never run) and read, so that the printed page has the dialogs'
// own labels, value texts and grouping.
#include "ui/shown_settings.h"

#include <vector>

class CEeprom;

// The six dialogs in the tree's order. `eeprom` is not changed.
std::vector<SettingsGroup> SettingsAsShown(const CEeprom& eeprom);
