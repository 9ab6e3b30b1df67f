#pragma once
// Frequencies and offsets as the channel editor keeps them: within their range and on a whole
// multiple of the channel step counted from 0 Hz, moved down when they lie between two steps.
#include <initializer_list>
#include <string_view>

// The editor's limits, in MHz.
inline constexpr double kLowestFrequency = 136.0;
inline constexpr double kHighestFrequency = 173.995;
inline constexpr double kHighestOffset = 99.995;

// The leading decimal number of `text` (at most its first 15 characters); 0 when there is none.
// Independent of the locale: the radio always writes a decimal point.
double DecimalValue(std::string_view text);

// Clamped to 136..173.995 MHz, then moved down onto the step of table index `stepIndex`. With a
// 15 or 30 kHz step the lowest result is 135.99 MHz, as 136 MHz is no multiple of those steps.
double AlignFrequencyToStep(double mhz, int stepIndex);
// Limited to at most 99.995 MHz (no lower limit), then moved down onto the step.
double AlignOffsetToStep(double mhz, int stepIndex);
// True when `mhz` is a whole multiple of the step of table index `stepIndex`, counted from 0 Hz:
// the editor's alignment would leave it where it is.
bool IsOnStepGrid(double mhz, int stepIndex);

// The table index of the step nearest to `kHz` (ties: the larger) among those whose grid holds
// every value of `onGrid` (MHz); -1 when none holds them all. With no values, of all steps.
int NearestStep(double kHz, std::initializer_list<double> onGrid);
