/*
 * Drives the channel part of the codec both ways: stored bytes become eeprom.channels through
 * DecodeImage and go back through EncodeChannels. The fixture holds one image and the model bound
 * to it, so a test changes one side, runs a step and looks at the other. Decoding mends bad input
 * by a clamp, a default or an empty record, while encoding writes an out-of-range frequency or
 * offset as it stands. Later tests cover CheckRestrictedBand, which judges the channels and
 * narrows two limits in image and settings together.
 */
#include "memory/decoded_image.h"
#include "memory/memory_map.h"
#include "support/image_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace tqtest;

using Bytes = std::vector<std::uint8_t>;

// Inheriting DecodedImage puts image and eeprom in the tests' scope, already bound to each other.
// SetUp fills only the image; the model stays as constructed until a test decodes.
class ChannelCodec : public ::testing::Test, protected DecodedImage {
  protected:
    void SetUp() override { image.fill(0xFF); }
    Bytes RecordBytes(int k, std::size_t from, std::size_t count) const {
        const std::size_t a = RecordAddress(k) + from;
        return Bytes(image.begin() + a, image.begin() + a + count);
    }
};

// Rows 0 to 4 are VFO, CALL, P1, P2 and PR, so kCh0 + n is numbered memory n, up to 499.
constexpr int kCh0 = kFirstMemoryChannel;

// The set flags claim that channels are in use and skipped, yet 0xFFFFFFFF is no acceptable
// frequency, so the records decode to the default. Its bank is 0xFF, whereas a bad bank byte
// beside a valid frequency becomes 0.
TEST_F(ChannelCodec, AllFFImageDecodesToEmptyChannels) {
    std::fill(image.begin() + 0x0400, image.begin() + 0x0500, 0xFF); // every flag set
    eeprom.DecodeImage();
    for (int k = 0; k < kChannelCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(eeprom.channels[k], ChannelRecord{});
        EXPECT_EQ(eeprom.channels[k].invalid, 1);
        EXPECT_EQ(eeprom.channels[k].skip, 0);
        EXPECT_EQ(eeprom.channels[k].offset, 0.6);
        EXPECT_EQ(eeprom.channels[k].twoToneBank, 0xFF);
    }
}

