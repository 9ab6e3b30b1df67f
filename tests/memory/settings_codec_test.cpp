/*
 * Checks how settings pass between the raw bytes of a radio image and the model. Two tables of
 * Field rows tie byte addresses to settings members, so one loop can try boundary values on many
 * settings, while the startup channel, the texts and the two-tone banks have tests of their own.
 * The tests plant bytes, decode and look at eeprom.settings, or change the settings, encode and
 * look at the bytes. The fixture's image starts as all 0xFF, which is what the default values are
 * decoded from.
 */
#include "memory/decoded_image.h"
#include "memory/default_image.h"
#include "memory/memory_map.h"
#include "support/image_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tqtest;

using Bytes = std::vector<std::uint8_t>;

class SettingsCodec : public ::testing::Test, protected DecodedImage {
  protected:
    // StartupChannelMustNameAChannelInUse also calls this by hand, to start each of its cases from
    // a freshly decoded image.
    void SetUp() override {
        image.fill(0xFF);
        eeprom.DecodeImage();
    }
    Bytes At(std::size_t addr, std::size_t count) const {
        return Bytes(image.begin() + addr, image.begin() + addr + count);
    }
    void Put(std::size_t addr, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), image.begin() + addr);
    }
};

// One row ties a settings member to its byte. lo and hi both belong to the allowed range, and
// fallback is what a byte outside it decodes to. get and set work in int, so members of different
// types fit one table.
struct Field {
    const char* name;
    std::size_t addr;
    int lo, hi, fallback;
    std::function<int(const SettingsBlock&)> get;
    std::function<void(SettingsBlock&, int)> set;
};

// #f turns the member name into the text that two tests compare with "opaque031", so renaming that
// member means changing them too.
#define FIELD(f, addr, lo, hi, fallback)                                                                     \
    Field {                                                                                                  \
#f, addr, lo, hi, fallback,                                                                          \
            [](const SettingsBlock&                                                                          \
                   s) { return static_cast<int>(s.f); }, [](SettingsBlock & s,                               \
                                                            int v) { s.f = static_cast<decltype(s.f)>(v); }  \
    }

// In each row hi is below 255 and fallback lies within lo to hi. The tests lean on this: hi + 1
// still fits in a byte, 0xFF is out of range for each field, and a replaced value is itself valid
// on the next decode. A new row has to keep to it.
const std::vector<Field>& RangedFields() {
    static const std::vector<Field> fields = {
        FIELD(autoDialSelect, 0x021D, 0, 9, 0),
        FIELD(dtmfTxSpeed, 0x020E, 0, 2, 0),
        FIELD(dtmfPauseTime, 0x020F, 0, 19, 4),
        FIELD(dtmfMonitor, 0x0210, 0, 1, 0),
        FIELD(vfoUpperLimit, 0x0209, 137, 174, 174),
        FIELD(vfoLowerLimit, 0x020A, 136, 173, 136),
        FIELD(vfoStep, 0x0200, 0, 7, 3),
        FIELD(toneDefault, 0x020B, 0, 39, 39),
        FIELD(ctcssDefault, 0x020C, 0, 39, 39),
        FIELD(dcsDefault, 0x020D, 0, 104, 104),
        FIELD(memoryDisplay, 0x0201, 0, 7, 1),
        FIELD(beep, 0x0202, 0, 1, 1),
        FIELD(lamp, 0x0203, 0, 15, 7),
        FIELD(autoBacklight, 0x0204, 0, 3, 1),
        FIELD(totTimer, 0x0205, 0, 42, 0),
        FIELD(totPenalty, 0x0206, 0, 15, 0),
        FIELD(autoPowerOff, 0x0207, 0, 6, 0),
        FIELD(powerOnMessageMode, 0x0208, 0, 2, 1),
        FIELD(sMeterSquelch, 0x021B, 0, 1, 0),
        FIELD(squelchHangTime, 0x021C, 0, 9, 0),
        FIELD(beatShift, 0x0219, 0, 1, 0),
        FIELD(tuningControl, 0x021A, 0, 1, 1),
        FIELD(scanType, 0x0211, 0, 1, 0),
        FIELD(scanStopTimeTimer, 0x0212, 0, 7, 2),
        FIELD(scanStopTimeBusy, 0x0213, 0, 10, 3),
        FIELD(ctcScanSpeed, 0x0214, 0, 1, 0),
        FIELD(dcsScanSpeed, 0x0215, 0, 1, 0),
        FIELD(priorityScan, 0x0216, 0, 1, 0),
        FIELD(saveScanType, 0x0217, 0, 1, 0),
        FIELD(groupScanStep, 0x0218, 0, 4, 1),
        FIELD(startupMode, 0x0369, 0, 1, 0),
        FIELD(startupChannelDisplay, 0x0032, 0, 1, 0),
        FIELD(modeLockOff, 0x0033, 0, 1, 1),
        FIELD(keyLock, 0x0360, 0, 1, 0),
        FIELD(squelchLevel, 0x0361, 0, 15, 5),
        FIELD(sMeterSquelchLevel, 0x0362, 1, 5, 1),
        FIELD(opaque031, 0x0031, 0, 1, 1),
        FIELD(allReset, 0x0034, 0, 1, 0),
        FIELD(systemReset, 0x0035, 0, 1, 0),
        FIELD(opaque363, 0x0363, 0, 2, 0),
        FIELD(opaque368, 0x0368, 0, 1, 1),
        FIELD(callChannelOn, 0x036A, 0, 1, 0),
        FIELD(opaque040, 0x0040, 0, 2, 0),
    };
    return fields;
}

