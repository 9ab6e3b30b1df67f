#pragma once
// How the main window opens the channel editor for `eeprom.selectedChannel`: constructs and
// exec()s it, returning its result (QDialog::Accepted on OK). Tests may put a fake here; an empty
// one makes Enter and a double click on a row stop after taking the selection.
#include <functional>

class CEeprom;
class QWidget;

using ChannelEditorRunner = std::function<int(CEeprom&, QWidget*)>;

ChannelEditorRunner DefaultChannelEditor();
