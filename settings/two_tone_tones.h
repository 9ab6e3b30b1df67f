#pragma once
// The tone lists of the two-tone banks. A bank stores each tone as its index in the master list,
// the GET99 and MQC tones together in ascending order; the dialog offers a bank only the tones
// of its own type.
#include <array>
#include <span>
#include <string_view>

inline constexpr int kTwoToneToneCount = 110;               // master list entries that are tones
inline constexpr int kTwoToneEmptyTone = kTwoToneToneCount; // the empty entry after them

// 110 tones in hertz with one decimal, then the empty entry.
extern const std::array<std::string_view, kTwoToneToneCount + 1> kTwoToneMasterList;
extern const std::array<std::string_view, 32> kGet99Tones;
extern const std::array<std::string_view, 80> kMqcTones;

// The tones a bank of `type` offers (0 GET99, 1 MQC); none for any other type.
std::span<const std::string_view> TonesOfType(int type);
// Tone columns a bank of `type` uses: 4 for GET99, 3 for MQC, 0 otherwise.
int ToneColumnsOfType(int type);

// Index of `text` in the master list by exact text; the empty text, and any text that is no
// tone, give the empty entry.
int TwoToneIndex(std::string_view text);
// The master list text of a stored index; empty for an index that names no tone.
std::string_view TwoToneText(int index);
