#pragma once
// The controls that edit one channel field, shared by the Memory CH editor and the channel
// list's in-place editing, so that both filter and fill them the same way.
#include "memory/channel_fields.h"

#include <QString>

class QComboBox;
class QLineEdit;

// Frequency (9 characters) and offset (8): digits and one decimal point, filtered as typed.
void MakeMHzEdit(QLineEdit* edit, int maxLength);
// The name: upper case, the radio's characters only, at most 7.
void MakeNameEdit(QLineEdit* edit);
// The value table of a table-valued field, item i being table index i.
void FillFieldCombo(QComboBox* combo, ChannelField field);
// "%.5f", as the editor shows frequencies and offsets.
QString MHzText(double mhz);

inline constexpr int kFrequencyTextLength = 9;
inline constexpr int kOffsetTextLength = 8;
