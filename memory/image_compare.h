#pragma once
// The difference between two radio memories, as decoded: one entry per field whose value differs,
// named and printed as `tq7440-cli dump` prints it, in the order VFO, CALL, P1, P2, PR,
// CH0..CH499, settings. A byte difference that no listed field explains (a byte no field is read
// from, or a change the decoder does not see, such as one out-of-range value for another) follows
// as a raw byte, so that an empty list means the two images are the same byte for byte.
#include "memory/image.h"

#include <string>
#include <vector>

struct MemoryDifference {
    std::string element; // "VFO", "CH12", "settings"; empty for a raw byte
    std::string field;   // "frequency", "twoToneBanks[4].tones[2]"; "row R byte B" for a raw byte
    std::string before;  // as dump prints it; two hex digits for a raw byte
    std::string after;

    // "CH12: frequency 145.5 -> 146", "row 8 byte 5: 00 -> 01".
    std::string Text() const;
    bool operator==(const MemoryDifference&) const = default;
};

std::vector<MemoryDifference> CompareImages(const RadioImage& before, const RadioImage& after);

// Rows 0..2047 whose bytes differ.
int DifferingRowCount(const RadioImage& a, const RadioImage& b);
