/*
 * Turns the channel table and settings into JSON text and back. Writing builds the text by hand
 * through JsonObject; reading parses it with nlohmann::json and walks it key by key. Values are
 * checked on the way, and the first bad one throws a LoadError that names its place in the
 * document. Loading fills working copies, which replace the model's data only after the whole
 * document has passed. Keys left out of the text keep the values the model already had.
 */
#include "shell/model_json.h"

#include "memory/channel_field_ranges.h"
#include "memory/radio_charset.h"
#include "memory/value_tables.h"
#include "settings/settings_fields.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <set>

namespace {

using nlohmann::json;

// Thrown with the line to report; caught at the one entry point.
struct LoadError {
    // Path and complaint in one text, such as "channels[3].index: 7 is given twice"; LoadModelJson
    // returns it unchanged.
    std::string message;
};

// Does not return, so the code after a failed check can rely on the value being good.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw LoadError{path + ": " + what};
}

// The value in its JSON form: a string keeps its quotes, so "5" and 5 look different in a message.
std::string Shown(const json& v) {
    return v.dump();
}

const char* TypeName(const json& v) {
    return v.is_string()    ? "a string"
           : v.is_array()   ? "an array"
           : v.is_object()  ? "an object"
           : v.is_boolean() ? "a boolean"
           : v.is_null()    ? "null"
                            : "a number";
}

const json& Expect(const json& v, const std::string& path, json::value_t type, const char* what) {
    // The parser stores a non-negative integer such as 5 as number_unsigned, so comparing type()
    // with number_integer would refuse it; is_number_integer() accepts both kinds.
    const bool ok = type == json::value_t::number_integer ? v.is_number_integer() : v.type() == type;
    if (!ok)
        Fail(path, Shown(v) + " is " + TypeName(v) + ", not " + what);
    return v;
}

// Checks the range before narrowing to 32 bits, so an oversized number is compared at its wide
// value and not after wrapping.
std::int32_t Integer(const json& v, const std::string& path, const FieldRange& range) {
    // The parser keeps 5.0, and integers too large for 64 bits, as floating point, so both are
    // refused here.
    if (!v.is_number_integer())
        Fail(path, Shown(v) + " is not a whole number");
    // The unsigned test comes first because reading a stored value above the long long maximum as
    // long long could make it look negative.
    const bool negative = v.is_number_integer() && !v.is_number_unsigned() && v.get<long long>() < 0;
    // Non-negative values are capped at 2^40 before the cast. 2^63, for example, becomes
    // 1099511627776 instead of wrapping below zero, and is still too large for the 32-bit result.
    const long long n =
        negative
            ? v.get<long long>()
            : static_cast<long long>(std::min<unsigned long long>(v.get<unsigned long long>(), 1ull << 40));
    if (!range.contains(n))
        Fail(path, Shown(v) + " is not in " + range.text());
    return static_cast<std::int32_t>(n);
}

// Accepts whole numbers too, so 145 and 145.0 read the same. The callers check the range.
double Real(const json& v, const std::string& path) {
    if (!v.is_number())
        Fail(path, Shown(v) + " is not a number");
    return v.get<double>();
}

// A text of at most `length` characters from `allowed`.
std::string Text(const json& v, const std::string& path, std::size_t length, std::string_view allowed,
                 const char* allowedName) {
    Expect(v, path, json::value_t::string, "a string");
    const std::string s = v.get<std::string>();
    // The length counts bytes of UTF-8, not letters, so a non-ASCII letter takes more than one
    // place.
    if (s.size() > length)
        Fail(path, Shown(v) + " is longer than " + std::to_string(length) + " characters");
    for (char c : s)
        if (c == '\0' || allowed.find(c) == std::string_view::npos)
            Fail(path, Shown(v) + " holds characters outside " + allowedName);
    return s;
}

