#pragma once
// The plain ASCII text rules that readers and writers in every folder share: letter case, trimming
// and hexadecimal digits. Only the ASCII letters change case, whatever the locale, so that a file,
// a reply or a search reads the same on every machine.
#include <cstdint>
#include <string>
#include <string_view>

// What a CSV field or a search text may be padded with, and all that isspace() takes in the "C"
// locale (an INI file's lines, with their line ends).
inline constexpr std::string_view kBlanks = " \t";
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr char UpperChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char LowerChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = UpperChar(c);
    return out;
}
inline std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = LowerChar(c);
    return out;
}

// `text` without the characters of `strip` at either end.
constexpr std::string_view Trim(std::string_view text, std::string_view strip = kBlanks) {
    const std::size_t first = text.find_first_not_of(strip);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(strip) - first + 1);
}
// `text` without the characters of `strip` at its end (a stored name's blank padding).
constexpr std::string_view TrimEnd(std::string_view text, std::string_view strip = " ") {
    const std::size_t last = text.find_last_not_of(strip);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The hexadecimal digits of the text files the program reads and writes (data files, firmware
// files) and of the radio's frames: one rule for what a digit is and what it is worth. What a
// character that is no digit means is the reader's own policy, so these say so rather than choose.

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

// The upper-case digit of the low four bits of `value`: what every file and frame writes.
constexpr char HexDigitChar(unsigned value) {
    return "0123456789ABCDEF"[value & 0xF];
}

// Two upper-case digits, the high one first ("0A").
inline std::string HexByteText(std::uint8_t b) {
    return {HexDigitChar(b >> 4u), HexDigitChar(b)};
}
