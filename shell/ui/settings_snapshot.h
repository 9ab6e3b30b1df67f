#pragma once
// The settings as the six settings dialogs show them, for printing and comparing: each dialog is
// built over a copy of the model (never shown, never run) and read, so that the printed page and
// the compare window have the dialogs' own labels, value texts and grouping.
#include <QString>
#include <QStringList>
#include <vector>

class CEeprom;
class QWidget;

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

// What a control of a settings dialog shows: a list's chosen item, an edit's text, ON or OFF for
// a check box, a label's text; a null string for what is no setting (a button).
QString ShownText(QWidget* control);
