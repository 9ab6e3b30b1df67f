/*
 * Lists the whole-number channel fields in one table, so that code can find a field by its name
 * and then read, set or range-check it without knowing the member.
 */
#include "memory/channel_field_ranges.h"

// Builds one table entry: the member's name as text, its range, a getter and a setter. The setter
// casts to the member's own type without checking, so 256 put into a one-byte field would become
// 0; test the range first.
#define TQ_CHANNEL_FIELD(field, ...)                                                                         \
    ChannelIntField {                                                                                        \
#field, FieldRange{__VA_ARGS__}, [](const ChannelRecord& r) { return std::int32_t(r.field); },     \
            [](ChannelRecord& r, std::int32_t v) { r.field = static_cast<decltype(r.field)>(v); }         \
    }

// The decoder's ranges (channel_codec.cpp); invalid and skip are bits of the maps.
const std::array<ChannelIntField, 17> kChannelIntFields{
    TQ_CHANNEL_FIELD(invalid, 0, 1),
    TQ_CHANNEL_FIELD(power, 0, 1),
    TQ_CHANNEL_FIELD(offsetShift, 0, 2),
    TQ_CHANNEL_FIELD(step, 0, 7),
    TQ_CHANNEL_FIELD(squelchType, 0, 3),
    TQ_CHANNEL_FIELD(tone, 0, 38),
    TQ_CHANNEL_FIELD(tsq, 0, 38),
    TQ_CHANNEL_FIELD(dcs, 0, 103),
    TQ_CHANNEL_FIELD(bclo, 0, 1),
    TQ_CHANNEL_FIELD(toneCall, 0, 3),
    TQ_CHANNEL_FIELD(bandwidth, 0, 1),
    TQ_CHANNEL_FIELD(skip, 0, 1),
    TQ_CHANNEL_FIELD(reverse, 0, 1),
    TQ_CHANNEL_FIELD(twoTone, 0, 1),
    TQ_CHANNEL_FIELD(twoToneBank, 0, 15, 255),
    TQ_CHANNEL_FIELD(rxSystem, 0, 1),
    TQ_CHANNEL_FIELD(txType, 0, 2),
};

// The match is exact, letter case included. The pointer refers to the static table, so it stays
// valid and must not be freed.
const ChannelIntField* FindChannelField(std::string_view name) {
    for (const ChannelIntField& f : kChannelIntFields)
        if (name == f.name)
            return &f;
    return nullptr;
}