// These bytes have no invalid value, so 0xFF stays 0xFF instead of turning into a default. The
// range and fallback columns are not read for this table.
const std::vector<Field>& CopiedFields() {
    static const std::vector<Field> fields = {
        FIELD(opaque080, 0x0080, 0, 255, 0),
        FIELD(opaque082, 0x0082, 0, 255, 0),
        FIELD(opaque083, 0x0083, 0, 255, 0),
        FIELD(opaque084, 0x0084, 0, 255, 0),
    };
    return fields;
}

TEST_F(SettingsCodec, AllFFDecodesToDefaults) {
    const SettingsBlock& s = eeprom.settings;
    for (const Field& f : RangedFields())
        EXPECT_EQ(f.get(s), f.fallback) << f.name;
    for (const Field& f : CopiedFields())
        EXPECT_EQ(f.get(s), 0xFF) << f.name;
    EXPECT_EQ(s.opaque370, (std::array<std::uint8_t, 6>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(s.startupChannel, 1000);
    EXPECT_EQ(s.powerOnMessageView(), "");
    for (int k = 0; k < kAutoDialCount; ++k)
        EXPECT_EQ(s.autoDialMemory(k), "") << k;
    for (const TwoToneBank& b : s.twoToneBanks) {
        EXPECT_EQ(b.type, 255);
        EXPECT_EQ(b.tones, (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    }
}

TEST_F(SettingsCodec, RangedFieldsTakeInRangeBytesAndReplaceOthers) {
    for (const Field& f : RangedFields()) {
        // Both ends of the range, the value just above and 0xFF. For vfoUpperLimit, 137 and 174
        // are kept, while 175, 255 and the 136 added below all become 174.
        std::vector<int> stored{f.lo, f.hi, f.hi + 1, 0xFF};
        if (f.lo > 0)
            stored.push_back(f.lo - 1);
        for (int v : stored) {
            SCOPED_TRACE(testing::Message() << f.name << " stored " << v);
            image[f.addr] = static_cast<std::uint8_t>(v);
            eeprom.DecodeSettings();
            EXPECT_EQ(f.get(eeprom.settings), v >= f.lo && v <= f.hi ? v : f.fallback);
        }
        image[f.addr] = 0xFF;
    }
}

// Starts from a default image instead of the fixture and compares the whole image, so an encode
// that disturbs a byte of some other field fails too.
TEST(SettingsRoundTrip, ChangesOnlyBytesThatWereOutOfRange) {
    for (const Field& f : RangedFields()) {
        for (int v : {f.lo, f.hi, f.hi + 1, 0xFF}) {
            SCOPED_TRACE(testing::Message() << f.name << " stored " << v);
            RadioImage image = DefaultImage();
            image[f.addr] = static_cast<std::uint8_t>(v);
            RadioImage expected = image;
            // std::string is needed here, since == on two char pointers compares addresses. The
            // branch matters for a stored 0, which is in range and would otherwise be expected
            // back as 0.
            if (std::string(f.name) == "opaque031")
                expected[f.addr] = 1; // always written as 1
            else if (v < f.lo || v > f.hi)
                expected[f.addr] = static_cast<std::uint8_t>(f.fallback);
            CEeprom eeprom(image);
            eeprom.DecodeImage();
            eeprom.EncodeImage();
            EXPECT_EQ(image, expected);
        }
    }
}

TEST_F(SettingsCodec, EncodeWritesEachFieldUnclampedToItsByte) {
    for (const Field& f : RangedFields()) {
        if (std::string(f.name) == "opaque031")
            continue; // always written as 1, below
        // 200 lies above the hi of each row, the largest being 174, and still fits in a byte.
        // Finding it in the image shows that these ranges are applied on decode, not on encode.
        for (int v : {f.lo, f.hi, 200}) {
            SCOPED_TRACE(testing::Message() << f.name << " = " << v);
            SettingsBlock before = eeprom.settings;
            f.set(eeprom.settings, v);
            const SettingsBlock written = eeprom.settings;
            eeprom.EncodeSettings();
            EXPECT_EQ(image[f.addr], v);
            EXPECT_EQ(eeprom.settings, written);
            eeprom.settings = before;
        }
    }
    for (const Field& f : CopiedFields()) {
        for (int v : {0x00, 0x7F, 0xFF}) {
            image[f.addr] = static_cast<std::uint8_t>(v);
            eeprom.DecodeSettings();
            // 0x55 is none of the three values, so a match after the encode can only come from the
            // model.
            image[f.addr] = 0x55;
            eeprom.EncodeSettings();
            EXPECT_EQ(image[f.addr], v) << f.name;
        }
    }
    Put(0x0370, {1, 2, 3, 4, 5, 6});
    eeprom.DecodeSettings();
    Put(0x0370, Bytes(6, 0));
    eeprom.EncodeSettings();
    EXPECT_EQ(At(0x0370, 6), (Bytes{1, 2, 3, 4, 5, 6}));
}

TEST_F(SettingsCodec, FixedBytesAreWrittenOnEveryEncode) {
    image[0x0031] = 0;
    Put(0x021E, {0xFF});
    Put(0x0378, {0xFF, 0x12, 0x34});
    eeprom.DecodeImage();
    // 0 is in range and decodes as 0; the 1 found below is therefore put there by the encoder.
    EXPECT_EQ(eeprom.settings.opaque031, 0);
    eeprom.EncodeImage();
    EXPECT_EQ(image[0x0031], 1);
    EXPECT_EQ(image[0x021E], 0);
    EXPECT_EQ(At(0x0378, 3), (Bytes{0, 0, 0}));
    // Their neighbours belong to no field and keep their bytes.
    EXPECT_EQ(image[0x0030], 0xFF);
    EXPECT_EQ(image[0x021F], 0xFF);
    EXPECT_EQ(image[0x037B], 0xFF);
}

TEST_F(SettingsCodec, DecodesStartupChannel) {
    // 0 to 1004 are taken as stored; 0x03ED, which is 1005, and above give 1000. No channel is in
    // use here, yet 12 decodes as 12: whether the channel exists matters on encode, as the next
    // test shows.
    const std::pair<std::uint16_t, int> cases[] = {{0x0000, 0},    {0x000C, 12},   {499, 499},
                                                   {500, 500},     {999, 999},     {0x03E8, 1000},
                                                   {0x03EC, 1004}, {0x03ED, 1000}, {0xFFFF, 1000}};
    for (auto [stored, value] : cases) {
        setU16be(image, mm::kStartupChannel, stored);
        eeprom.DecodeSettings();
        EXPECT_EQ(eeprom.settings.startupChannel, value) << stored;
    }
}

TEST_F(SettingsCodec, StartupChannelMustNameAChannelInUse) {
    struct Case {
        int value;
        int channel; // table index to put in use first, -1 none
        std::uint16_t stored;
    };
    // Values 0 to 499 look at table index 5 + value, and 1001 and 1004 at value - 1000, so 499
    // needs index 504 and 1001 needs index 1. When that channel is empty, or the value names none,
    // as with 500 and 999, 0x03E8 (1000) is written instead.
    const Case cases[] = {
        {12, 5 + 12, 0x000C}, {12, -1, 0x03E8},   {0, 5, 0x0000},       {499, 504, 0x01F3},
        {499, -1, 0x03E8},    {1000, -1, 0x03E8}, {1001, 1, 0x03E9},    {1001, -1, 0x03E8},
        {1004, 4, 0x03EC},    {1004, -1, 0x03E8}, {500, 504, 0x03E8},   {999, 504, 0x03E8},
        {1005, 504, 0x03E8},  {-1, 504, 0x03E8},  {70000, 504, 0x03E8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with channel " << c.channel);
        SetUp();
        if (c.channel >= 0)
            eeprom.channels[c.channel] = MakeChannel(145.0);
        eeprom.settings.startupChannel = c.value;
        eeprom.EncodeImage();
        EXPECT_EQ(u16be(image, mm::kStartupChannel), c.stored);
        // The replacement goes to the image alone; the model keeps the value it was given.
        EXPECT_EQ(eeprom.settings.startupChannel, c.value);
    }
}

TEST_F(SettingsCodec, StartupChannelOfTheVfoFollowsItsFlag) {
    eeprom.settings.startupChannel = 1000;
    eeprom.channels[kVfo] = MakeChannel(145.0);
    eeprom.channels[kVfo].invalid = 1; // only the model can say so; 1000 is written anyway
    eeprom.EncodeImage();
    EXPECT_EQ(u16be(image, mm::kStartupChannel), 0x03E8);
}

TEST_F(SettingsCodec, PowerOnMessage) {
    // Unused places are padded with 0x34, the code for a space, and a character without a code,
    // such as the small b, gets the same. An empty text is written as zeros, not as spaces.
    const std::pair<std::string, Bytes> encodeCases[] = {
        {"AB", {0x1A, 0x1B, 0x34, 0x34, 0x34, 0x34, 0x34}},
        {"", {0, 0, 0, 0, 0, 0, 0}},
        {"Ab-<>Z9", {0x1A, 0x34, 0x38, 0x3C, 0x3D, 0x33, 0x19}},
    };
    for (const auto& [text, bytes] : encodeCases) {
        SCOPED_TRACE(text);
        Put(mm::kPowerOnMessage, Bytes(7, 0x77));
        eeprom.settings.setPowerOnMessage(text);
        eeprom.EncodeSettings();
        EXPECT_EQ(At(mm::kPowerOnMessage, 7), bytes);
        EXPECT_EQ(image[0x02D7], 0xFF);
    }
    // The padding comes back as spaces, so AB returns seven characters long. Reading stops at the
    // first byte that is no character: 0x3E leaves just A, and 0x00 or 0xFF in front gives an
    // empty text whatever follows.
    const std::pair<Bytes, std::string> decodeCases[] = {
        {{0x1A, 0x1B, 0x34, 0x34, 0x34, 0x34, 0x34}, "AB     "},
        {{0x00, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20}, ""},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
        {{0x1A, 0x3E, 0x1C, 0x1D, 0x1E, 0x1F, 0x20}, "A"},
        {{0x10, 0x37, 0x39, 0x3A, 0x3B, 0x35, 0x36}, "0+/\\=*#"},
    };
    for (const auto& [bytes, text] : decodeCases) {
        Put(mm::kPowerOnMessage, bytes);
        eeprom.DecodeSettings();
        EXPECT_EQ(std::string(eeprom.settings.powerOnMessageView()), text);
    }
}

TEST_F(SettingsCodec, AutoDialMemories) {
    auto padded = [](Bytes b) {
        b.resize(16, 0x34);
        return b;
    };
    const std::pair<std::string, Bytes> encodeCases[] = {
        {"12*#", padded({0x11, 0x12, 0x35, 0x36})},
        {"0123456789ABCDEF",
         {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}},
        {"+a", padded({0x37, 0x34})}, // the full radio code is written, unknown characters as spaces
        {"", Bytes(16, 0x00)},
    };
    for (int k : {0, 9}) {
        for (const auto& [text, bytes] : encodeCases) {
            SCOPED_TRACE(testing::Message() << "memory " << k << " " << text);
            eeprom.settings.setAutoDialMemory(k, text);
            eeprom.EncodeSettings();
            EXPECT_EQ(At(mm::kAutoDialMemories + 16 * k, 16), bytes);
        }
    }

    // Unlike in the power-on message, a space ends the text here. A memory with all 16 places
    // filled has no end mark and must still come back whole.
    const std::pair<Bytes, std::string> decodeCases[] = {
        {padded({0x11, 0x12, 0x35, 0x36}), "12*#"},
        {{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x33},
         "0123456789ABCDEZ"},
        {padded({0x11, 0x34, 0x12}), "1"},  // a space ends the text
        {padded({0x11, 0x38, 0x37}), "1-"}, // '+' is no DTMF character
        {padded({0x00, 0x11, 0x12}), ""},
        {Bytes(16, 0xFF), ""},
    };
    for (const auto& [bytes, text] : decodeCases) {
        Put(mm::kAutoDialMemories + 16 * 9, bytes);
        eeprom.DecodeSettings();
        EXPECT_EQ(std::string(eeprom.settings.autoDialMemory(9)), text);
    }
}

TEST_F(SettingsCodec, TwoToneBanks) {
    struct Case {
        Bytes stored;
        TwoToneBank decoded;
    };
    // A tone may be 0 to 109, and 255 is also accepted in the fourth place. One bad tone voids the
    // whole bank, type included, as with 110 or with 255 in the third place. An unknown type such
    // as 9 becomes 255 but leaves the tones alone.
    const Case cases[] = {
        {{0, 5, 6, 7, 255}, {0, {5, 6, 7, 255}}},
        {{1, 109, 109, 109, 109}, {1, {109, 109, 109, 109}}},
        {{0, 5, 6, 7, 110}, {255, {255, 255, 255, 255}}},
        {{0, 110, 6, 7, 8}, {255, {255, 255, 255, 255}}},
        {{1, 5, 6, 255, 8}, {255, {255, 255, 255, 255}}},
        {{9, 5, 6, 7, 8}, {255, {5, 6, 7, 8}}},
        {{255, 0, 0, 0, 0}, {255, {0, 0, 0, 0}}},
    };
    for (int k : {0, 15}) {
        const std::size_t slot = mm::kTwoToneBanks + 8 * k;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "bank " << k << " type " << int{c.stored[0]});
            Put(slot, c.stored);
            // A bank uses five of its eight bytes. These three marks must come through the encode
            // unchanged.
            Put(slot + 5, {0xA1, 0xA2, 0xA3});
            eeprom.DecodeSettings();
            EXPECT_EQ(eeprom.settings.twoToneBanks[k], c.decoded);
            eeprom.EncodeSettings();
            // The decoded form is what goes back, so a bank stored as 0, 5, 6, 7, 110 ends up as
            // five bytes of 255.
            Bytes expected{c.decoded.type,
                           c.decoded.tones[0],
                           c.decoded.tones[1],
                           c.decoded.tones[2],
                           c.decoded.tones[3],
                           0xA1,
                           0xA2,
                           0xA3};
            EXPECT_EQ(At(slot, 8), expected);
        }
    }
}

} // namespace
