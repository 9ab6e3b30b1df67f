#pragma once
// The texts of the channel list, shared by the desktop list view and `tq7440-cli list`.
#include "memory/eeprom.h"
#include <array>
#include <string>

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

// The 14 texts of row `row` (0..504). Also repairs, in the channel table, a channel whose
// two-tone bank no longer exists, as the list has always done when it shows the row.
ChannelRowTexts ChannelRowText(CEeprom& eeprom, int row);
