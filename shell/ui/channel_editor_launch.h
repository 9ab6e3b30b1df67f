#pragma once
// How the main window opens the channel editor for `eeprom.selectedChannel`: constructs and
// exec()s it, returning its result (QDialog::Accepted on OK). Empty while the editor does not
// exist: Enter and a double click on a row then stop after taking the selection.
#include <functional>

class CEeprom;
class QWidget;

using ChannelEditorRunner = std::function<int(CEeprom&, QWidget*)>;

ChannelEditorRunner DefaultChannelEditor();
