/*
 * Finds the part of the image a byte address falls in by testing one address range after another
 * and returning at the first hit. The auto-dial memories, the power-on message and the two-tone
 * banks lie inside the settings rows, so they must be tested before the row test at the end, which
 * takes what is left of those rows. An address that fits nowhere comes back as a default
 * MemoryPlace, with block Other.
 */
#include "memory/memory_places.h"

#include "memory/channel.h"
#include "memory/image.h"
#include "memory/memory_map.h"

#include <array>

namespace {

// The record's bytes in order, as the channel codec lays them out.
constexpr std::array<const char*, mm::kChannelRecordSize> kRecordFields{
    "Frequency", "Frequency",    "Frequency", "Frequency",      "Offset",  "Offset",      "Offset",
    "Offset",    "Offset Shift", "Tone Call", "Squelch Type",   "Tone",    "TSQ",         "DCS",
    "BCLO",      "WIDE/NARROW",  "Power",     "Reverse ON/OFF", "2Tone",   "Bank Select", "Rx System",
    "Tx Type",   "CH Step",      nullptr,     "CH Name",        "CH Name", "CH Name",     "CH Name",
    "CH Name",   "CH Name",      "CH Name",   nullptr};

constexpr int kMapBytes = int(mm::kChannelMapBytes);
constexpr int kMemoryChannels = kChannelCount - kFirstMemoryChannel;

// One map byte holds the bits of eight consecutive channels, given here as table indexes. Byte 62
// of a map starts at memory channel 496, and its end is cut from 503 to the last memory channel,
// 499. Bytes between the map and the special byte belong to no channel.
MemoryPlace MapPlace(MemoryPlace::Block block, std::size_t map, std::size_t special, std::size_t address) {
    if (address == special)
        return {block, 1, kFirstMemoryChannel - 1}; // CALL, P1, P2, PR
    if (address < map || address >= map + kMapBytes)
        return {};
    const int first = int(address - map) * 8;
    const int last = first + 7 < kMemoryChannels ? first + 7 : kMemoryChannels - 1;
    return {block, kFirstMemoryChannel + first, kFirstMemoryChannel + last};
}

bool Within(std::size_t address, std::size_t start, std::size_t size) {
    return address >= start && address < start + size;
}

} // namespace

MemoryPlace PlaceOfByte(std::size_t address) {
    using Block = MemoryPlace::Block;
    const std::size_t records = mm::kChannelRecords;
    if (Within(address, records, mm::kChannelRecordSize * kChannelCount)) {
        // Address 0x05A9 is 169 bytes in: 169 / 32 gives table index 5 and the remainder 9 gives
        // "Tone Call".
        const std::size_t at = address - records;
        MemoryPlace place{Block::ChannelRecord, int(at / mm::kChannelRecordSize)};
        place.field = kRecordFields[at % mm::kChannelRecordSize];
        return place;
    }
    if (Within(address, mm::kInUseMap, 0x80))
        return MapPlace(Block::InUseMap, mm::kInUseMap, mm::kSpecialInUse, address);
    if (Within(address, mm::kSkipMap, 0x80))
        return MapPlace(Block::SkipMap, mm::kSkipMap, mm::kSpecialSkip, address);
    if (Within(address, mm::kAutoDialMemories, 10 * mm::kAutoDialMemorySize)) {
        MemoryPlace place{Block::AutoDialMemory};
        // 0x0245 lies 21 bytes in; 21 / 16 + 1 makes it memory 2.
        place.number = int((address - mm::kAutoDialMemories) / mm::kAutoDialMemorySize) + 1;
        return place;
    }
    if (Within(address, mm::kPowerOnMessage, mm::kPowerOnMessageSize))
        return {Block::PowerOnMessage};
    if (Within(address, mm::kTwoToneBanks, 16 * mm::kTwoToneBankSize)) {
        MemoryPlace place{Block::TwoToneBank};
        place.number = int((address - mm::kTwoToneBanks) / mm::kTwoToneBankSize) + 1;
        return place;
    }
    const std::size_t row = address / kRowSize;
    // The settings rows: 1 to 15 and 32 to 56.
    if ((row >= 1 && row <= 15) || (row >= 32 && row <= 56))
        return {Block::Settings};
    return {};
}
