/*
 * Holds the settings as plain values that CEeprom::DecodeSettings fills from the image and
 * CEeprom::EncodeSettings writes back. Nothing here checks a range: decoding does that and
 * encoding does not, so code that sets a field must keep it within the decoder's limits. Single
 * settings that are range-checked start at the decoder's fallback values. Texts are fixed char
 * arrays ending in NUL, and the defaulted comparison looks at the whole array, so the bytes after
 * a text must be zero for equal texts to compare equal.
 */
#pragma once
// The decoded radio-wide settings. Field names and value meanings are the radio's; the comments
// give the meaning of the stored value.
#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::uint8_t kTwoToneNon = 255; // bank type "NON"
inline constexpr std::uint8_t kTwoToneGet99 = 0;
inline constexpr std::uint8_t kTwoToneMqc = 1;
inline constexpr int kTwoToneBankCount = 16;
inline constexpr int kAutoDialCount = 10;
inline constexpr int kAutoDialLength = 16;
inline constexpr int kPowerOnMessageLength = 7;

// Equality covers the tones too, so two banks of type NON are unequal when their tones differ.
struct TwoToneBank {
    std::uint8_t type = kTwoToneNon;     // 0 GET99, 1 MQC, 255 NON
    std::array<std::uint8_t, 4> tones{}; // A, B, C, D: index into the two-tone list; D may be 255
    bool operator==(const TwoToneBank&) const = default;
};

struct SettingsBlock {
    std::uint8_t autoDialSelect = 0;
    std::uint8_t dtmfTxSpeed = 0;
    std::uint8_t dtmfPauseTime = 4;
    std::uint8_t dtmfMonitor = 0;
    std::array<std::array<char, kAutoDialLength + 1>, kAutoDialCount> autoDialMemories{}; // NUL-terminated
    std::uint8_t opaque080 = 0;
    std::uint8_t opaque082 = 0;
    std::uint8_t opaque083 = 0;
    std::uint8_t opaque084 = 0;
    // Both limits take one byte each in the image, and encoding keeps only the lowest eight bits.
    std::int32_t vfoUpperLimit = 174; // whole MHz
    std::int32_t vfoLowerLimit = 136;
    std::uint8_t vfoStep = 3;
    std::uint8_t toneDefault = 39; // 39 = OFF
    std::uint8_t ctcssDefault = 39;
    std::uint8_t dcsDefault = 104; // 104 = OFF
    std::uint8_t memoryDisplay = 1;
    std::uint8_t beep = 1;
    std::uint8_t lamp = 7;
    std::uint8_t autoBacklight = 1;
    std::uint8_t totTimer = 0;
    std::uint8_t totPenalty = 0;
    std::uint8_t autoPowerOff = 0;
    std::uint8_t powerOnMessageMode = 1;
    std::array<char, kPowerOnMessageLength + 1> powerOnMessage{}; // NUL-terminated
    std::uint8_t sMeterSquelch = 0;
    std::uint8_t squelchHangTime = 0;
    std::uint8_t beatShift = 0;
    std::uint8_t tuningControl = 1;
    std::uint8_t scanType = 0;
    std::uint8_t scanStopTimeTimer = 2;
    std::uint8_t scanStopTimeBusy = 3;
    std::uint8_t ctcScanSpeed = 0;
    std::uint8_t dcsScanSpeed = 0;
    std::uint8_t priorityScan = 0;
    std::uint8_t saveScanType = 0;
    std::uint8_t groupScanStep = 1;
    std::uint8_t startupMode = 0;
    std::uint8_t startupChannelDisplay = 0;
    std::uint8_t modeLockOff = 1;
    // 1000 + n stands for entry n of the channel table, so 1002 is index 2.
    std::int32_t startupChannel = 1000; // 0..499 memory channel; 1000.. special channel
    std::uint8_t keyLock = 0;
    std::uint8_t squelchLevel = 5;
    std::uint8_t sMeterSquelchLevel = 1;
    std::uint8_t opaque031 = 1;
    std::uint8_t allReset = 0;
    std::uint8_t systemReset = 0;
    std::uint8_t opaque363 = 0;
    std::uint8_t opaque368 = 1;
    std::uint8_t callChannelOn = 0;
    std::array<std::uint8_t, 6> opaque370{};
    std::array<TwoToneBank, kTwoToneBankCount> twoToneBanks{};
    std::int32_t opaque040 = 0;

    // The view ends at the first NUL and points into this block, so it must not outlive the block.
    // A k outside 0..9 throws std::out_of_range.
    std::string_view autoDialMemory(int k) const { return std::string_view(autoDialMemories.at(k).data()); }
    // Text past 16 characters is cut off.
    void setAutoDialMemory(int k, std::string_view text);
    std::string_view powerOnMessageView() const { return std::string_view(powerOnMessage.data()); }
    void setPowerOnMessage(std::string_view text);
    bool operator==(const SettingsBlock&) const = default;
};
