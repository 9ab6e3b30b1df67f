#include "memory/ascii_text.h"

#include <gtest/gtest.h>

// The readers' own tests cover the digits in either case and a letter past 'F'; these are the
// characters just outside each range, where a wrong bound would slip through.
TEST(HexDigits, DigitsAndTheCharactersBesideThem) {
    const struct {
        char c;
        int value;
    } cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15},  {'/', -1},   {':', -1},
                 {'@', -1}, {'G', -1}, {'`', -1}, {'g', -1}, {' ', -1}, {'\0', -1}, {'\xB0', -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(HexDigitValue(c.c), c.value) << static_cast<int>(c.c);
        EXPECT_EQ(IsHexDigit(c.c), c.value >= 0) << static_cast<int>(c.c);
    }
}

TEST(HexDigits, ByteOfTwoDigits) {
    EXPECT_EQ(HexByteValue('1', 'a'), 0x1A);
    EXPECT_EQ(HexByteValue('f', 'F'), 0xFF);
    EXPECT_EQ(HexByteValue('0', '0'), 0);
    EXPECT_EQ(HexByteValue('G', '0'), -1);
    EXPECT_EQ(HexByteValue('0', 'g'), -1);
}
