#pragma once
// The radio's one-byte character code (0x10..0x3D) used by names, the power-on message and
// the auto-dial memories.
#include <cstdint>
#include <optional>

inline constexpr std::uint8_t kRadioSpace = 0x34;

// The character of a radio code, or nothing when the byte is not a code of the table.
std::optional<char> RadioCodeToChar(std::uint8_t code);
// The radio code of a character, or nothing when the radio cannot show it.
std::optional<std::uint8_t> CharToRadioCode(char c);
