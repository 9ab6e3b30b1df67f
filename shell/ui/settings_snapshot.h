#pragma once
// The settings as the six settings dialogs show them, for printing: each dialog is built over a
// copy of the model (never shown, never run) and its grids are read cell by cell, so that the
// printed page has the dialogs' own labels, value texts and grouping.
#include <QString>
#include <QStringList>
#include <vector>

class CEeprom;

struct SettingsSection {
    QString title;                 // a group box's title; empty for the dialog's own grid
    std::vector<QStringList> rows; // the cells of one grid row, left to right
};

struct SettingsGroup {
    QString title; // the dialog's window title
    std::vector<SettingsSection> sections;
};

// The six dialogs in the tree's order. `eeprom` is not changed.
std::vector<SettingsGroup> SettingsAsShown(const CEeprom& eeprom);
