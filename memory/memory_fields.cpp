/*
 * Two tables describe the channel record and the settings block: each entry ties a name to a way
 * of printing the value and to the image bytes behind it. The JSON writers and SettingsLeaves walk
 * these tables, so the printed output and the comparison share one set of names, texts and order.
 * Moving an entry therefore changes the order in both. An address or offset given here must match
 * where the decoder reads the field, or the comparison attributes a change to the wrong bytes.
 */
#include "memory/memory_fields.h"

#include "memory/memory_map.h"

#include <charconv>
#include <cstdio>

// Escapes the quote and the backslash with a backslash, and control bytes as four hex digits.
// Bytes from 0x20 up are otherwise copied unchanged. The loop variable is unsigned so that a byte
// of 0x80 or more cannot turn negative and land in the control branch.
std::string JsonString(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string JsonNumber(double v) {
    // The shortest text that reads back as the same double: 146.52, never 146.52000000000001.
    char buf[40];
    // to_chars writes no terminating zero, so the string is cut at result.ptr. The shortest form
    // of a double needs at most 24 characters and fits the buffer.
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

namespace {

constexpr int kSpecialCount = 4; // CALL, P1, P2, PR

// Stored records follow the channel table index, special channels included, so no separate case is
// needed here as it is in mapBit.
std::size_t recordAddress(int k) {
    return mm::kChannelRecords + mm::kChannelRecordSize * static_cast<std::size_t>(k);
}

// The in-use or skip bit of channel k; the VFO has none.
void mapBit(std::size_t specialMap, std::size_t memoryMap, int k, const OwnedBitsFn& sink) {
    // The special channels use the low four bits of one byte, counted from CALL: P1 is one past
    // CALL and gets mask 0x02. The VFO matches neither branch, so sink is not called for it.
    if (k >= kCall && k < kCall + kSpecialCount)
        sink({specialMap, static_cast<std::uint8_t>(1u << (k - kCall))});
    else if (k >= kFirstMemoryChannel) {
        // Memory channels count from CH0, eight to a byte with the lowest bit first. CH12 gives
        // byte 12 / 8 = 1 and bit 12 % 8 = 4, mask 0x10.
        const int n = k - kFirstMemoryChannel;
        sink({memoryMap + static_cast<std::size_t>(n / 8), static_cast<std::uint8_t>(1u << (n % 8))});
    }
}

// Reports whole bytes, since the fields that use it share no byte with another field. The offset
// counts from the start of the channel's record.
void recordBytes(int k, std::size_t offset, std::size_t length, const OwnedBitsFn& sink) {
    for (std::size_t i = 0; i < length; ++i)
        sink({recordAddress(k) + offset + i, 0xFF});
}

// A record field decoded from `length` bytes at `offset` of the stored record.
#define TQ_RECORD_FIELD(field, offset, length, print)                                                        \
    ChannelField {                                                                                           \
#field, [](const ChannelRecord&                                                                      \
                       c) { return print(c.field); }, [](int k,                                              \
                                                         const OwnedBitsFn&                                  \
                                                             sink) { recordBytes(k, offset, length, sink); } \
    }

// Taking long long makes byte-sized values print as numbers and a flag as 0 or 1.
std::string integer(long long v) {
    return std::to_string(v);
}

// Entries stand in print order, not in record order: the name sits at offset 24 yet comes before
// the frequency at 0. The invalid and skip entries are written out by hand because their bits live
// in the maps, not in the record.
const ChannelField kChannelFields[] = {
    {"invalid", [](const ChannelRecord& c) { return integer(c.invalid); },
     [](int k, const OwnedBitsFn& sink) { mapBit(mm::kSpecialInUse, mm::kInUseMap, k, sink); }},
    {"name", [](const ChannelRecord& c) { return JsonString(c.nameView()); },
     [](int k, const OwnedBitsFn& sink) { recordBytes(k, 24, 7, sink); }},
    TQ_RECORD_FIELD(frequency, 0, 4, JsonNumber),
    TQ_RECORD_FIELD(power, 16, 1, integer),
    TQ_RECORD_FIELD(offset, 4, 4, JsonNumber),
    TQ_RECORD_FIELD(offsetShift, 8, 1, integer),
    TQ_RECORD_FIELD(step, 22, 1, integer),
    TQ_RECORD_FIELD(squelchType, 10, 1, integer),
    TQ_RECORD_FIELD(tone, 11, 1, integer),
    TQ_RECORD_FIELD(tsq, 12, 1, integer),
    TQ_RECORD_FIELD(dcs, 13, 1, integer),
    TQ_RECORD_FIELD(bclo, 14, 1, integer),
    TQ_RECORD_FIELD(toneCall, 9, 1, integer),
    TQ_RECORD_FIELD(bandwidth, 15, 1, integer),
    {"skip", [](const ChannelRecord& c) { return integer(c.skip); },
     [](int k, const OwnedBitsFn& sink) { mapBit(mm::kSpecialSkip, mm::kSkipMap, k, sink); }},
    TQ_RECORD_FIELD(reverse, 17, 1, integer),
    TQ_RECORD_FIELD(twoTone, 18, 1, integer),
    TQ_RECORD_FIELD(twoToneBank, 19, 1, integer),
    TQ_RECORD_FIELD(rxSystem, 20, 1, integer),
    TQ_RECORD_FIELD(txType, 21, 1, integer),
};
#undef TQ_RECORD_FIELD

// Selects how an entry expands into values. SettingsLeaves and SettingsJson each switch on it, so
// a new kind needs a case in both.
enum class Kind { Scalar, AutoDialMemories, Opaque370, TwoToneBanks };

// For a scalar, address and length cover the whole value. For the auto-dial memories they describe
// the first element, and later ones follow at multiples of length. List kinds have a null text,
// which must not be called.
struct SettingsField {
    const char* name;
    Kind kind;
    std::string (*text)(const SettingsBlock&); // Scalar only
    std::size_t address;
    std::size_t length;
};

#define TQ_NUMBER(field, address)                                                                            \
    SettingsField {                                                                                          \
#field, Kind::Scalar, [](const SettingsBlock& s) { return integer(s.field); }, address, 1            \
    }

// TQ_NUMBER entries cover one byte; wider values and text are spelled out. The start-up channel
// has length 2: with 1, a change in its second byte would be listed as a setting and again as a
// raw byte.
const SettingsField kSettingsFields[] = {
    TQ_NUMBER(autoDialSelect, mm::kAutoDialSelect),
    TQ_NUMBER(dtmfTxSpeed, mm::kDtmfTxSpeed),
    TQ_NUMBER(dtmfPauseTime, mm::kDtmfPauseTime),
    TQ_NUMBER(dtmfMonitor, mm::kDtmfMonitor),
    {"autoDialMemories", Kind::AutoDialMemories, nullptr, mm::kAutoDialMemories, mm::kAutoDialMemorySize},
    TQ_NUMBER(opaque080, mm::kOpaque080),
    TQ_NUMBER(opaque082, mm::kOpaque082),
    TQ_NUMBER(opaque083, mm::kOpaque083),
    TQ_NUMBER(opaque084, mm::kOpaque084),
    TQ_NUMBER(vfoUpperLimit, mm::kVfoUpperLimit),
    TQ_NUMBER(vfoLowerLimit, mm::kVfoLowerLimit),
    TQ_NUMBER(vfoStep, mm::kVfoStep),
    TQ_NUMBER(toneDefault, mm::kToneDefault),
    TQ_NUMBER(ctcssDefault, mm::kCtcssDefault),
    TQ_NUMBER(dcsDefault, mm::kDcsDefault),
    TQ_NUMBER(memoryDisplay, mm::kMemoryDisplay),
    TQ_NUMBER(beep, mm::kBeep),
    TQ_NUMBER(lamp, mm::kLamp),
    TQ_NUMBER(autoBacklight, mm::kAutoBacklight),
    TQ_NUMBER(totTimer, mm::kTotTimer),
    TQ_NUMBER(totPenalty, mm::kTotPenalty),
    TQ_NUMBER(autoPowerOff, mm::kAutoPowerOff),
    TQ_NUMBER(powerOnMessageMode, mm::kPowerOnMessageMode),
    {"powerOnMessage", Kind::Scalar,
     [](const SettingsBlock& s) { return JsonString(s.powerOnMessageView()); }, mm::kPowerOnMessage,
     mm::kPowerOnMessageSize},
    TQ_NUMBER(sMeterSquelch, mm::kSMeterSquelch),
    TQ_NUMBER(squelchHangTime, mm::kSquelchHangTime),
    TQ_NUMBER(beatShift, mm::kBeatShift),
    TQ_NUMBER(tuningControl, mm::kTuningControl),
    TQ_NUMBER(scanType, mm::kScanType),
    TQ_NUMBER(scanStopTimeTimer, mm::kScanStopTimeTimer),
    TQ_NUMBER(scanStopTimeBusy, mm::kScanStopTimeBusy),
    TQ_NUMBER(ctcScanSpeed, mm::kCtcScanSpeed),
    TQ_NUMBER(dcsScanSpeed, mm::kDcsScanSpeed),
    TQ_NUMBER(priorityScan, mm::kPriorityScan),
    TQ_NUMBER(saveScanType, mm::kSaveScanType),
    TQ_NUMBER(groupScanStep, mm::kGroupScanStep),
    TQ_NUMBER(startupMode, mm::kStartupMode),
    TQ_NUMBER(startupChannelDisplay, mm::kStartupChannelDisplay),
    TQ_NUMBER(modeLockOff, mm::kModeLockOff),
    {"startupChannel", Kind::Scalar, [](const SettingsBlock& s) { return integer(s.startupChannel); },
     mm::kStartupChannel, 2},
    TQ_NUMBER(keyLock, mm::kKeyLock),
    TQ_NUMBER(squelchLevel, mm::kSquelchLevel),
    TQ_NUMBER(sMeterSquelchLevel, mm::kSMeterSquelchLevel),
    TQ_NUMBER(opaque031, mm::kOpaque031),
    TQ_NUMBER(allReset, mm::kAllReset),
    TQ_NUMBER(systemReset, mm::kSystemReset),
    TQ_NUMBER(opaque363, mm::kOpaque363),
    TQ_NUMBER(opaque368, mm::kOpaque368),
    TQ_NUMBER(callChannelOn, mm::kCallChannelOn),
    {"opaque370", Kind::Opaque370, nullptr, mm::kOpaque370, 1},
    {"twoToneBanks", Kind::TwoToneBanks, nullptr, mm::kTwoToneBanks, 1},
    TQ_NUMBER(opaque040, mm::kOpaque040),
};
#undef TQ_NUMBER

std::string indexed(const char* name, std::size_t i) {
    return std::string(name) + '[' + std::to_string(i) + ']';
}

// Writes "key": value pairs separated by commas.
class JsonObject {
  public:
    // The braces are tied to the object's lifetime: the opening one is written here and the
    // closing one by the destructor. The target string is held by reference and must outlive the
    // object.
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    ~JsonObject() { out_ += '}'; }
    // The value is inserted as it stands, so it must already be JSON: text goes through JsonString
    // first. The key is not escaped either.
    void raw(const char* key, const std::string& value) {
        if (!first_)
            out_ += ", ";
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\": ";
        out_ += value;
    }

  private:
    std::string& out_;
    bool first_ = true;
};

// Type comes first, then the four tones, the same order in which SettingsLeaves lists a bank.
std::string bankJson(const TwoToneBank& b) {
    std::string out = "{\"type\": " + integer(b.type) + ", \"tones\": [";
    for (int t = 0; t < 4; ++t)
        out += (t ? ", " : "") + integer(b.tones[t]);
    return out + "]}";
}

} // namespace

std::span<const ChannelField> ChannelFields() {
    return kChannelFields;
}

// Flattens the lists so that each element has its own path and byte range. This lets a comparison
// name one changed tone and mark just its byte.
std::vector<SettingsLeaf> SettingsLeaves(const SettingsBlock& s) {
    std::vector<SettingsLeaf> leaves;
    // A size estimate that saves reallocations; the list can still grow past it.
    leaves.reserve(160);
    for (const SettingsField& f : kSettingsFields) {
        switch (f.kind) {
        case Kind::Scalar:
            leaves.push_back({f.name, f.text(s), f.address, f.length});
            break;
        case Kind::AutoDialMemories:
            for (int k = 0; k < kAutoDialCount; ++k)
                leaves.push_back({indexed(f.name, k), JsonString(s.autoDialMemory(k)),
                                  f.address + f.length * k, f.length});
            break;
        case Kind::Opaque370:
            for (std::size_t i = 0; i < s.opaque370.size(); ++i)
                leaves.push_back({indexed(f.name, i), integer(s.opaque370[i]), f.address + i, 1});
            break;
        case Kind::TwoToneBanks:
            for (int k = 0; k < kTwoToneBankCount; ++k) {
                const std::string bank = indexed(f.name, k);
                // A bank stores its type in the first byte and its tones in the next four. For
                // twoToneBanks[4].tones[2] the address is four bank sizes past the start, plus 1 +
                // 2 = 3.
                const std::size_t a = mm::kTwoToneBanks + mm::kTwoToneBankSize * k;
                const TwoToneBank& b = s.twoToneBanks[k];
                leaves.push_back({bank + ".type", integer(b.type), a, 1});
                for (int t = 0; t < 4; ++t)
                    leaves.push_back({bank + ".tones[" + std::to_string(t) + ']', integer(b.tones[t]),
                                      a + 1 + static_cast<std::size_t>(t), 1});
            }
            break;
        }
    }
    return leaves;
}

std::string SettingsJson(const SettingsBlock& s) {
    std::string out;
    {
        // The inner scope ends the object before the return, so the closing brace is in the string
        // by the time it is handed back.
        JsonObject o(out);
        for (const SettingsField& f : kSettingsFields) {
            std::string list = "[";
            switch (f.kind) {
            case Kind::Scalar:
                o.raw(f.name, f.text(s));
                // Continues the field loop, not just the switch, so a scalar skips the closing
                // bracket and the second write below, which are for lists.
                continue;
            case Kind::AutoDialMemories:
                for (int k = 0; k < kAutoDialCount; ++k)
                    list += (k ? ", " : "") + JsonString(s.autoDialMemory(k));
                break;
            case Kind::Opaque370:
                for (std::size_t i = 0; i < s.opaque370.size(); ++i)
                    list += (i ? ", " : "") + integer(s.opaque370[i]);
                break;
            case Kind::TwoToneBanks:
                for (int k = 0; k < kTwoToneBankCount; ++k)
                    list += (k ? ", " : "") + bankJson(s.twoToneBanks[k]);
                break;
            }
            o.raw(f.name, list + "]");
        }
    }
    return out;
}

// The index is a bare number and the label a quoted string; the record fields follow in table
// order. k must be a valid channel index, 0..504.
std::string ChannelJson(const CEeprom& e, int k) {
    const ChannelRecord& c = e.channels[k];
    std::string out;
    {
        // Scoped as in SettingsJson, so that the brace is closed before the return.
        JsonObject o(out);
        o.raw("index", integer(k));
        o.raw("label", JsonString(ChannelLabel(k)));
        for (const ChannelField& f : kChannelFields)
            o.raw(f.name, f.text(c));
    }
    return out;
}
