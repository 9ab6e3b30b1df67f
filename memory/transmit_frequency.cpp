#include "memory/transmit_frequency.h"

#include "memory/step_alignment.h"

#include <cmath>

double TransmitFrequency(double frequency, double offset, int offsetShift) {
    // The shift table holds "Non", " - ", " + ".
    const int sign = offsetShift == 1 ? -1 : offsetShift == 2 ? 1 : 0;
    return frequency + sign * offset;
}

bool InBand(double mhz) {
    const long long hz = std::llround(mhz * 1e6);
    return hz >= std::llround(kLowestFrequency * 1e6) && hz <= std::llround(kHighestFrequency * 1e6);
}
