/*
 * Builds Intel HEX text record by record, so that a test can state a file by its bytes and
 * addresses and still get matching checksums. Record makes one line; Base and Contiguous call it
 * for address records and long runs, and Range supplies counting data bytes. RefusedFiles joins
 * such lines into faulty files, damaging a finished line or writing one by hand where Record's
 * arguments cannot express the fault. Each case carries the fault and the line number the reader
 * must report, so a record added before the faulty one shifts the expected line.
 */
#pragma once
// Intel HEX texts for the firmware reader's tests: records with their checksums, and the table of
// files that must be refused (each also checked against the simulated radio).
#include "link/firmware_file.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace fwcase {

// A record of `type` at `address` holding `bytes`, with its checksum.
inline std::string Record(const std::vector<int>& bytes, int type = 0, int address = 0) {
    // The longest use is the nine-character record head plus its terminator, so data bytes are
    // appended one at a time and their number is not bound by this buffer.
    char buf[16];
    // The checksum covers the count, both address bytes and the type as well as the data added in
    // the loop.
    int sum = static_cast<int>(bytes.size()) + (address >> 8) + (address & 0xFF) + type;
    std::snprintf(buf, sizeof buf, ":%02X%04X%02X", static_cast<int>(bytes.size()), address & 0xFFFF, type);
    std::string line = buf;
    for (int b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        line += buf;
        sum += b;
    }
    // Two's complement of the sum, so that all bytes of the record add up to 0 modulo 256. The
    // outer mask matters when the low byte of the sum is 0: 0x100 would otherwise print as three
    // digits.
    std::snprintf(buf, sizeof buf, "%02X", (0x100 - (sum & 0xFF)) & 0xFF);
    return line + buf + "\r\n";
}

inline std::vector<int> Range(int first, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back((first + i) & 0xFF);
    return v;
}

// The extended linear address record for the upper 16 bits `upper`.
inline std::string Base(int upper) {
    // Base(0x0800) gives ":020000040800F2": 2 + 4 + 8 is 0x0E, and 0x100 - 0x0E is 0xF2.
    return Record({upper >> 8, upper & 0xFF}, 4);
}

inline const std::string kEof = ":00000001FF\r\n";

// `size` bytes (value: the offset's low byte + 1) in 16-byte records from 0, with a type-04 record
// at every 64 KiB.
inline std::string Contiguous(std::size_t size) {
    std::string text;
    for (std::size_t at = 0; at < size; at += 16) {
        // The first 64 KiB need no address record, because a file starts at base 0. Later ones do,
        // as a record's own address has 16 bits and starts again from 0.
        if (at % 0x10000 == 0 && at > 0)
            text += Base(static_cast<int>(at >> 16));
        // The last record is cut to what remains: a size of 8330 ends with a record of 10 bytes
        // after 520 full ones.
        text +=
            Record(Range(static_cast<int>(at + 1), static_cast<int>(std::min<std::size_t>(16, size - at))), 0,
                   static_cast<int>(at & 0xFFFF));
    }
    return text;
}

// `line` counts from 1 and includes address records; 0 stands for a fault of the whole file, such
// as having no data.
struct Refused {
    const char* name;
    std::string text;
    FirmwareFault fault;
    int line;
};

inline std::vector<Refused> RefusedFiles() {
    const std::string first = Record(Range(0, 16), 0, 0x0000);
    std::string notHex = Record(Range(0, 16), 0, 0x0010);
    // Nine characters of record head come first, so index 12 is the second digit of the second
    // data byte.
    notHex[12] = 'G';
    std::string badSum = Record(Range(0, 16), 0, 0x0010);
    // Counted from the end, past CR LF, this is the checksum's last digit. Flipping its low bit
    // turns '8' into '9', still a hex digit, so the fault stays a wrong checksum.
    badSum[badSum.size() - 3] ^= 1;
    return {
        {"gap", first + Record(Range(0, 16), 0, 0x1000) + kEof, FirmwareFault::Gap, 2},
        {"overlap", first + Record(Range(0, 16), 0, 0x0008) + kEof, FirmwareFault::Overlap, 2},
        {"reverse order", Record(Range(0, 16), 0, 0x0010) + first + kEof, FirmwareFault::NotAtBase, 1},
        {"far base", first + Base(0x4000) + Record(Range(0, 16), 0, 0x0010) + kEof, FirmwareFault::Gap, 3},
        {"first record above its base", Base(0x0800) + Record(Range(0, 16), 0, 0x0100) + kEof,
         FirmwareFault::NotAtBase, 2},
        {"type 06", first + Record({0x12}, 0x06, 0x0010) + kEof, FirmwareFault::RecordType, 2},
        {"type 10", first + Record({0x12}, 0x10, 0x0010) + kEof, FirmwareFault::RecordType, 2},
        {"type 11", first + Record({}, 0x11) + Record(Range(0, 16), 0, 0x0010) + kEof,
         FirmwareFault::RecordType, 2},
        {"no ':'", first + Record(Range(0, 16), 0, 0x0010).substr(1) + kEof, FirmwareFault::NoMark, 2},
        {"blank line inside", first + "\r\n" + Record(Range(0, 16), 0, 0x0010) + kEof, FirmwareFault::NoMark,
         2},
        {"not a digit", first + notHex + kEof, FirmwareFault::NotHex, 2},
        {"checksum", first + badSum + kEof, FirmwareFault::Checksum, 2},
        {"shorter than its count", first + ":10001000" + std::string(20, '0') + "\r\n", FirmwareFault::Length,
         2},
        {"longer than its count", first + Record({0x42}, 0, 0x0010).insert(11, "00") + kEof,
         FirmwareFault::Length, 2},
        {"over 255 characters", first + ":" + std::string(300, '0') + "\r\n", FirmwareFault::TooLong, 2},
        {"address record of one byte", first + Record({0x08}, 4) + kEof, FirmwareFault::AddressRecord, 2},
        {"data after the end", first + kEof + Record(Range(0, 16), 0, 0x0010), FirmwareFault::AfterEnd, 3},
        {"all 0xFF", Record(std::vector<int>(16, 0xFF)) + Record(std::vector<int>(16, 0xFF), 0, 0x10) + kEof,
         FirmwareFault::NoData, 0},
        {"no data", Base(0x0800) + kEof, FirmwareFault::NoData, 0},
        {"empty", "", FirmwareFault::NoData, 0},
        {"past block 3039", Contiguous(kFirmwareSendableSize + 1) + kEof, FirmwareFault::PastLastBlock,
         static_cast<int>(kFirmwareSendableSize / 16 + 1 + 2)},
    };
}

} // namespace fwcase