// Overwrites only the fields whose keys are present. A failure halfway leaves `channels` partly
// changed, so the caller must pass a copy it can drop.
void LoadChannel(const json& doc, const std::string& path, ChannelTable& channels, std::set<int>& seen) {
    Expect(doc, path, json::value_t::object, "an object");
    if (!doc.contains("index"))
        Fail(path, "no \"index\"");
    // Read ahead of the loop, since the other keys need to know their record. The range also keeps
    // channels[index] inside the table.
    const int index = Integer(doc["index"], path + ".index", FieldRange{0, kChannelCount - 1});
    // insert() reports false for an index already in the set; without this check a later entry
    // would silently overwrite an earlier one.
    if (!seen.insert(index).second)
        Fail(path + ".index", std::to_string(index) + " is given twice");
    ChannelRecord& c = channels[index];
    for (const auto& [key, value] : doc.items()) {
        const std::string at = path + "." + key;
        if (key == "index") {
            // Already used above; without this branch it would go on to the field lookup below.
            continue;
        } else if (key == "label") {
            // The label follows from the index and is compared, not stored. This catches an entry
            // whose index was edited while its label stayed behind.
            Expect(value, at, json::value_t::string, "a string");
            if (value.get<std::string>() != ChannelLabel(index))
                Fail(at, Shown(value) + " is not the label of index " + std::to_string(index) + " (\"" +
                             ChannelLabel(index) + "\")");
        } else if (key == "name") {
            c.setName(Text(value, at, kNameLength, kNameCharacterSet, "the name character set"));
        } else if (key == "frequency") {
            const double f = Real(value, at);
            // Zero passes although it lies below the band; any other value must be within both
            // limits.
            if (f != 0.0 && !(f >= kDecodedLowestMHz && f <= kDecodedHighestMHz))
                Fail(at, Shown(value) + " is not in 136..173.995 or 0");
            c.frequency = f;
        } else if (key == "offset") {
            const double f = Real(value, at);
            // Zero is allowed and a negative offset is not: -0.6 fails the first comparison.
            if (!(f >= 0.0 && f <= kDecodedHighestOffsetMHz))
                Fail(at, Shown(value) + " is not in 0..99");
            c.offset = f;
        } else if (const ChannelIntField* field = FindChannelField(key)) {
            // The remaining integer fields come from a table that supplies range and setter. A
            // field added there loads without a change here, but appendChannel names its keys one
            // by one.
            field->set(c, Integer(value, at, field->range));
        } else {
            Fail(at, "unknown key");
        }
    }
}

// Changes the bank in place. If a key is missing, its old value stays and takes part in the final
// check on tones and type together.
void LoadBank(const json& doc, const std::string& path, TwoToneBank& bank) {
    Expect(doc, path, json::value_t::object, "an object");
    for (const auto& [key, value] : doc.items()) {
        const std::string at = path + "." + key;
        if (key == "type") {
            // Besides 0 and 1 the range admits kTwoToneNon, the type that a bank without tones
            // must have.
            const std::int32_t type = Integer(value, at, FieldRange{0, 1, kTwoToneNon});
            bank.type = static_cast<std::uint8_t>(type);
        } else if (key == "tones") {
            Expect(value, at, json::value_t::array, "an array");
            // The count is checked before the loop because indexing a const JSON array past its
            // end is undefined.
            if (value.size() != 4)
                Fail(at, "has " + std::to_string(value.size()) + " entries, not 4");
            for (std::size_t t = 0; t < 4; ++t) {
                // Tone D may be absent (255); a bank that the decoder found invalid has 255 in all.
                const FieldRange range{0, kMaxTwoToneIndex, kNoTone};
                bank.tones[t] =
                    static_cast<std::uint8_t>(Integer(value[t], at + "[" + std::to_string(t) + "]", range));
            }
        } else {
            Fail(at, "unknown key");
        }
    }
    // This must wait until the loop is done: the parser's objects iterate in key order, so "tones"
    // is read before "type", and a check inside the loop would see the old type.
    const bool allNone =
        std::all_of(bank.tones.begin(), bank.tones.end(), [](auto t) { return t == kNoTone; });
    // Only the first three tones are tested, as the fourth may be absent in any bank. [5, 255, 7,
    // 255] fails at tones[1], while four times 255 passes with type NON and fails at tones[0] with
    // any other type.
    for (std::size_t t = 0; t < 3; ++t)
        if (bank.tones[t] == kNoTone && !(allNone && bank.type == kTwoToneNon))
            Fail(path + ".tones[" + std::to_string(t) + "]",
                 "255 is not in 0.." + std::to_string(kMaxTwoToneIndex) +
                     " (only a NON bank may have 255 in all four tones)");
}

