#pragma once
// Safe writes on top of the one read and write of link/transfers.h: a write that keeps what it
// sent and compares it with what the radio echoed (the image keeps the echoed rows), and the
// read-first check of what a write would change.
#include "link/transfers.h"
#include "memory/image_compare.h"

#include <memory>
#include <string>
#include <vector>

struct WriteReport {
    int result = kResultOpenError;
    // The start command was accepted: a failure from here on leaves a partly written radio.
    bool started = false;
    // Rows the radio stored differently from what was sent, and the difference, sent -> stored.
    int differingRows = 0;
    std::vector<MemoryDifference> differences;

    bool verified() const { return result == kResultOk && differingRows == 0; }
};

// WriteToRadio, then the comparison of the image sent with the image the radio echoed.
// `beforeFirstRow` as WriteToRadio's (the place to save the image about to be sent).
WriteReport VerifiedWrite(CRelay& relay, const std::string& device, CEeprom& eeprom,
                          const ProgressFn& progress, const BeforeFirstRowFn& beforeFirstRow = {});

// "The radio stored N rows differently from what was sent."
std::string UnverifiedMessage(int differingRows);

// The explanation under a write that stopped after the start command. `backupPath` is a backup
// this same write took (its before-write backup, else its write backup), or empty: an older
// backup of that port may hold another radio's memory.
std::string PartlyWrittenDetail(const std::string& backupPath);

// What the radio holds after writing `toWrite` over `radio`: the written rows of one, the rest of
// the other.
RadioImage ImageAfterWrite(const RadioImage& radio, const RadioImage& toWrite);
// True when every row a write sends is already the same in both.
bool WrittenRowsEqual(const RadioImage& a, const RadioImage& b);

inline constexpr const char* kRadioHoldsMemory = "The radio already holds this memory.";

// Reads the radio into a buffer of its own (the image to write is not touched): rows that are not
// read keep the bytes of `toWrite`, so that they never show as differences.
struct ReadFirstResult {
    int result = kResultOpenError;
    std::unique_ptr<RadioImage> radio; // what the radio holds, when result is 0
};
ReadFirstResult ReadRadioFirst(CRelay& relay, const std::string& device, const RadioImage& toWrite,
                               const ProgressFn& progress);
