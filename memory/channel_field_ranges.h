#pragma once
// The whole-number fields of a channel record, by the names `dump` prints, with their ranges.
// Name, frequency and offset are not among them.
#include "memory/channel.h"
#include "memory/field_range.h"

#include <array>
#include <string_view>

using ChannelIntField = IntField<ChannelRecord>;

extern const std::array<ChannelIntField, 17> kChannelIntFields;

// The field of that name, or nullptr.
const ChannelIntField* FindChannelField(std::string_view name);

// A frequency in use lies within 136..173.995 MHz (0.0 marks an empty record); an offset within
// 0..99 MHz, above which the decoder replaces it by 0.6 MHz.
inline constexpr double kDecodedLowestMHz = 136.0;
inline constexpr double kDecodedHighestMHz = 173.995;
inline constexpr double kDecodedHighestOffsetMHz = 99.0;