// Two stages decide the result. A first byte outside 0x08 to 0x0A makes the record empty;
// otherwise the value is held to 136.0 to 173.995 MHz. So 0x08000000, which is 134217728 Hz, comes
// out as 136.0, while 0x07FFFFFF, one hertz less, gives an empty channel.
TEST_F(ChannelCodec, DecodesTheStoredFrequencyWithClamps) {
    struct Case {
        std::uint32_t stored;
        double mhz; // 0.0: the record is empty
    };
    const Case cases[] = {
        {0x08000000, 136.0}, {0x0AFFFFFF, 173.995}, {0x093D1CC0, 155.0},  {136000000, 136.0},
        {135990000, 136.0},  {146520000, 146.52},   {173995000, 173.995}, {173995001, 173.995},
        {0x07FFFFFF, 0.0},   {0x0B000000, 0.0},     {0x00000000, 0.0},    {0xFFFFFFFF, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PutRecord(image, 1, c.stored);
        // Both flags are set in all cases, so an empty result can come only from the frequency,
        // and a usable record must show them.
        SetFlag(image, mm::kInUseMap, 1, true);
        SetFlag(image, mm::kSkipMap, 1, true);
        eeprom.DecodeImage();
        const ChannelRecord& ch = eeprom.channels[1];
        EXPECT_EQ(ch.frequency, c.mhz);
        if (c.mhz == 0.0) { // empty whatever the flags say
            EXPECT_EQ(ch, ChannelRecord{});
        } else {
            EXPECT_EQ(ch.invalid, 0);
            EXPECT_EQ(ch.skip, 1);
        }
    }
}

// Unlike the frequency, an offset that is too large is not clamped: 99000000 Hz decodes to 99.0,
// but one hertz more falls back to 0.6. Zero is a real offset.
TEST_F(ChannelCodec, DecodesTheStoredOffset) {
    const std::pair<std::uint32_t, double> cases[] = {
        {0xFFFFFFFF, 0.6}, {99000001, 0.6},  {99000000, 99.0}, {0x05E69EC0, 99.0},
        {0, 0.0},          {1005000, 1.005}, {600000, 0.6},    {5000000, 5.0},
    };
    for (auto [stored, mhz] : cases) {
        SCOPED_TRACE(stored);
        PutRecord(image, kCh0);
        setU32be(image, RecordAddress(kCh0) + 4, stored);
        eeprom.DecodeImage();
        EXPECT_EQ(eeprom.channels[kCh0].offset, mhz);
    }
}

// Each byte is tried at 0, its last valid value, one past it and 0xFF. For byte 11, 38 stays 38,
// but 39 and 255 both decode to 8, and the next encode writes that 8 into the record.
TEST_F(ChannelCodec, OutOfRangeFieldBytesDecodeToTheirDefaults) {
    using Get = std::function<int(const ChannelRecord&)>;
    struct Case {
        std::size_t byte;
        int lastValid;
        int fallback;
        Get get;
    };
    const Case cases[] = {
        {8, 2, 0, [](auto& c) { return c.offsetShift; }},  {9, 3, 0, [](auto& c) { return c.toneCall; }},
        {10, 3, 0, [](auto& c) { return c.squelchType; }}, {11, 38, 8, [](auto& c) { return c.tone; }},
        {12, 38, 8, [](auto& c) { return c.tsq; }},        {13, 103, 0, [](auto& c) { return c.dcs; }},
        {14, 1, 0, [](auto& c) { return c.bclo; }},        {15, 1, 0, [](auto& c) { return c.bandwidth; }},
        {16, 1, 0, [](auto& c) { return c.power; }},       {17, 1, 0, [](auto& c) { return c.reverse; }},
        {18, 1, 0, [](auto& c) { return c.twoTone; }},     {19, 15, 0, [](auto& c) { return c.twoToneBank; }},
        {20, 1, 0, [](auto& c) { return c.rxSystem; }},    {21, 2, 0, [](auto& c) { return c.txType; }},
        {22, 7, 3, [](auto& c) { return c.step; }},
    };
    for (const Case& c : cases) {
        for (int stored : {0, c.lastValid, c.lastValid + 1, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "byte " << c.byte << " = " << stored);
            PutRecord(image, kCh0);
            image[RecordAddress(kCh0) + c.byte] = static_cast<std::uint8_t>(stored);
            // Taken after the odd byte is in place, so the only change allowed later is the one
            // patched in below.
            Bytes expected = RecordBytes(kCh0, 0, 32);
            const int decoded = stored <= c.lastValid ? stored : c.fallback;
            eeprom.DecodeImage();
            EXPECT_EQ(c.get(eeprom.channels[kCh0]), decoded);
            // Encoding again changes the record only where the byte was out of range.
            eeprom.EncodeChannels();
            expected[c.byte] = static_cast<std::uint8_t>(decoded);
            EXPECT_EQ(RecordBytes(kCh0, 0, 32), expected);
        }
    }
}

// Codes run from 0x10 for '0' to 0x3D for '>', with letters from 0x1A and the space at 0x34. The
// first code outside that range ends the name: 0x40 in third place leaves "AB" though valid
// letters follow. Stored spaces are kept.
TEST_F(ChannelCodec, DecodesNames) {
    const std::pair<Bytes, std::string> cases[] = {
        {{0x1A, 0x1B, 0x1C, 0x34, 0x34, 0x34, 0x34}, "ABC    "},
        {{0x1A, 0x1B, 0x40, 0x1C, 0x1D, 0x1E, 0x1F}, "AB"},
        {{0x00, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}, ""},
        {{0xFF, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}, ""},
        {{0x0F, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}, ""},
        {{0x10, 0x19, 0x35, 0x36, 0x37, 0x38, 0x39}, "09*#+-/"},
        {{0x3A, 0x3B, 0x3C, 0x3D, 0x33, 0x34, 0x3E}, "\\=<>Z "},
        {{0x31, 0x32, 0x34, 0x34, 0x34, 0x34, 0xFF}, "XY    "},
    };
    for (const auto& [stored, name] : cases) {
        SCOPED_TRACE(name);
        for (int k : {kVfo, kCall, kCh0}) {
            PutRecord(image, k);
            std::copy(stored.begin(), stored.end(), image.begin() + RecordAddress(k) + 24);
        }
        eeprom.DecodeImage();
        for (int k : {kVfo, kCall, kCh0})
            EXPECT_EQ(std::string(eeprom.channels[k].nameView()), name) << ChannelLabel(k);
    }
}

// A name is filled up to seven codes with 0x34, but an empty one becomes seven zero bytes. On
// reading back, 0x00 ends the name at once, while seven 0x34 would give seven blanks.
TEST_F(ChannelCodec, EncodesNamesPaddedWithSpaces) {
    const std::pair<std::string, Bytes> cases[] = {
        {"ABC", {0x1A, 0x1B, 0x1C, 0x34, 0x34, 0x34, 0x34}},
        {"0123456", {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16}},
        {"a?Z", {0x34, 0x34, 0x33, 0x34, 0x34, 0x34, 0x34}}, // not in the radio's code: space
        {"\\=<>*#", {0x3A, 0x3B, 0x3C, 0x3D, 0x35, 0x36, 0x34}},
        {"", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        ChannelRecord c = MakeChannel(146.52);
        c.name = {'Q', 'Q', 'Q', 'Q', 'Q', 'Q', 'Q', '\0'}; // what the buffer held before
        // Only a NUL goes behind the copied text, so old letters remain: for "ABC" the buffer
        // holds A, B, C, NUL, Q, Q, Q, and an encoder reading past the NUL would store 0x2A for
        // each Q.
        std::copy(name.begin(), name.end(), c.name.begin());
        c.name[name.size()] = '\0';
        eeprom.channels[kCall] = c;
        eeprom.channels[kCh0 + 499] = c;
        eeprom.EncodeChannels();
        EXPECT_EQ(RecordBytes(kCall, 24, 7), stored);
        EXPECT_EQ(RecordBytes(kCh0 + 499, 24, 7), stored);
    }
}

TEST_F(ChannelCodec, ShortenedNameIsStoredWithoutItsOldTail) {
    eeprom.channels[kCh0] = MakeChannel(146.52, "ABCDEFG");
    eeprom.EncodeChannels();
    eeprom.channels[kCh0].name[0] = 'X';
    eeprom.channels[kCh0].name[1] = 'Y';
    eeprom.channels[kCh0].name[2] = '\0'; // "CDEFG" stays in the buffer after the NUL
    eeprom.EncodeChannels();
    EXPECT_EQ(RecordBytes(kCh0, 24, 7), (Bytes{0x31, 0x32, 0x34, 0x34, 0x34, 0x34, 0x34}));
}

// Where CALL or a numbered memory would get seven zero bytes, the VFO's name bytes stay untouched.
// Clearing this name in the model therefore does not clear it in the image.
TEST_F(ChannelCodec, VfoWithAnEmptyNameKeepsItsStoredNameBytes) {
    PutRecord(image, kVfo);
    const Bytes old{0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20};
    std::copy(old.begin(), old.end(), image.begin() + RecordAddress(kVfo) + 24);
    eeprom.DecodeImage();
    eeprom.channels[kVfo].setName("");
    eeprom.EncodeChannels();
    EXPECT_EQ(RecordBytes(kVfo, 24, 7), old);
}

// No field owns bytes 23 and 31, so an encode has to write around them. Frequency and offset are
// big-endian hertz: 155.0 gives 09 3D 1C C0, and 1.005 becomes 1005000, which is 00 0F 55 C8.
TEST_F(ChannelCodec, EncodesRecordLayoutAndKeepsBytes23And31) {
    PutRecord(image, kCh0);
    image[RecordAddress(kCh0) + 23] = 0x5A;
    image[RecordAddress(kCh0) + 31] = 0xA5;
    ChannelRecord c = MakeChannel(155.0, "AB");
    c.offset = 1.005;
    c.offsetShift = 2;
    c.toneCall = 3;
    c.squelchType = 1;
    c.tone = 38;
    c.tsq = 0;
    c.dcs = 103;
    c.bclo = 1;
    c.bandwidth = 1;
    c.power = 1;
    c.reverse = 1;
    c.twoTone = 1;
    c.twoToneBank = 15;
    c.rxSystem = 1;
    c.txType = 2;
    c.step = 7;
    eeprom.channels[kCh0] = c;
    eeprom.EncodeChannels();
    EXPECT_EQ(RecordBytes(kCh0, 0, 32), (Bytes{0x09, 0x3D, 0x1C, 0xC0, 0x00, 0x0F, 0x55, 0xC8, 2,    3,   1,
                                               38,   0,    103,  1,    1,    1,    1,    1,    15,   1,   2,
                                               7,    0x5A, 0x1A, 0x1B, 0x34, 0x34, 0x34, 0x34, 0x34, 0xA5}));
}

// Here bytes 23 and 31 are not spared: a frequency of 0.0 turns all 32 bytes into 0xFF, and
// setting invalid to 0 does not prevent it.
TEST_F(ChannelCodec, EmptyChannelIsStoredAsAllFF) {
    PutRecord(image, kCh0 + 3);
    image[RecordAddress(kCh0 + 3) + 23] = 0x5A;
    eeprom.DecodeImage();
    eeprom.channels[kCh0 + 3] = ChannelRecord{};
    eeprom.channels[kCh0 + 3].invalid = 0; // emptiness is the frequency alone
    eeprom.EncodeChannels();
    EXPECT_EQ(RecordBytes(kCh0 + 3, 0, 32), Bytes(32, 0xFF));
}

// A first byte just outside the accepted range loses the record for good: it decodes as empty, and
// the next encode writes 0xFF throughout and clears the in-use bit.
TEST_F(ChannelCodec, RecordWithBadFirstByteIsDroppedOnReencode) {
    for (std::uint8_t first : {0x07, 0x0B}) {
        SCOPED_TRACE(int{first});
        PutRecord(image, kCh0 + 7);
        image[RecordAddress(kCh0 + 7)] = first;
        SetFlag(image, mm::kInUseMap, kCh0 + 7, true);
        eeprom.DecodeImage();
        EXPECT_EQ(eeprom.channels[kCh0 + 7], ChannelRecord{});
        eeprom.EncodeChannels();
        EXPECT_EQ(RecordBytes(kCh0 + 7, 0, 32), Bytes(32, 0xFF));
        EXPECT_FALSE(GetFlag(image, mm::kInUseMap, kCh0 + 7));
    }
}

// The rows sit at the edges of the bit maps. Memory n has bit n % 8 of byte n / 8, so 7 and 8 lie
// on either side of a byte boundary and 496 opens the last byte. CALL, P1, P2 and PR take bits 0
// to 3 of a separate byte in each map.
TEST_F(ChannelCodec, FlagsGoToTheirBits) {
    std::fill(image.begin() + 0x0400, image.begin() + 0x0500, 0xFF); // stale bits everywhere
    eeprom.DecodeImage();
    struct Case {
        int k;
        bool inUse;
        bool skip;
    };
    const Case cases[] = {{kCall, true, false},     {kP1, false, true},        {kP2, true, true},
                          {kPr, true, false},       {kCh0, true, false},       {kCh0 + 7, true, true},
                          {kCh0 + 8, false, true},  {kCh0 + 250, true, false}, {kCh0 + 496, true, true},
                          {kCh0 + 499, true, false}};
    for (const Case& c : cases) {
        eeprom.channels[c.k] = MakeChannel(145.0);
        eeprom.channels[c.k].invalid = c.inUse ? 0 : 1;
        eeprom.channels[c.k].skip = c.skip ? 1 : 0;
    }
    eeprom.EncodeChannels();

    std::vector<bool> expectInUse(kChannelCount, false), expectSkip(kChannelCount, false);
    for (const Case& c : cases) {
        expectInUse[c.k] = c.inUse;
        expectSkip[c.k] = c.skip;
    }
    for (int k = kCall; k < kChannelCount; ++k) {
        SCOPED_TRACE(ChannelLabel(k));
        EXPECT_EQ(GetFlag(image, mm::kInUseMap, k), expectInUse[k]);
        EXPECT_EQ(GetFlag(image, mm::kSkipMap, k), expectSkip[k]);
    }
    // Bits that belong to no channel are cleared.
    EXPECT_EQ(image[0x043E], 0x0F & 0b1001); // CH496 and CH499
    EXPECT_EQ(image[0x04BE], 0x01);          // CH496
    EXPECT_EQ(image[0x047D], 0x0D);          // CALL, P2, PR
    EXPECT_EQ(image[0x04FD], 0x06);          // P1, P2

    // And back: the decoded flags are the encoded ones, for channels not in use too.
    RadioImage copy = image;
    CEeprom again(copy);
    again.DecodeImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(ChannelLabel(c.k));
        EXPECT_EQ(again.channels[c.k], eeprom.channels[c.k]);
    }
}

// Taking a channel out of use clears its bit and leaves the record, so a decode still gives back
// the other fields, with invalid set to 1.
TEST_F(ChannelCodec, ChannelNotInUseKeepsItsRecord) {
    eeprom.channels[kCh0 + 7] = MakeChannel(147.3, "REP");
    eeprom.channels[kCh0 + 7].tone = 20;
    eeprom.EncodeChannels();
    ASSERT_TRUE(bit(image, 0x0400, 7));
    const Bytes stored = RecordBytes(kCh0 + 7, 0, 32);

    eeprom.channels[kCh0 + 7].invalid = 1;
    eeprom.EncodeChannels();
    EXPECT_FALSE(bit(image, 0x0400, 7));
    EXPECT_EQ(RecordBytes(kCh0 + 7, 0, 32), stored);

    CEeprom decoded(image);
    decoded.DecodeImage();
    ChannelRecord expected = eeprom.channels[kCh0 + 7];
    // The encoder pads with spaces and the decoder keeps them, so "REP" returns as seven
    // characters.
    expected.setName("REP    ");
    EXPECT_EQ(decoded.channels[kCh0 + 7], expected);
}

// The VFO's invalid and skip exist in the model only: encoding them changes no byte, and decoding
// resets both to 0.
TEST_F(ChannelCodec, VfoIsAlwaysInUseAndNeverSkipped) {
    eeprom.channels[kVfo] = MakeChannel(150.0, "VFONAME");
    eeprom.EncodeChannels();
    const RadioImage before = image;
    eeprom.channels[kVfo].invalid = 1;
    eeprom.channels[kVfo].skip = 1;
    eeprom.EncodeChannels();
    EXPECT_EQ(image, before);
    eeprom.DecodeImage();
    EXPECT_EQ(eeprom.channels[kVfo].invalid, 0);
    EXPECT_EQ(eeprom.channels[kVfo].skip, 0);
}

TEST(FrequencyEncoding, RoundsToTheNearestHertz) {
    // Every 5 kHz offset the editor can produce, however the double was computed.
    for (std::uint32_t hz = 0; hz <= 99995000; hz += 5000) {
        // The quotient and the product may differ in the last bit, since 0.000001 has no exact
        // binary form; both must return to the same whole hertz.
        ASSERT_EQ(MHzToHz(hz / 1000000.0), hz);
        ASSERT_EQ(MHzToHz(hz * 0.000001), hz);
    }
    // Every 6.25 kHz channel of the band, and odd hertz values.
    for (std::uint32_t hz = 136000000; hz <= 174000000; hz += 6250)
        ASSERT_EQ(MHzToHz(hz / 1000000.0), hz);
    EXPECT_EQ(MHzToHz(1.005), 1005000u);
    EXPECT_EQ(MHzToHz(146.000001), 146000001u);
    EXPECT_EQ(MHzToHz(0.0), 0u);
}

// Encoding does not check these ranges, decoding does. 135990000 has the first byte 0x08, so it
// comes back clamped to 136.0 and not as an empty record; the 99.5 offset exceeds 99.0 and becomes
// 0.6.
TEST_F(ChannelCodec, OutOfRangeEditsComeBackAsDefaults) {
    eeprom.channels[kCh0] = MakeChannel(135.99);
    eeprom.channels[kCh0].offset = 99.5;
    eeprom.EncodeChannels();
    EXPECT_EQ(u32be(image, RecordAddress(kCh0)), 135990000u);
    EXPECT_EQ(u32be(image, RecordAddress(kCh0) + 4), 99500000u);
    eeprom.DecodeImage();
    EXPECT_EQ(eeprom.channels[kCh0].frequency, 136.0);
    EXPECT_EQ(eeprom.channels[kCh0].offset, 0.6);
}

// The decode carries the wide limits into the settings, so both copies agree. The VFO is set after
// it, because decoding the 0xFF image leaves that row empty; 145.0 lies inside the band.
class RestrictedBand : public ChannelCodec {
  protected:
    void SetUp() override {
        ChannelCodec::SetUp();
        image[mm::kVfoUpperLimit] = 174;
        image[mm::kVfoLowerLimit] = 136;
        eeprom.DecodeImage();
        eeprom.channels[kVfo] = MakeChannel(145.0);
    }
};

// The check reads the model's channels, not the image: both VFO cases at 155.0 encode alike, yet
// only the one with invalid 1 passes. The edges count as inside, without tolerance. Success
// narrows the limits in image and settings; failure changes neither.
TEST_F(RestrictedBand, AcceptsOnlyChannelsInUseWithin144To146MHz) {
    struct Case {
        const char* what;
        int k;
        double mhz;
        int invalid;
        bool passes;
    };
    const Case cases[] = {
        {"upper edge", kCh0, 146.0, 0, true},
        {"lower edge on the VFO", kVfo, 144.0, 0, true},
        {"ten hertz above", kCh0, 146.00001, 0, false},
        {"below", kCh0 + 499, 143.995, 0, false},
        {"special channel above", kPr, 146.005, 0, false},
        {"not in use", kCh0 + 10, 155.0, 1, true},
        {"VFO marked not in use", kVfo, 155.0, 1, true},
        {"VFO in use", kVfo, 155.0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed for each case, since a pass narrows the limits and a case leaves its channel
        // behind.
        SetUp();
        eeprom.channels[c.k] = MakeChannel(c.mhz);
        eeprom.channels[c.k].invalid = c.invalid;
        eeprom.EncodeImage();
        const RadioImage before = image;
        const SettingsBlock settingsBefore = eeprom.settings;

        EXPECT_EQ(eeprom.CheckRestrictedBand(), c.passes);
        if (c.passes) {
            EXPECT_EQ(image[mm::kVfoUpperLimit], 146);
            EXPECT_EQ(image[mm::kVfoLowerLimit], 144);
            EXPECT_EQ(eeprom.settings.vfoUpperLimit, 146);
            EXPECT_EQ(eeprom.settings.vfoLowerLimit, 144);
            // With the two old limits put back, the copy must equal the earlier image, so no other
            // byte has changed.
            RadioImage others = image;
            others[mm::kVfoUpperLimit] = before[mm::kVfoUpperLimit];
            others[mm::kVfoLowerLimit] = before[mm::kVfoLowerLimit];
            EXPECT_EQ(others, before);
        } else {
            EXPECT_EQ(image, before);
            EXPECT_EQ(eeprom.settings, settingsBefore);
        }
    }
}

// A pair of limits tighter than 144 to 146 is not widened. Image and settings are set by hand
// because no decode or encode runs here.
TEST_F(RestrictedBand, LimitsAlreadyInsideAreLeftAlone) {
    image[mm::kVfoUpperLimit] = 145;
    image[mm::kVfoLowerLimit] = 145;
    eeprom.settings.vfoUpperLimit = 145;
    eeprom.settings.vfoLowerLimit = 145;
    EXPECT_TRUE(eeprom.CheckRestrictedBand());
    EXPECT_EQ(image[mm::kVfoUpperLimit], 145);
    EXPECT_EQ(image[mm::kVfoLowerLimit], 145);
    EXPECT_EQ(eeprom.settings.vfoUpperLimit, 145);
    EXPECT_EQ(eeprom.settings.vfoLowerLimit, 145);
}

TEST(ChannelLabels, NameEveryRow) {
    const std::pair<int, const char*> cases[] = {{0, "VFO"}, {1, "CALL"}, {2, "P1"}, {3, "P2"},
                                                 {4, "PR"},  {5, "0"},    {6, "1"},  {504, "499"}};
    for (auto [k, label] : cases)
        EXPECT_EQ(ChannelLabel(k), label);
}

} // namespace
