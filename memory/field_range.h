#pragma once
// The values a whole-number field of the model may hold: the range its decoder takes unchanged,
// and for a few fields one more value that the decoder itself produces (255 for "none").
#include <cstdint>
#include <string>

struct FieldRange {
    std::int32_t min;
    std::int32_t max;
    std::int32_t extra = -1; // one more allowed value, or -1

    bool contains(long long v) const { return (v >= min && v <= max) || (extra >= 0 && v == extra); }
    // "0..38", or "0..15, 255".
    std::string text() const {
        std::string t = std::to_string(min) + ".." + std::to_string(max);
        return extra >= 0 ? t + ", " + std::to_string(extra) : t;
    }
};

// A whole-number field of a record type, by the name `dump` gives it.
template <typename Record> struct IntField {
    const char* name;
    FieldRange range;
    std::int32_t (*get)(const Record&);
    void (*set)(Record&, std::int32_t);
};
