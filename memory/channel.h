#pragma once
// The decoded channel record and the layout of the channel table.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kVfo = 0;
inline constexpr int kCall = 1;
inline constexpr int kP1 = 2;
inline constexpr int kP2 = 3;
inline constexpr int kPr = 4;
inline constexpr int kFirstMemoryChannel = 5; // CH0
inline constexpr int kChannelCount = 505;     // VFO, CALL, P1, P2, PR, CH0..CH499
inline constexpr int kEditRecord = 505;       // the editor's working copy, never encoded
inline constexpr int kChannelTableSize = 506;
inline constexpr int kNameLength = 7;

// Default-constructed, a record holds the values an empty stored record decodes to.
struct ChannelRecord {
    std::int32_t invalid = 1;
    std::array<char, kNameLength + 1> name{}; // NUL-terminated
    double frequency = 0.0;                   // MHz; 0.0 marks an empty record
    std::uint8_t power = 0;
    double offset = 0.6; // MHz
    std::uint8_t offsetShift = 0;
    std::uint8_t step = 0;
    std::uint8_t squelchType = 0;
    std::uint8_t tone = 0;
    std::uint8_t tsq = 0;
    std::uint8_t dcs = 0;
    std::uint8_t bclo = 0;
    std::uint8_t toneCall = 0;
    std::uint8_t bandwidth = 0;
    std::int32_t skip = 0;
    std::int32_t reverse = 0;
    std::int32_t twoTone = 0;
    std::uint8_t twoToneBank = 0xFF;
    std::int32_t rxSystem = 0;
    std::int32_t txType = 0;

    std::string_view nameView() const { return std::string_view(name.data()); }
    // Keeps at most 7 characters; the rest of the buffer is cleared.
    void setName(std::string_view text) {
        name.fill('\0');
        text.copy(name.data(), std::min<std::size_t>(text.size(), kNameLength));
    }
    bool isEmpty() const { return frequency == 0.0; }
    bool operator==(const ChannelRecord&) const = default;
};

using ChannelTable = std::array<ChannelRecord, kChannelTableSize>;

// The memory channels CH0..CH499 in use: what a CSV export writes and the status bar counts.
inline int MemoryChannelsInUse(const ChannelTable& channels) {
    return static_cast<int>(
        std::count_if(channels.begin() + kFirstMemoryChannel, channels.begin() + kChannelCount,
                      [](const ChannelRecord& c) { return c.invalid == 0 && !c.isEmpty(); }));
}

// "VFO", "CALL", "P1", "P2", "PR", then "0".."499".
std::string ChannelLabel(int index);

// What an empty channel becomes when the user starts editing it: in use at 155 MHz, 0.6 MHz
// offset, HI power, 12.5 kHz step, 88.5 Hz tones.
ChannelRecord NewChannelDefaults();
