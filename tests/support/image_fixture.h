#pragma once
// Small helpers to lay out stored channel records and flags in a test image.
#include "memory/eeprom.h"
#include "memory/memory_map.h"

#include <algorithm>

namespace tqtest {

inline constexpr std::size_t RecordAddress(int k) {
    return mm::kChannelRecords + mm::kChannelRecordSize * static_cast<std::size_t>(k);
}

// A stored record of a plain in-use channel: `hz`, 0.6 MHz offset, tones 88.5, step 12.5 kHz,
// no name, every other byte 0.
inline void PutRecord(RadioImage& image, int k, std::uint32_t hz = 146520000) {
    const std::size_t a = RecordAddress(k);
    std::fill(image.begin() + a, image.begin() + a + mm::kChannelRecordSize, 0x00);
    setU32be(image, a, hz);
    setU32be(image, a + 4, 600000);
    image[a + 11] = 8;
    image[a + 12] = 8;
    image[a + 22] = 3;
}

// Byte and bit of channel index k (1..504) in the in-use or skip map starting at `map`.
inline std::pair<std::size_t, unsigned> FlagBit(std::size_t map, int k) {
    const bool inUse = map == mm::kInUseMap;
    if (k < kFirstMemoryChannel)
        return {inUse ? mm::kSpecialInUse : mm::kSpecialSkip, static_cast<unsigned>(k - 1)};
    const int n = k - kFirstMemoryChannel;
    return {map + static_cast<std::size_t>(n / 8), static_cast<unsigned>(n % 8)};
}

inline void SetFlag(RadioImage& image, std::size_t map, int k, bool on) {
    auto [addr, b] = FlagBit(map, k);
    if (on)
        image[addr] = static_cast<std::uint8_t>(image[addr] | (1u << b));
    else
        image[addr] = static_cast<std::uint8_t>(image[addr] & ~(1u << b));
}

inline bool GetFlag(const RadioImage& image, std::size_t map, int k) {
    auto [addr, b] = FlagBit(map, k);
    return bit(image, addr, b);
}

// A channel the editor could have produced.
inline ChannelRecord MakeChannel(double mhz, const char* name = "") {
    ChannelRecord c;
    c.invalid = 0;
    c.frequency = mhz;
    c.offset = 0.6;
    c.step = 3;
    c.tone = 8;
    c.tsq = 8;
    c.twoToneBank = 0;
    c.setName(name);
    return c;
}

} // namespace tqtest
