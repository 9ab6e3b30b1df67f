#pragma once
// The printed channel card: each channel in use as a technician reads it, with the receive and
// transmit frequencies worked out and the squelch in one cell.
#include "memory/eeprom.h"

#include <array>
#include <string>
#include <vector>

// CH, Name, Rx MHz, Tx MHz, Shift, Squelch, Power, Bandwidth, Skip, Step.
inline constexpr int kCardColumnCount = 10;
using ChannelCardRow = std::array<std::string, kCardColumnCount>;

// One channel: Tx is the frequency with the offset added or taken away ("—" when that lies outside
// the band, where the radio does not transmit); Shift "+", "−" or blank; Squelch "Tone 100.0",
// "TSQ 88.5", "DCS 754" or blank; Skip "ON" or blank.
ChannelCardRow ChannelCardText(const ChannelRecord& channel, int index);

// The channels in use (not empty, not marked invalid), in table order.
std::vector<ChannelCardRow> ChannelCardRows(const CEeprom& eeprom);
