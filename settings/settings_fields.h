#pragma once
// The whole-number settings, by the names `dump` prints and in its order, with the decoder's
// ranges. The texts, opaque370 and the two-tone banks are not among them.
#include "memory/field_range.h"
#include "memory/settings_block.h"

#include <array>
#include <string_view>

using SettingsIntField = IntField<SettingsBlock>;

extern const std::array<SettingsIntField, 48> kSettingsIntFields;

// The field of that name, or nullptr.
const SettingsIntField* FindSettingsField(std::string_view name);

inline constexpr int kMaxTwoToneIndex = 109;
inline constexpr std::uint8_t kNoTone = 255;
// The characters an auto-dial memory keeps when it is read back.
inline constexpr std::string_view kAutoDialCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ*#-";
