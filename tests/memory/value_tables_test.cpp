/*
 * Pins the radio's fixed lookup tables by size and chosen entries, then checks its character code
 * exhaustively. The second test models the code independently and compares every byte value with
 * it in both directions. The characters gathered in that pass become the reference for the second
 * loop, so the byte loop has to run first.
 */
#include "memory/radio_charset.h"
#include "memory/value_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ValueTables, EntriesUsersDependOn) {
    EXPECT_STREQ(kStepTable[6].text, "30kHz"); // there is no 25 kHz step
    EXPECT_EQ(kStepTable[6].kHz, 30);
    EXPECT_STREQ(kStepTable[kDefaultStep].text, "12.5kHz");
    EXPECT_STREQ(kCtcssTones[kDefaultTone], "88.5");

    ASSERT_EQ(kCtcssTones.size(), 39u);
    EXPECT_STREQ(kCtcssTones[38], "250.3");
    const std::set<std::string> tones(kCtcssTones.begin(), kCtcssTones.end());
    // The lookup compares text, not numbers: whole-hertz tones are stored without a decimal, so
    // "67" is found while "67.0" below is not.
    for (const char* whole : {"67", "77", "100", "123"})
        EXPECT_EQ(tones.count(whole), 1u) << whole;
    for (const char* absent : {"159.8", "165.5", "171.3", "177.3", "183.5", "189.9", "196.6", "199.5",
                               "206.5", "229.1", "254.1", "67.0", "100.0"})
        EXPECT_EQ(tones.count(absent), 0u) << absent;

    ASSERT_EQ(kDcsCodes.size(), 104u);
    EXPECT_STREQ(kDcsCodes[0], "023");
    EXPECT_STREQ(kDcsCodes[103], "754");
    // A set drops duplicates, so a size of 104 proves that no code is listed twice.
    EXPECT_EQ(std::set<std::string>(kDcsCodes.begin(), kDcsCodes.end()).size(), 104u);

    EXPECT_STREQ(kShiftTexts[1], " - ");
    EXPECT_STREQ(kShiftTexts[2], " + ");
    EXPECT_STREQ(kSquelchTypeTexts[1], "TONE");
    EXPECT_STREQ(kTxTypeTexts[2], "Super Group");
}

TEST(RadioCharacterCode, EveryByteAndCharacter) {
    auto expected = [](int code) -> std::optional<char> {
        if (code >= 0x10 && code <= 0x19)
            return static_cast<char>('0' + code - 0x10);
        if (code >= 0x1A && code <= 0x33)
            return static_cast<char>('A' + code - 0x1A);
        // Ten characters for the ten codes 0x34 to 0x3D; 0x37, for example, gives index 3, the
        // plus sign.
        const char tail[] = " *#+-/\\=<>";
        if (code >= 0x34 && code <= 0x3D)
            return tail[code - 0x34];
        return std::nullopt;
    };
    std::set<char> radioCharacters;
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(RadioCodeToChar(static_cast<std::uint8_t>(code)), expected(code)) << code;
        if (auto c = expected(code)) {
            EXPECT_EQ(CharToRadioCode(*c), code) << *c;
            radioCharacters.insert(*c);
        }
    }
    // An int counter reaches all 256 char values, including the negative ones where char is
    // signed.
    for (int c = -128; c < 128; ++c) {
        const char ch = static_cast<char>(c);
        EXPECT_EQ(CharToRadioCode(ch).has_value(), radioCharacters.count(ch) == 1) << c;
        EXPECT_EQ(isNameCharacter(ch), radioCharacters.count(ch) == 1) << c; // the same 46 characters
    }
    EXPECT_EQ(radioCharacters.size(), 46u);
}

} // namespace
