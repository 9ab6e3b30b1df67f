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

// Written upper case, from the low four bits only; every byte reads back as itself.
TEST(HexDigits, WrittenDigitsReadBack) {
    EXPECT_EQ(HexDigitChar(0), '0');
    EXPECT_EQ(HexDigitChar(9), '9');
    EXPECT_EQ(HexDigitChar(10), 'A');
    EXPECT_EQ(HexDigitChar(15), 'F');
    EXPECT_EQ(HexDigitChar(0x1A3), '3');
    EXPECT_EQ(HexByteText(0x0A), "0A");
    EXPECT_EQ(HexByteText(0xF0), "F0");
    for (int b = 0; b < 256; ++b) {
        const std::string text = HexByteText(static_cast<std::uint8_t>(b));
        EXPECT_EQ(HexByteValue(text[0], text[1]), b);
    }
}

// Only ASCII letters change case: the characters beside 'a'..'z' and 'A'..'Z' and bytes of UTF-8
// stay as they are, whatever the locale.
TEST(AsciiText, CaseOfLettersOnly) {
    const struct {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"", "", ""},
        {"abc XYZ", "ABC XYZ", "abc xyz"},
        {"@[`{", "@[`{", "@[`{"},
        {"Tone->Tone", "TONE->TONE", "tone->tone"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, // "été"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Upper(c.text), c.upper) << c.text;
        EXPECT_EQ(Lower(c.text), c.lower) << c.text;
    }
}

TEST(AsciiText, TrimTakesOnlyTheCharactersGiven) {
    const struct {
        std::string_view text;
        std::string_view strip;
        std::string_view trimmed;
        std::string_view trimmedEnd;
    } cases[] = {
        {"", kBlanks, "", ""},
        {" \t ", kBlanks, "", ""},
        {" \tTone\t ", kBlanks, "Tone", " \tTone"},
        {"a b", kBlanks, "a b", "a b"},
        {"\r\nkey \r\n", kBlanks, "\r\nkey \r\n", "\r\nkey \r\n"},
        {"\r\n\v\fkey = 1 \r\n", kWhiteSpace, "key = 1", "\r\n\v\fkey = 1"},
        {"  CH 1   ", " ", "CH 1", "  CH 1"},
        {"\tCH1 ", " ", "\tCH1", "\tCH1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text, c.strip), c.trimmed) << c.text;
        EXPECT_EQ(TrimEnd(c.text, c.strip), c.trimmedEnd) << c.text;
    }
    // By default a field or a search loses blanks and tabs at both ends, a name its padding.
    EXPECT_EQ(Trim(" \t146.52\t "), "146.52");
    EXPECT_EQ(TrimEnd("ABC    "), "ABC");
    EXPECT_EQ(TrimEnd("ABC\t"), "ABC\t");
}
