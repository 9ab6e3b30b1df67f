#pragma once
// The frequency a channel transmits on, and whether the radio transmits there at all.

// The frequency with the offset added (shift " + ") or taken away (shift " - "); with no shift the
// frequency itself. The reverse key swaps receive and transmit on the air, not in the memory.
double TransmitFrequency(double frequency, double offset, int offsetShift);

// Within the editor's band, 136..173.995 MHz, compared in whole hertz as the image holds values, so
// that 136.6 - 0.6 counts as 136.
bool InBand(double mhz);
