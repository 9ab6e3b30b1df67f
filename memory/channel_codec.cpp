// The channel half of the image codec: bit maps and the 505 stored channel records.
#include "memory/eeprom.h"
#include "memory/memory_map.h"
#include "memory/radio_charset.h"

#include <cmath>
#include <limits>

namespace {
constexpr std::uint32_t kLowestHz = 136000000;
constexpr std::uint32_t kHighestHz = 173995000;
constexpr std::uint32_t kMaxOffsetHz = 99000000;
constexpr std::uint32_t kDefaultOffsetHz = 600000;
constexpr int kSpecialCount = 4; // CALL, P1, P2, PR
constexpr int kMemoryCount = 500;

// Records are stored in the order of the channel table, so k is also the index into channels: 0 is
// the VFO, 5 is CH0.
std::size_t recordAddress(int k) {
    return mm::kChannelRecords + mm::kChannelRecordSize * k;
}

std::uint8_t ranged(std::uint8_t v, std::uint8_t max, std::uint8_t fallback) {
    return v <= max ? v : fallback;
}

// Judges a record by the top byte of its big-endian frequency in Hz. The lowest frequency,
// 136000000, is 0x081B3200 and the highest, 173995000, is 0x0A5EF3F8, so a used record starts with
// 0x08, 0x09 or 0x0A. Bytes of 0x00 and 0xFF both count as empty.
bool isStoredRecordEmpty(std::uint8_t first) {
    return first < 0x08 || first > 0x0A;
}

void decodeName(const RadioImage& img, std::size_t base, ChannelRecord& ch) {
    ch.name.fill('\0');
    std::uint8_t first = img[base + 24];
    // 0x00 is what encodeName stores for a missing name; 0xFF is what encodeRecord fills an empty
    // record with.
    if (first == 0x00 || first == 0xFF)
        return;
    for (int i = 0; i < kNameLength; ++i)
        if (auto c = RadioCodeToChar(img[base + 24 + i]))
            ch.name[i] = *c;
}

void encodeName(RadioImage& img, std::size_t base, const ChannelRecord& ch, bool isVfo) {
    std::string_view name = ch.nameView();
    if (name.empty()) {
        // A nameless VFO keeps the name bytes the image already had; other channels get zeros,
        // which decodeName reads back as no name.
        if (!isVfo)
            for (int i = 0; i < kNameLength; ++i)
                img[base + 24 + i] = 0x00;
        return;
    }
    // All seven places are written: "AB" becomes two codes and five spaces. A character the radio
    // has no code for is stored as a space too.
    for (int i = 0; i < kNameLength; ++i) {
        std::uint8_t code = kRadioSpace;
        if (i < static_cast<int>(name.size()))
            code = CharToRadioCode(name[i]).value_or(kRadioSpace);
        img[base + 24 + i] = code;
    }
}

// Fills in everything but invalid and skip, which DecodeChannels has already taken from the bit
// maps. Each value out of range is replaced, so the record holds only values within the limits
// given here.
void decodeRecord(const RadioImage& img, int k, ChannelRecord& ch) {
    const std::size_t b = recordAddress(k);
    std::uint32_t hz = u32be(img, b);
    // The emptiness test looks at one byte only, so frequencies from about 134.2 to 184.5 MHz get
    // this far and are pulled to the nearer limit.
    hz = std::clamp(hz, kLowestHz, kHighestHz);
    ch.frequency = HzToMHz(hz);
    std::uint32_t offsetHz = u32be(img, b + 4);
    // Too large an offset is not clamped but replaced by the usual 0.6 MHz.
    ch.offset = HzToMHz(offsetHz > kMaxOffsetHz ? kDefaultOffsetHz : offsetHz);
    ch.offsetShift = ranged(img[b + 8], 2, 0);
    ch.toneCall = ranged(img[b + 9], 3, 0);
    ch.squelchType = ranged(img[b + 10], 3, 0);
    ch.tone = ranged(img[b + 11], 38, 8);
    ch.tsq = ranged(img[b + 12], 38, 8);
    ch.dcs = ranged(img[b + 13], 103, 0);
    ch.bclo = ranged(img[b + 14], 1, 0);
    ch.bandwidth = ranged(img[b + 15], 1, 0);
    ch.power = ranged(img[b + 16], 1, 0);
    ch.reverse = ranged(img[b + 17], 1, 0);
    ch.twoTone = ranged(img[b + 18], 1, 0);
    ch.twoToneBank = ranged(img[b + 19], 15, 0);
    ch.rxSystem = ranged(img[b + 20], 1, 0);
    ch.txType = ranged(img[b + 21], 2, 0);
    ch.step = ranged(img[b + 22], 7, 3);
    decodeName(img, b, ch);
}

// Mirrors the layout of decodeRecord, so a field moved in one must move in the other. Values are
// stored unchecked; the ranges are applied when decoding. Byte 23 is not written and keeps its
// content.
void encodeRecord(RadioImage& img, int k, const ChannelRecord& ch) {
    const std::size_t b = recordAddress(k);
    if (ch.frequency == 0.0) {
        // The leading 0xFF makes isStoredRecordEmpty true on the next decode.
        for (std::size_t i = 0; i < mm::kChannelRecordSize; ++i)
            img[b + i] = 0xFF;
        return;
    }
    setU32be(img, b, MHzToHz(ch.frequency));
    setU32be(img, b + 4, MHzToHz(ch.offset));
    img[b + 8] = ch.offsetShift;
    img[b + 9] = ch.toneCall;
    img[b + 10] = ch.squelchType;
    img[b + 11] = ch.tone;
    img[b + 12] = ch.tsq;
    img[b + 13] = ch.dcs;
    img[b + 14] = ch.bclo;
    img[b + 15] = ch.bandwidth;
    img[b + 16] = ch.power;
    img[b + 17] = static_cast<std::uint8_t>(ch.reverse);
    img[b + 18] = static_cast<std::uint8_t>(ch.twoTone);
    img[b + 19] = ch.twoToneBank;
    img[b + 20] = static_cast<std::uint8_t>(ch.rxSystem);
    img[b + 21] = static_cast<std::uint8_t>(ch.txType);
    img[b + 22] = ch.step;
    encodeName(img, b, ch, k == kVfo);
}
} // namespace

