#pragma once
// The texts of the channel list, shared by the desktop list view and `tq7440-cli list`. The
// list shows four more columns after the fourteen, what goes on the air; `list` keeps to the
// fourteen.
#include "memory/eeprom.h"
#include <array>
#include <string>
#include <vector>

inline constexpr int kColumnCount = 14;

struct ColumnInfo {
    const char* caption;
    int width; // pixels
};

inline constexpr std::array<ColumnInfo, kColumnCount> kChannelColumns{{{" ", 0},
                                                                       {"CH", 40},
                                                                       {"Frequency", 80},
                                                                       {"Name", 80},
                                                                       {"Power", 50},
                                                                       {"Offset", 50},
                                                                       {"SQ Type", 60},
                                                                       {"TONE", 50},
                                                                       {"TSQ", 50},
                                                                       {"DCS", 50},
                                                                       {"BCLO", 50},
                                                                       {"Tone Call", 70},
                                                                       {"WIDE/NARROW", 80},
                                                                       {"2Tone", 50}}};

using ChannelRowTexts = std::array<std::string, kColumnCount>;

// The columns that follow the fourteen in the desktop list.
inline constexpr int kAirColumnCount = 4;
inline constexpr int kListColumnCount = kColumnCount + kAirColumnCount;
inline constexpr int kShiftColumn = kColumnCount;
inline constexpr int kTxColumn = kColumnCount + 1;
inline constexpr int kSkipColumn = kColumnCount + 2;
inline constexpr int kStepColumn = kColumnCount + 3;
inline constexpr std::array<ColumnInfo, kAirColumnCount> kAirColumns{
    {{"Shift", 40}, {"Tx MHz", 80}, {"Skip", 40}, {"Step", 60}}};
// Any column of the desktop list, 0..17.
inline constexpr const ColumnInfo& ListColumn(int column) {
    return column < kColumnCount ? kChannelColumns[column] : kAirColumns[column - kColumnCount];
}

using AirTexts = std::array<std::string, kAirColumnCount>;

// Every text a column of the desktop list (0..17) can show, or for numbers and names the texts
// of each character repeated to full length: the widest of them, measured in the font the list
// draws with, is the width the column needs. Column 0 has none.
std::vector<std::string> ColumnPossibleTexts(int column);

// The 14 texts of row `row` (0..504). Also repairs, in the channel table, a channel whose
// two-tone bank no longer exists, as the list has always done when it shows the row.
ChannelRowTexts ChannelRowText(CEeprom& eeprom, int row);

// Shift ("+", "\u2212" or blank), Tx MHz (the transmit frequency, "\u2014" outside the band), Skip
// ("ON" or blank) and Step, as the printed channel card has them; all blank for an empty channel.
AirTexts ChannelAirText(const ChannelRecord& channel);
