#pragma once
// How the main window opens the channel editor for `eeprom.selectedChannel`: constructs and
// exec()s it, returning its result (QDialog::Accepted on OK; kEditPreviousChannel or
// kEditNextChannel when the channel was stored as by OK and the user asked for the previous or
// next one, which the main window then opens; kEditPreviousChannelUnstored or
// kEditNextChannelUnstored when the user chose to go on without storing a channel OK would refuse). Tests may
// put a fake here; an empty one makes Enter and a double click on a row stop after taking the selection.
#include <functional>

class CEeprom;
class QWidget;

inline constexpr int kEditPreviousChannel = 2;
inline constexpr int kEditNextChannel = 3;
inline constexpr int kEditPreviousChannelUnstored = 4;
inline constexpr int kEditNextChannelUnstored = 5;

using ChannelEditorRunner = std::function<int(CEeprom&, QWidget*)>;

ChannelEditorRunner DefaultChannelEditor();