std::uint32_t MHzToHz(double mhz) {
    // Rounding matters because a decimal MHz value is seldom exact in binary: a product just under
    // 155012500 would otherwise be cut to 155012499.
    double hz = std::round(mhz * 1000000.0);
    if (!(hz >= 0.0)) // also NaN
        return 0;
    // Converting a double too large for the integer type is undefined behaviour, so such values
    // stop at the maximum.
    if (hz >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(hz);
}

void CEeprom::DecodeChannels() {
    const RadioImage& img = image();
    channels[kVfo].invalid = 0;
    channels[kVfo].skip = 0;
    for (int s = 0; s < kSpecialCount; ++s) {
        channels[kCall + s].invalid = bit(img, mm::kSpecialInUse, s) ? 0 : 1;
        channels[kCall + s].skip = bit(img, mm::kSpecialSkip, s) ? 1 : 0;
    }
    // Eight channels share a byte: CH10 is bit 2 of byte 1, and CH499 is bit 3 of byte 62.
    for (int n = 0; n < kMemoryCount; ++n) {
        ChannelRecord& ch = channels[kFirstMemoryChannel + n];
        ch.invalid = bit(img, mm::kInUseMap + n / 8, n % 8) ? 0 : 1;
        ch.skip = bit(img, mm::kSkipMap + n / 8, n % 8) ? 1 : 0;
    }
    for (int k = 0; k < kChannelCount; ++k) {
        // This must follow the map loops: an empty record resets the whole entry, with invalid
        // back to 1 and skip to 0, whatever its map bits said.
        if (isStoredRecordEmpty(img[recordAddress(k)]))
            channels[k] = ChannelRecord{};
        else
            decodeRecord(img, k, channels[k]);
    }
}

void CEeprom::EncodeChannels() {
    RadioImage& img = image();
    std::uint8_t specialInUse = 0, specialSkip = 0;
    for (int s = 0; s < kSpecialCount; ++s) {
        if (channels[kCall + s].invalid == 0)
            specialInUse |= static_cast<std::uint8_t>(1u << s);
        if (channels[kCall + s].skip == 1)
            specialSkip |= static_cast<std::uint8_t>(1u << s);
    }
    // The maps are cleared first because the loop below only sets bits; a channel no longer in use
    // would otherwise keep its old one.
    for (std::size_t i = 0; i < mm::kChannelMapBytes; ++i) {
        img[mm::kInUseMap + i] = 0;
        img[mm::kSkipMap + i] = 0;
    }
    for (int n = 0; n < kMemoryCount; ++n) {
        const ChannelRecord& ch = channels[kFirstMemoryChannel + n];
        const auto mask = static_cast<std::uint8_t>(1u << (n % 8));
        if (ch.invalid == 0)
            img[mm::kInUseMap + n / 8] |= mask;
        if (ch.skip == 1)
            img[mm::kSkipMap + n / 8] |= mask;
    }
    img[mm::kSpecialInUse] = specialInUse;
    img[mm::kSpecialSkip] = specialSkip;
    for (int k = 0; k < kChannelCount; ++k)
        encodeRecord(img, k, channels[k]);
}

// Returns true when every channel in use lies within 144 to 146 MHz, both ends included, and then
// narrows the VFO limits to that band. On false nothing has been changed.
bool CEeprom::CheckRestrictedBand() {
    constexpr std::uint32_t kBandLowHz = 144000000, kBandHighHz = 146000000;
    for (int k = 0; k < kChannelCount; ++k) {
        if (channels[k].invalid != 0)
            continue;
        std::uint32_t hz = MHzToHz(channels[k].frequency);
        if (hz > kBandHighHz || hz < kBandLowHz)
            return false;
    }
    RadioImage& img = image();
    if (img[mm::kVfoUpperLimit] > 146) {
        // The image and the decoded settings are changed together so that they keep agreeing.
        img[mm::kVfoUpperLimit] = 146;
        settings.vfoUpperLimit = 146;
    }
    if (img[mm::kVfoLowerLimit] < 144) {
        img[mm::kVfoLowerLimit] = 144;
        settings.vfoLowerLimit = 144;
    }
    return true;
}

void CEeprom::DecodeImage() {
    DecodeChannels();
    DecodeSettings();
}

void CEeprom::EncodeImage() {
    EncodeChannels();
    EncodeSettings();
}
