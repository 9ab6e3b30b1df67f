#pragma once
// The hexadecimal digits of the text files the program reads (data files, firmware files): one
// rule for what a digit is and what it is worth. What a character that is no digit means is the
// reader's own policy, so these say so rather than choose.
#include <cstdint>

// 0..15 for '0'..'9', 'A'..'F' and 'a'..'f' (either case, the same value); -1 for any other
// character.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

constexpr bool IsHexDigit(char c) {
    return HexDigitValue(c) >= 0;
}

// The byte two digits spell, the high one first; -1 when either is no digit.
constexpr int HexByteValue(char high, char low) {
    const int h = HexDigitValue(high), l = HexDigitValue(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}
