/*
 * Writes a memory image as JSON text and loads such text back over an existing image. Loading
 * parses under a ParseWatch, which stops repeated keys and deep nesting, and then applies the
 * document to copies of the channels and settings. A rule that fails throws a LoadError carrying
 * the path of the value at fault, which LoadModelJson returns as its message. The copies replace
 * the originals only after the whole document has passed, so a failed load leaves the image
 * unchanged.
 */
#include "exchange/model_json.h"

#include "memory/memory_fields.h"

#include "memory/ascii_text.h"
#include "memory/channel_field_ranges.h"
#include "memory/radio_charset.h"
#include "memory/value_tables.h"
#include "settings/settings_fields.h"

#include <nlohmann/json.hpp>

#include <set>
#include <vector>

namespace {

using nlohmann::json;

// An error line quotes at most this many characters of the value it names.
constexpr std::size_t kShownChars = 60;
// The document nests four levels; anything far deeper is not one, and must not exhaust the stack.
constexpr std::size_t kMaxDepth = 32;

constexpr std::int32_t kNoTwoToneBank = 255;

// Thrown with the line to report; caught at the one entry point.
struct LoadError {
    std::string message;
};

// Never returns, and the checks rely on that: the code after a call to it can take the tested
// condition as met.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw LoadError{path + ": " + what};
}

// At most kShownChars characters of `text`, cut at a character boundary, "..." marking a cut.
std::string Clipped(const std::string& text) {
    if (text.size() <= kShownChars)
        return text;
    std::size_t cut = kShownChars;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character fills bytes
    // 59 and 60, the cut moves from 60 back to 59 and leaves the character out whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "...";
}

std::string Shown(const json& v) {
    // By default dump throws on invalid UTF-8; the replace handler keeps an error message from
    // failing that way. The indent of -1 keeps the value on one line.
    return Clipped(v.dump(-1, ' ', false, json::error_handler_t::replace));
}

// A key as a path shows it: clipped, with control characters as \xNN so the line stays one.
std::string PathKey(const std::string& key) {
    std::string out;
    // Clipped before the escapes are added, so no \xNN is ever cut in half.
    for (char c : Clipped(key)) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            out += "\\x" + HexByteText(b);
        } else {
            out += c;
        }
    }
    return out;
}

// Watches the parse: refuses a key given twice in one object and nesting deeper than any
// document, and knows the path of the value being read, for the numbers the parser refuses.
class ParseWatch {
  public:
    // Always returns true, which tells the parser to keep the value. A refusal leaves by throwing
    // instead, and as LoadError is not a library exception it reaches the caller's own handler.
    bool operator()(int, json::parse_event_t event, const json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            // With 32 containers open, the bracket that would open the 33rd is refused.
            if (frames_.size() >= kMaxDepth)
                Fail(Path(), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
            frames_.push_back({event == json::parse_event_t::object_start, {}, {}, 0});
            break;
        case json::parse_event_t::key: {
            Frame& f = frames_.back();
            f.key = parsed.get<std::string>();
            // The library would keep one value for a repeated key without complaint, so the keys
            // seen so far are remembered per object.
            if (!f.keys.insert(f.key).second)
                Fail(Path(), "the key is given twice");
            break;
        }
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            // The frame goes first, since the closed container is itself an element of the one
            // around it, and that outer index is the one to advance.
            frames_.pop_back();
            ElementDone();
            break;
        case json::parse_event_t::value:
            ElementDone();
            break;
        }
        return true;
    }

    // "channels[3].tone", or "(document)" at the top.
    std::string Path() const {
        // Walks from the outermost container inward. An object in which no key has been read yet
        // adds nothing, while an empty string used as a key still counts because it is in `keys`.
        std::string path;
        for (const Frame& f : frames_) {
            if (!f.object)
                path += "[" + std::to_string(f.index) + "]";
            else if (!f.key.empty() || !f.keys.empty())
                path += (path.empty() ? "" : ".") + PathKey(f.key);
        }
        return path.empty() ? "(document)" : path;
    }

  private:
    struct Frame {
        bool object;
        std::set<std::string> keys;
        std::string key;   // the object's key being read
        std::size_t index; // the array's element being read
    };
    // Moves an array on to its next element. Objects need nothing here, as their next key event
    // replaces the key.
    void ElementDone() {
        if (!frames_.empty() && !frames_.back().object)
            ++frames_.back().index;
    }
    std::vector<Frame> frames_;
};

