/*
 * Translates between characters and radio codes in both directions, with arithmetic for the runs
 * of digits and capitals and a shared table for the symbols. Lower-case letters have no code, so
 * typed text needs UpperAndKeep before it is encoded.
 */
#include "memory/radio_charset.h"

#include "memory/value_tables.h"

namespace {
// The position is the code minus 0x34, so reordering the entries would change what stored texts
// mean.
constexpr char kSymbols[] = {' ', '*', '#', '+', '-', '/', '\\', '=', '<', '>'}; // 0x34..0x3D
}

std::optional<char> RadioCodeToChar(std::uint8_t code) {
    if (code >= 0x10 && code <= 0x19)
        return static_cast<char>('0' + (code - 0x10));
    if (code >= 0x1A && code <= 0x33)
        return static_cast<char>('A' + (code - 0x1A));
    if (code >= 0x34 && code <= 0x3D)
        return kSymbols[code - 0x34];
    return std::nullopt;
}

std::optional<std::uint8_t> CharToRadioCode(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(0x10 + (c - '0'));
    if (c >= 'A' && c <= 'Z')
        return static_cast<std::uint8_t>(0x1A + (c - 'A'));
    for (std::uint8_t i = 0; i < sizeof kSymbols; ++i)
        if (kSymbols[i] == c)
            return static_cast<std::uint8_t>(0x34 + i);
    return std::nullopt;
}

std::string UpperAndKeep(std::string_view text, std::string_view allowed) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        // NUL is dropped even if allowed holds it, since it would end a stored text early.
        if (c != '\0' && allowed.find(c) != std::string_view::npos)
            kept += c;
    }
    return kept;
}
