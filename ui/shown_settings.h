#pragma once
// The settings as the six settings dialogs show them, in the form every window can use: the
// dialogs' labels, value texts and grouping, read off the dialogs by settings/ui/settings_snapshot.h.
// A window outside settings/ui/ that shows them (the printed pages) is handed a SettingsReader by
// the main window.
#include <QString>
#include <QStringList>
#include <functional>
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

// The six dialogs' settings for a model, in the tree's order; the model is not changed.
using SettingsReader = std::function<std::vector<SettingsGroup>(const CEeprom&)>;

// What a control of a settings dialog shows: a list's chosen item, an edit's text, ON or OFF for
// a check box, a label's text; a null string for what is no setting (a button).
QString ShownText(QWidget* control);