const char* TypeName(const json& v) {
    return v.is_string()    ? "a string"
           : v.is_array()   ? "an array"
           : v.is_object()  ? "an object"
           : v.is_boolean() ? "a boolean"
           : v.is_null()    ? "null"
                            : "a number";
}

const json& Expect(const json& v, const std::string& path, json::value_t type, const char* what) {
    // The library stores non-negative integers under a separate unsigned type, so comparing types
    // alone would refuse them as integers.
    const bool ok = type == json::value_t::number_integer ? v.is_number_integer() : v.type() == type;
    if (!ok)
        Fail(path, Shown(v) + " is " + TypeName(v) + ", not " + what);
    return v;
}

std::int32_t Integer(const json& v, const std::string& path, const FieldRange& range) {
    if (!v.is_number_integer())
        Fail(path, Shown(v) + " is not a whole number");
    // Signed and unsigned storage are read apart. The cap of 2^40 keeps a huge value from
    // wrapping: 18446744073709551615 would turn into -1 as a signed number, but becomes
    // 1099511627776 and fails the range test.
    const bool negative = v.is_number_integer() && !v.is_number_unsigned() && v.get<long long>() < 0;
    const long long n =
        negative
            ? v.get<long long>()
            : static_cast<long long>(std::min<unsigned long long>(v.get<unsigned long long>(), 1ull << 40));
    if (!range.contains(n))
        Fail(path, Shown(v) + " is not in " + range.text());
    return static_cast<std::int32_t>(n);
}

// Whole numbers are accepted too, so 146 serves as well as 146.0.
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
    if (s.size() > length)
        Fail(path, Shown(v) + " is longer than " + std::to_string(length) + " characters");
    for (char c : s)
        if (c == '\0' || allowed.find(c) == std::string_view::npos)
            Fail(path, Shown(v) + " holds characters outside " + allowedName);
    return s;
}

// The value of a given key in `c`, as a number, for comparing with an empty record's.
bool SameAs(const ChannelRecord& c, const ChannelRecord& empty, const std::string& key) {
    if (key == "name")
        return c.nameView() == empty.nameView();
    if (key == "offset")
        return c.offset == empty.offset;
    if (const ChannelIntField* field = FindChannelField(key))
        return field->get(c) == field->get(empty);
    // A key that none of the cases above knows counts as equal, so it is never reported as lost.
    return true;
}

// Edits a copy of one channel and stores it in the last line, after all checks. The index is read
// ahead of the other keys because the starting contents and the label depend on it.
void LoadChannel(const json& doc, const std::string& path, ChannelTable& channels, std::set<int>& seen) {
    Expect(doc, path, json::value_t::object, "an object");
    if (!doc.contains("index"))
        Fail(path, "no \"index\"");
    const int index = Integer(doc["index"], path + ".index", FieldRange{0, kChannelCount - 1});
    // `seen` is shared by all elements of the array, so a repeated index is caught wherever it
    // stands.
    if (!seen.insert(index).second)
        Fail(path + ".index", std::to_string(index) + " is given twice");
    // The present contents are the starting point, so an element may give just the keys it
    // changes.
    ChannelRecord c = channels[index];
    // An empty channel given a frequency starts from the editor's new-channel values, as a cell
    // edit starts it; with bank 0, which the editor's OK stores and the decoder makes of 255.
    if (c.isEmpty() && doc.contains("frequency") && doc["frequency"].is_number() && doc["frequency"] != 0) {
        c = NewChannelDefaults();
        c.twoToneBank = 0;
    }
    // The library hands out keys in sorted order, not in the order of the text. Rules that involve
    // two keys therefore wait until the loop is done.
    for (const auto& [key, value] : doc.items()) {
        const std::string at = path + "." + PathKey(key);
        if (key == "index") {
            continue;
        } else if (key == "label") {
            // Only checked, never stored: it guards against an element whose index was changed
            // without its label.
            Expect(value, at, json::value_t::string, "a string");
            if (value.get<std::string>() != ChannelLabel(index))
                Fail(at, Shown(value) + " is not the label of index " + std::to_string(index) + " (\"" +
                             ChannelLabel(index) + "\")");
        } else if (key == "name") {
            c.setName(Text(value, at, kNameLength, kNameCharacterSet, "the name character set"));
        } else if (key == "frequency") {
            // Zero is accepted besides the band and stands for no frequency.
            const double f = Real(value, at);
            if (f != 0.0 && !(f >= kDecodedLowestMHz && f <= kDecodedHighestMHz))
                Fail(at, Shown(value) + " is not in 136..173.995 or 0");
            c.frequency = f;
        } else if (key == "offset") {
            const double f = Real(value, at);
            if (!(f >= 0.0 && f <= kDecodedHighestOffsetMHz))
                Fail(at, Shown(value) + " is not in 0..99");
            c.offset = f;
        } else if (const ChannelIntField* field = FindChannelField(key)) {
            // Names and ranges come from the field table, so a field added there is accepted here
            // without a new branch.
            field->set(c, Integer(value, at, field->range));
        } else {
            Fail(at, "unknown key");
        }
    }
    if (c.isEmpty()) {
        // The codec stores a channel without a frequency as all 0xFF and keeps none of its
        // values: a value given for it would be dropped.
        const ChannelRecord empty;
        // A given value passes if the empty record holds the same one, so an element may spell
        // those out.
        for (const auto& [key, value] : doc.items()) {
            if (key == "invalid" && c.invalid == 0)
                Fail(path + ".invalid", "0 (in use) needs a frequency");
            if (!SameAs(c, empty, key))
                Fail(path + "." + PathKey(key), Shown(value) + " is lost on a channel without a frequency");
        }
        // Taking the frequency away also clears what the channel held before, including fields
        // that the element does not mention.
        c = empty;
    } else if (c.twoToneBank == kNoTwoToneBank) {
        // The decoder reads 255 on a channel with a frequency as bank 0.
        Fail(path + ".twoToneBank", "255 is not in 0..15 (255 only on a channel without a frequency)");
    }
    channels[index] = c;
}

