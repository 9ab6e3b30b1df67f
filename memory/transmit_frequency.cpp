#include "memory/transmit_frequency.h"

#include "memory/step_alignment.h"

#include <cstdio>

int ShiftSign(const ChannelRecord& channel) {
    return channel.offsetShift == 1 ? -1 : channel.offsetShift == 2 ? 1 : 0;
}

std::optional<double> TransmitFrequency(const ChannelRecord& channel) {
    const double tx = channel.frequency + ShiftSign(channel) * channel.offset;
    // Whole hertz, as the image holds them, so that 145.5 + 0.6 is exactly 146.1.
    if (tx < kLowestFrequency - 5e-7 || tx > kHighestFrequency + 5e-7)
        return std::nullopt;
    return tx;
}

std::string ShiftText(const ChannelRecord& channel) {
    const int sign = ShiftSign(channel);
    return sign < 0 ? "\u2212" : sign > 0 ? "+" : "";
}

std::string TransmitFrequencyText(const ChannelRecord& channel) {
    const std::optional<double> tx = TransmitFrequency(channel);
    if (!tx)
        return "\u2014";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", *tx);
    return buf;
}
