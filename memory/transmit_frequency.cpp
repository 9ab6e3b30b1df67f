/*
 * Derives a channel's transmit frequency from its receive frequency, offset and shift, and turns
 * it into text. The sign rule sits in SignOf alone, so the calculated frequency and the displayed
 * sign follow the same rule.
 */
#include "memory/transmit_frequency.h"

#include "memory/step_alignment.h"

#include <cmath>
#include <cstdio>

namespace {

// 1 is minus and 2 is plus; 0 and any unknown value mean no shift.
int SignOf(int offsetShift) {
    return offsetShift == 1 ? -1 : offsetShift == 2 ? 1 : 0;
}

} // namespace

int ShiftSign(const ChannelRecord& channel) {
    return SignOf(channel.offsetShift);
}

double TransmitFrequency(double frequency, double offset, int offsetShift) {
    return frequency + SignOf(offsetShift) * offset;
}

// Both edges count as inside; 135.9999999 rounds to 136000000 Hz and passes as well.
bool InBand(double mhz) {
    const long long hz = std::llround(mhz * 1e6);
    return hz >= std::llround(kLowestFrequency * 1e6) && hz <= std::llround(kHighestFrequency * 1e6);
}

std::optional<double> TransmitFrequency(const ChannelRecord& channel) {
    const double tx = TransmitFrequency(channel.frequency, channel.offset, channel.offsetShift);
    if (!InBand(tx))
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
