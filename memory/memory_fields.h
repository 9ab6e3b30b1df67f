#pragma once
// The decoded fields by name, in the order `tq7440-cli dump` prints them, with each value as dump
// prints it (a name as a JSON string, a frequency in its shortest exact form) and the image bits
// each field is read from. dump and the comparison of two memories both work from these tables.
#include "memory/eeprom.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A JSON string literal, quotes included.
std::string JsonString(std::string_view s);
// A JSON number as dump prints a double: the shortest text that reads back exactly.
std::string JsonNumber(double v);

// The bits of one image byte that a field is decoded from.
struct OwnedBits {
    std::size_t address;
    std::uint8_t mask;
};
using OwnedBitsFn = std::function<void(OwnedBits)>;

// One channel record field: `channels[k].name` and the like.
struct ChannelField {
    const char* name;
    std::string (*text)(const ChannelRecord&);
    // Calls `sink` for every byte of channel k that the field is decoded from.
    void (*bytes)(int k, const OwnedBitsFn& sink);
};
// invalid, name, frequency, ... txType.
std::span<const ChannelField> ChannelFields();

// One settings value. A list field has `count` values, printed as `name[i]`; twoToneBanks is a
// list of banks, each with its `type` and its four `tones`.
struct SettingsLeaf {
    std::string path;    // "beep", "autoDialMemories[3]", "twoToneBanks[4].tones[2]"
    std::string text;    // as dump prints it
    std::size_t address; // the bytes it is decoded from
    std::size_t length;
};
// Every settings value, in dump order.
std::vector<SettingsLeaf> SettingsLeaves(const SettingsBlock& s);

// The settings block as one JSON object, exactly as dump prints it.
std::string SettingsJson(const SettingsBlock& s);
// Channel k as one JSON object, exactly as dump prints it (index and label first).
std::string ChannelJson(const CEeprom& e, int k);