// Integer fields go through the lookup table; text and arrays have their own branches. An array
// must be given in full, as there is no way to set single entries.
void LoadSettings(const json& doc, SettingsBlock& s) {
    const std::string path = "settings";
    Expect(doc, path, json::value_t::object, "an object");
    for (const auto& [key, value] : doc.items()) {
        const std::string at = path + "." + key;
        if (const SettingsIntField* field = FindSettingsField(key)) {
            field->set(s, Integer(value, at, field->range));
        } else if (key == "powerOnMessage") {
            s.setPowerOnMessage(
                Text(value, at, kPowerOnMessageLength, kNameCharacterSet, "the name character set"));
        } else if (key == "autoDialMemories") {
            Expect(value, at, json::value_t::array, "an array");
            if (value.size() != kAutoDialCount)
                Fail(at, "has " + std::to_string(value.size()) + " entries, not 10");
            // The entry number becomes part of the path, so a bad third memory is reported as
            // settings.autoDialMemories[2].
            for (int k = 0; k < kAutoDialCount; ++k)
                s.setAutoDialMemory(k, Text(value[k], at + "[" + std::to_string(k) + "]", kAutoDialLength,
                                            kAutoDialCharacters, "0-9 A-Z * # -"));
        } else if (key == "opaque370") {
            Expect(value, at, json::value_t::array, "an array");
            if (value.size() != s.opaque370.size())
                Fail(at, "has " + std::to_string(value.size()) + " entries, not 6");
            // The range 0..255 makes the cast to a byte lossless.
            for (std::size_t i = 0; i < s.opaque370.size(); ++i)
                s.opaque370[i] = static_cast<std::uint8_t>(
                    Integer(value[i], at + "[" + std::to_string(i) + "]", {0, 255}));
        } else if (key == "twoToneBanks") {
            Expect(value, at, json::value_t::array, "an array");
            if (value.size() != kTwoToneBankCount)
                Fail(at, "has " + std::to_string(value.size()) + " entries, not 16");
            // LoadBank extends this path further, for example to
            // settings.twoToneBanks[3].tones[1].
            for (int k = 0; k < kTwoToneBankCount; ++k)
                LoadBank(value[k], at + "[" + std::to_string(k) + "]", s.twoToneBanks[k]);
        } else {
            Fail(at, "unknown key");
        }
    }
}

