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

// The editor's results beside QDialog's own (Rejected 0, Accepted 1); CMemoryCh ends with them.
inline constexpr int kEditPreviousChannel = 2;
inline constexpr int kEditNextChannel = 3;
inline constexpr int kEditPreviousChannelUnstored = 4;
inline constexpr int kEditNextChannelUnstored = 5;

// Whether the editor's `result` stored the channel: OK, or Page Up or Page Down after storing.
bool ChannelEditorStored(int result);
// Which channel the editor's `result` asks for next, from the one edited: -1, +1, or 0 for none.
int ChannelEditorStep(int result);

using ChannelEditorRunner = std::function<int(CEeprom&, QWidget*)>;

ChannelEditorRunner DefaultChannelEditor();
