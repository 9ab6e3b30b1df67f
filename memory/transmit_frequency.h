#pragma once
// What a channel puts on the air: its receive frequency moved by the offset in the direction the
// shift gives, and whether the radio transmits there at all. The channel card, the channel list and
// the Memory CH editor use the same rule.
#include "memory/channel.h"

#include <optional>
#include <string>

// -1, 0 or +1: the shift table holds "Non", " - ", " + ".
int ShiftSign(const ChannelRecord& channel);

// The frequency with the offset added (shift " + ") or taken away (shift " - "); with no shift the
// frequency itself. The reverse key swaps receive and transmit on the air, not in the memory.
double TransmitFrequency(double frequency, double offset, int offsetShift);

// Within the band, 136..173.995 MHz, compared in whole hertz as the image holds values, so that
// 136.6 - 0.6 counts as 136.
bool InBand(double mhz);

// The channel's transmit frequency in MHz; none when it lies outside the band, where the radio does
// not transmit.
std::optional<double> TransmitFrequency(const ChannelRecord& channel);

// "+", "\u2212" (minus sign) or blank.
std::string ShiftText(const ChannelRecord& channel);
// The transmit frequency "%.4f", or "\u2014" (em dash) outside the band.
std::string TransmitFrequencyText(const ChannelRecord& channel);