// dump's own writer: "key": value pairs separated by ", ", doubles with 17 significant digits.
std::string jsonString(std::string_view s) {
    std::string out = "\"";
    // The bytes must be unsigned here: as signed chars, those from 0x80 up would be negative and
    // fall into the control character branch. They are copied unchanged.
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

// Seventeen significant digits bring back exactly the same double when read: 0.1 is written as
// 0.10000000000000001. A whole value has no decimal point, which Real accepts.
std::string jsonNumber(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Writes "key": value pairs separated by commas.
class JsonObject {
  public:
    // Opens the brace at once, and the destructor closes it. Text that belongs after the object
    // may be added to the same string only when this writer has gone out of scope.
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    ~JsonObject() { out_ += '}'; }
    // Appends `value` as it stands, so it must already be valid JSON. The key is not escaped
    // either and must need no escaping.
    void raw(const char* key, const std::string& value) {
        if (!first_)
            out_ += ", ";
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\": ";
        out_ += value;
    }
    // Widening to long long makes byte-sized fields print as numbers too.
    void num(const char* key, long long v) { raw(key, std::to_string(v)); }
    void real(const char* key, double v) { raw(key, jsonNumber(v)); }
    void str(const char* key, std::string_view v) { raw(key, jsonString(v)); }

  private:
    // Borrowed: the string must outlive the writer, whose destructor still appends to it.
    std::string& out_;
    bool first_ = true;
};

// Each key written here must be one that LoadChannel accepts, since it refuses unknown keys and
// the dump could then not be loaded again.
void appendChannel(std::string& out, const CEeprom& e, int k) {
    const ChannelRecord& c = e.channels[k];
    JsonObject o(out);
    o.num("index", k);
    o.str("label", ChannelLabel(k));
    o.num("invalid", c.invalid);
    o.str("name", c.nameView());
    o.real("frequency", c.frequency);
    o.num("power", c.power);
    o.real("offset", c.offset);
    o.num("offsetShift", c.offsetShift);
    o.num("step", c.step);
    o.num("squelchType", c.squelchType);
    o.num("tone", c.tone);
    o.num("tsq", c.tsq);
    o.num("dcs", c.dcs);
    o.num("bclo", c.bclo);
    o.num("toneCall", c.toneCall);
    o.num("bandwidth", c.bandwidth);
    o.num("skip", c.skip);
    o.num("reverse", c.reverse);
    o.num("twoTone", c.twoTone);
    o.num("twoToneBank", c.twoToneBank);
    o.num("rxSystem", c.rxSystem);
    o.num("txType", c.txType);
}

// Integers and text are written directly; the arrays are first built as finished JSON text and
// handed to raw(). LoadSettings must know each key written here.
void appendSettings(std::string& out, const SettingsBlock& s) {
    JsonObject o(out);
    o.num("autoDialSelect", s.autoDialSelect);
    o.num("dtmfTxSpeed", s.dtmfTxSpeed);
    o.num("dtmfPauseTime", s.dtmfPauseTime);
    o.num("dtmfMonitor", s.dtmfMonitor);
    std::string memories = "[";
    // The separator goes before every entry but the first, so no comma is left at the end.
    for (int k = 0; k < kAutoDialCount; ++k)
        memories += (k ? ", " : "") + jsonString(s.autoDialMemory(k));
    o.raw("autoDialMemories", memories + "]");
    o.num("opaque080", s.opaque080);
    o.num("opaque082", s.opaque082);
    o.num("opaque083", s.opaque083);
    o.num("opaque084", s.opaque084);
    o.num("vfoUpperLimit", s.vfoUpperLimit);
    o.num("vfoLowerLimit", s.vfoLowerLimit);
    o.num("vfoStep", s.vfoStep);
    o.num("toneDefault", s.toneDefault);
    o.num("ctcssDefault", s.ctcssDefault);
    o.num("dcsDefault", s.dcsDefault);
    o.num("memoryDisplay", s.memoryDisplay);
    o.num("beep", s.beep);
    o.num("lamp", s.lamp);
    o.num("autoBacklight", s.autoBacklight);
    o.num("totTimer", s.totTimer);
    o.num("totPenalty", s.totPenalty);
    o.num("autoPowerOff", s.autoPowerOff);
    o.num("powerOnMessageMode", s.powerOnMessageMode);
    o.str("powerOnMessage", s.powerOnMessageView());
    o.num("sMeterSquelch", s.sMeterSquelch);
    o.num("squelchHangTime", s.squelchHangTime);
    o.num("beatShift", s.beatShift);
    o.num("tuningControl", s.tuningControl);
    o.num("scanType", s.scanType);
    o.num("scanStopTimeTimer", s.scanStopTimeTimer);
    o.num("scanStopTimeBusy", s.scanStopTimeBusy);
    o.num("ctcScanSpeed", s.ctcScanSpeed);
    o.num("dcsScanSpeed", s.dcsScanSpeed);
    o.num("priorityScan", s.priorityScan);
    o.num("saveScanType", s.saveScanType);
    o.num("groupScanStep", s.groupScanStep);
    o.num("startupMode", s.startupMode);
    o.num("startupChannelDisplay", s.startupChannelDisplay);
    o.num("modeLockOff", s.modeLockOff);
    o.num("startupChannel", s.startupChannel);
    o.num("keyLock", s.keyLock);
    o.num("squelchLevel", s.squelchLevel);
    o.num("sMeterSquelchLevel", s.sMeterSquelchLevel);
    o.num("opaque031", s.opaque031);
    o.num("allReset", s.allReset);
    o.num("systemReset", s.systemReset);
    o.num("opaque363", s.opaque363);
    o.num("opaque368", s.opaque368);
    o.num("callChannelOn", s.callChannelOn);
    std::string opaque = "[";
    // The elements go through std::to_string and so appear as decimal numbers, not as characters.
    for (std::size_t i = 0; i < s.opaque370.size(); ++i)
        opaque += (i ? ", " : "") + std::to_string(s.opaque370[i]);
    o.raw("opaque370", opaque + "]");
    std::string banks = "[";
    for (int k = 0; k < kTwoToneBankCount; ++k) {
        const TwoToneBank& b = s.twoToneBanks[k];
        // The std::string in the middle is needed because two character pointers cannot be added.
        // One entry reads like {"type": 0, "tones": [1, 2, 3, 255]}.
        banks += (k ? ", " : "") + std::string("{\"type\": ") + std::to_string(b.type) + ", \"tones\": [";
        for (int t = 0; t < 4; ++t)
            banks += (t ? ", " : "") + std::to_string(b.tones[t]);
        banks += "]}";
    }
    o.raw("twoToneBanks", banks + "]");
    o.num("opaque040", s.opaque040);
}

} // namespace

// Writes one channel per line in index order, so two dumps can be compared line by line.
std::string DumpModelJson(const CEeprom& eeprom) {
    std::string out = "{\"channels\": [\n";
    for (int k = 0; k < kChannelCount; ++k) {
        out += "  ";
        appendChannel(out, eeprom, k);
        // JSON allows no comma after the last element. The channel's closing brace is already in
        // place, as appendChannel has returned.
        out += k + 1 < kChannelCount ? ",\n" : "\n";
    }
    out += "], \"settings\": ";
    appendSettings(out, eeprom.settings);
    out += "}\n";
    return out;
}

// Returns an empty string on success, otherwise one message about the first problem found; the
// model is then unchanged.
std::string LoadModelJson(std::string_view text, CEeprom& eeprom) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without its tag.
        std::string what = e.what();
        const std::size_t tag = what.find("] ");
        // Skips the two characters of "] " as well; a message without a tag is kept whole.
        return "malformed JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2));
    }
    // Starting from the current data, not from blank records, is what lets a partial document
    // change only what it names.
    ChannelTable channels = eeprom.channels;
    SettingsBlock settings = eeprom.settings;
    try {
        // Text such as [1] parses well but has no keys to walk, so the top level is checked first.
        Expect(doc, "(document)", json::value_t::object, "an object");
        for (const auto& [key, value] : doc.items()) {
            if (key == "channels") {
                Expect(value, key, json::value_t::array, "an array");
                // One set serves the whole array, so an index repeated in entries 0 and 7 is
                // caught at the second.
                std::set<int> seen;
                for (std::size_t i = 0; i < value.size(); ++i)
                    LoadChannel(value[i], "channels[" + std::to_string(i) + "]", channels, seen);
            } else if (key == "settings") {
                LoadSettings(value, settings);
            } else {
                Fail(key, "unknown key");
            }
        }
    } catch (const LoadError& e) {
        return e.message;
    }
    // Both parts are stored together at the end, so an error in the settings also keeps the
    // channels from changing.
    eeprom.channels = channels;
    eeprom.settings = settings;
    return {};
}
