/*
 * Puts frequencies and offsets onto the grid of a channel step, using integer arithmetic because
 * many MHz values have no exact binary form. Aligning truncates in units of 10 Hz, while the grid
 * test rounds to whole hertz. A step index outside kStepTable is clamped to the nearest end
 * instead of being rejected.
 */
#include "memory/step_alignment.h"

#include "memory/value_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Works in units of 10 Hz; the one unit added before truncating absorbs the representation error
// of values such as 145.0125 that lie just below their exact decimal.
double DownToStep(double mhz, int stepIndex) {
    const int index = std::clamp(stepIndex, 0, int(kStepTable.size()) - 1);
    const auto step = static_cast<std::int64_t>(kStepTable[index].kHz * 100);
    // With a 12.5 kHz step, 145.013 MHz gives about 14501300 units; dividing by 1250 without
    // remainder and multiplying back leaves 14501250, which is 145.0125 MHz.
    const auto units = static_cast<std::int64_t>(mhz * 100000 + 1);
    return double(units / step * step) / 100000;
}

} // namespace

// from_chars takes no leading blank or plus sign, so " 145.5" yields 0, while "145.5 MHz" yields
// 145.5.
double DecimalValue(std::string_view text) {
    text = text.substr(0, 15);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

double AlignFrequencyToStep(double mhz, int stepIndex) {
    return DownToStep(std::clamp(mhz, kLowestFrequency, kHighestFrequency), stepIndex);
}

double AlignOffsetToStep(double mhz, int stepIndex) {
    return DownToStep(std::min(mhz, kHighestOffset), stepIndex);
}

bool IsOnStepGrid(double mhz, int stepIndex) {
    const int index = std::clamp(stepIndex, 0, int(kStepTable.size()) - 1);
    const auto stepHz = static_cast<std::int64_t>(std::llround(kStepTable[index].kHz * 1000));
    return std::llround(mhz * 1000000) % stepHz == 0;
}

int NearestStep(double kHz, std::initializer_list<double> onGrid) {
    int best = -1;
    for (int i = 0; i < int(kStepTable.size()); ++i) {
        if (!std::ranges::all_of(onGrid, [i](double mhz) { return IsOnStepGrid(mhz, i); }))
            continue;
        const double d = std::fabs(kStepTable[i].kHz - kHz);
        // The <= lets the later entry win a tie, which is the larger step only while kStepTable is
        // in ascending order; best < 0 guards the subscript.
        if (best < 0 || d <= std::fabs(kStepTable[best].kHz - kHz))
            best = i;
    }
    return best;
}