// Writes straight into the bank, which belongs to LoadModelJson's copy of the settings. Either key
// may be missing; the check at the end judges the bank as it stands after the merge.
void LoadBank(const json& doc, const std::string& path, TwoToneBank& bank) {
    Expect(doc, path, json::value_t::object, "an object");
    for (const auto& [key, value] : doc.items()) {
        const std::string at = path + "." + PathKey(key);
        if (key == "type") {
            // The third member of the range is a single value allowed besides the span from 0 to
            // 1.
            const std::int32_t type = Integer(value, at, FieldRange{0, 1, kTwoToneNon});
            bank.type = static_cast<std::uint8_t>(type);
        } else if (key == "tones") {
            Expect(value, at, json::value_t::array, "an array");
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
    // Tested after the loop because it needs both type and tones. A 255 in the fourth tone alone
    // passes for any type; in the second alone it fails and is reported as tones[1].
    const bool allNone =
        std::all_of(bank.tones.begin(), bank.tones.end(), [](auto t) { return t == kNoTone; });
    for (std::size_t t = 0; t < 3; ++t)
        if (bank.tones[t] == kNoTone && !(allNone && bank.type == kTwoToneNon))
            Fail(path + ".tones[" + std::to_string(t) + "]",
                 "255 is not in 0.." + std::to_string(kMaxTwoToneIndex) +
                     " (only a NON bank may have 255 in all four tones)");
}

// Keys that are not given keep their present values. Arrays must be complete, since the position
// in them selects the entry.
void LoadSettings(const json& doc, SettingsBlock& s) {
    const std::string path = "settings";
    Expect(doc, path, json::value_t::object, "an object");
    for (const auto& [key, value] : doc.items()) {
        const std::string at = path + "." + PathKey(key);
        if (const SettingsIntField* field = FindSettingsField(key)) {
            field->set(s, Integer(value, at, field->range));
        } else if (key == "powerOnMessage") {
            s.setPowerOnMessage(
                Text(value, at, kPowerOnMessageLength, kNameCharacterSet, "the name character set"));
        } else if (key == "autoDialMemories") {
            Expect(value, at, json::value_t::array, "an array");
            // The size has to be tested before the loop, because the library does not check an
            // index into a constant array.
            if (value.size() != kAutoDialCount)
                Fail(at, "has " + std::to_string(value.size()) + " entries, not 10");
            for (int k = 0; k < kAutoDialCount; ++k)
                s.setAutoDialMemory(k, Text(value[k], at + "[" + std::to_string(k) + "]", kAutoDialLength,
                                            kAutoDialCharacters, "0-9 A-Z * # -"));
        } else if (key == "opaque370") {
            Expect(value, at, json::value_t::array, "an array");
            if (value.size() != s.opaque370.size())
                Fail(at, "has " + std::to_string(value.size()) + " entries, not 6");
            for (std::size_t i = 0; i < s.opaque370.size(); ++i)
                s.opaque370[i] = static_cast<std::uint8_t>(
                    Integer(value[i], at + "[" + std::to_string(i) + "]", {0, 255}));
        } else if (key == "twoToneBanks") {
            Expect(value, at, json::value_t::array, "an array");
            if (value.size() != kTwoToneBankCount)
                Fail(at, "has " + std::to_string(value.size()) + " entries, not 16");
            for (int k = 0; k < kTwoToneBankCount; ++k)
                LoadBank(value[k], at + "[" + std::to_string(k) + "]", s.twoToneBanks[k]);
        } else {
            Fail(at, "unknown key");
        }
    }
}

} // namespace

std::string DumpModelJson(const CEeprom& eeprom) {
    // The one table of fields that the comparison of two memories also prints from.
    std::string out = "{\"channels\": [\n";
    // Built as text, one channel per line. The last one gets no comma, which JSON would not allow.
    for (int k = 0; k < kChannelCount; ++k) {
        out += "  ";
        out += ChannelJson(eeprom, k);
        out += k + 1 < kChannelCount ? ",\n" : "\n";
    }
    out += "], \"settings\": ";
    out += SettingsJson(eeprom.settings);
    out += "}\n";
    return out;
}

// Returns an empty string on success and otherwise the message for the first problem met.
std::string LoadModelJson(std::string_view text, CEeprom& eeprom) {
    json doc;
    // Declared outside the try block so that the handler for oversized numbers can still ask it
    // for the path.
    ParseWatch watch;
    try {
        // Passed by reference because the parser stores its own copy of a callback, and the path
        // would then be tracked in that copy and not in `watch`.
        doc = json::parse(text.begin(), text.end(), std::ref(watch));
    } catch (const LoadError& e) {
        return e.message;
    } catch (const json::out_of_range& e) {
        // A number beyond a double: "number overflow parsing '1e400'".
        const std::string what = e.what();
        const std::size_t open = what.find('\'');
        const std::string number =
            open == std::string::npos ? std::string() : what.substr(open + 1, what.rfind('\'') - open - 1);
        return watch.Path() + ": " + Clipped(number) + " is too large a number";
    } catch (const json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ...; last read: 'TOKEN'"
        // without its tag, and with the token clipped.
        std::string what = e.what();
        const std::size_t tag = what.find("] ");
        if (tag != std::string::npos)
            what = what.substr(tag + 2);
        const std::string lastRead = "last read: '";
        if (const std::size_t at = what.find(lastRead); at != std::string::npos) {
            const std::size_t from = at + lastRead.size();
            // The token can contain quotes itself, so the end is sought first as a quote followed
            // by "; ", where the library goes on to say what it expected, and then as the last
            // quote in the message.
            std::size_t to = what.find("'; ", from);
            if (to == std::string::npos)
                to = what.rfind('\'');
            if (to != std::string::npos && to >= from)
                what = what.substr(0, from) + Clipped(what.substr(from, to - from)) + what.substr(to);
        }
        return "malformed JSON: " + what;
    }
    ChannelTable channels = eeprom.channels;
    SettingsBlock settings = eeprom.settings;
    try {
        Expect(doc, "(document)", json::value_t::object, "an object");
        // Both keys are optional, and a part that is missing stays as it was.
        for (const auto& [key, value] : doc.items()) {
            if (key == "channels") {
                Expect(value, key, json::value_t::array, "an array");
                std::set<int> seen;
                for (std::size_t i = 0; i < value.size(); ++i)
                    LoadChannel(value[i], "channels[" + std::to_string(i) + "]", channels, seen);
            } else if (key == "settings") {
                LoadSettings(value, settings);
            } else {
                Fail(PathKey(key), "unknown key");
            }
        }
    } catch (const LoadError& e) {
        return e.message;
    }
    // Reached only when no check has failed. Nothing in the image but these two members is
    // written.
    eeprom.channels = channels;
    eeprom.settings = settings;
    return {};
}
