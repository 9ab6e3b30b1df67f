#pragma once
// What a channel puts on the air: its receive frequency moved by the offset in the direction the
// shift gives. The channel card and the channel list show it with the same texts.
#include "memory/channel.h"

#include <optional>
#include <string>

// -1, 0 or +1: the shift table holds "Non", " - ", " + ".
int ShiftSign(const ChannelRecord& channel);
// The transmit frequency in MHz; none when it lies outside the band, where the radio does not
// transmit.
std::optional<double> TransmitFrequency(const ChannelRecord& channel);

// "+", "\u2212" (minus sign) or blank.
std::string ShiftText(const ChannelRecord& channel);
// The transmit frequency "%.4f", or "\u2014" (em dash) outside the band.
std::string TransmitFrequencyText(const ChannelRecord& channel);
