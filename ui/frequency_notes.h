#pragma once
// What the Memory CH editor and the list's in-place editing say about a frequency they will not
// store as typed: the same words in both.
#include <QString>

// The refusal of a frequency outside 136..173.995 MHz (`typed` as the user gave it, in MHz).
QString OutOfBandMessage(double typed);
// A value moved onto the channel step, "147.1234 → 147.1200".
QString MovedOntoStepNote(double typed, double stored);
// The warning for a channel that would transmit outside the band.
QString TransmitOutOfBandNote(double transmit);
// Four decimals as the list shows them, five where the fifth is needed (6.25 kHz steps).
QString ListMHzText(double mhz);
