/*
 * Turns memory channels into comma-separated rows and reads such rows back. On export each channel
 * in use becomes one line below a fixed header. On import the text is split into records, the
 * header gives each column's position, the file's watt figures are surveyed, and then one
 * RowReader per data row yields a channel record or a reason to skip it. Accepted records go into
 * a copy of the caller's table, and the result lists the channels where copy and original differ.
 * Within a row, order matters: the step is judged against the frequencies, and tones can cancel
 * the squelch type.
 */
#include "exchange/csv_channels.h"

#include "exchange/csv_text.h"
#include "memory/ascii_text.h"
#include "memory/channel_field_ranges.h"
#include "memory/channel_fields.h"
#include "memory/radio_charset.h"
#include "memory/step_alignment.h"
#include "memory/value_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

// The fields that have no column, in the order the comment lists them.
constexpr std::array<const char*, 7> kCommentKeys{"bclo",        "toneCall", "reverse", "twoTone",
                                                  "twoToneBank", "rxSystem", "txType"};
// Location n in a file is table index kFirstMemoryChannel + n. Indices below kFirstMemoryChannel
// are neither exported nor set by a row.
constexpr int kMemoryChannels = kChannelCount - kFirstMemoryChannel;
// The decoder replaces a larger offset by 0.6 MHz, so a larger one would not survive a save.
constexpr std::int64_t kHighestOffsetHz = 99000000;
// Spreadsheets evaluate a cell that starts with one of these as a formula.
constexpr std::string_view kFormulaStarts = "=+-@";

// The buffer takes 63 characters and snprintf cuts the rest, so this suits single numbers, not
// text from a file. The arguments must match the conversions in the format, as they pass through a
// variable argument list.
template <typename... Args> std::string Format(const char* format, Args... args) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// An index past the table gives empty text, so a record with an out-of-range value exports an
// empty cell instead of reading beyond the array.
template <std::size_t N> const char* TableText(const std::array<const char*, N>& table, std::size_t i) {
    return i < N ? table[i] : "";
}

// The whole trimmed text must be one number: from_chars stops at the first foreign character, so
// "12.5x" fails the pointer test. It also parses "inf" and "nan", which the isfinite test refuses.
// The decimal sign is a point whatever the locale.
std::optional<double> Number(std::string_view s) {
    s = Trim(s);
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Follows the same whole-text rule, so "5.0" is refused. A value too large for long long sets an
// error code and gives nothing.
std::optional<long long> Integer(std::string_view s) {
    s = Trim(s);
    long long v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

// Rounds instead of truncating, because many decimal MHz values have no exact double and their
// product can land just below the whole hertz.
std::int64_t Hz(double mhz) {
    return std::llround(mhz * 1000000.0);
}

// A CTCSS table tone with one decimal: "67.0", "88.5", "100.0".
std::string ToneText(std::size_t index) {
    return Format("%.1f", DecimalValue(TableText(kCtcssTones, index)));
}

std::optional<std::uint8_t> ToneIndex(double hz) {
    for (std::size_t i = 0; i < kCtcssTones.size(); ++i)
        if (std::fabs(DecimalValue(kCtcssTones[i]) - hz) < 0.05)
            return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

// Codes are compared as three-digit text, so a cell whose leading zero was dropped still matches:
// "23" is padded to "023". The range test before it keeps the padded text at three digits.
std::optional<std::uint8_t> DcsIndex(std::string_view text) {
    const auto code = Integer(text);
    if (!code || *code < 0 || *code > 999)
        return std::nullopt;
    const std::string padded = Format("%03lld", *code);
    for (std::size_t i = 0; i < kDcsCodes.size(); ++i)
        if (padded == kDcsCodes[i])
            return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

// "5", "5W", "0.5 w": a power in watts.
std::optional<double> Watts(std::string_view power) {
    // One trailing W is removed, and Number trims again, which covers the blank in "0.5 w". A lone
    // "w" leaves nothing to parse and gives no value; zero watts is accepted, a negative power is
    // not.
    power = Trim(power);
    if (!power.empty() && (power.back() == 'w' || power.back() == 'W'))
        power.remove_suffix(1);
    const auto w = Number(power);
    return w && *w >= 0 ? w : std::nullopt;
}

// Three decimals are printed and then shortened: "0.500" becomes "0.5 W" and "10.000" becomes "10
// W". The decimal point stops the loop, so zeros of the whole part stay and the text never runs
// empty.
std::string WattsText(double w) {
    std::string text = Format("%.3f", w);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text + " W";
}

std::string StepText(double kHz) {
    return Format("%.2f", kHz);
}

// A name that a spreadsheet would take for a formula gets an apostrophe in front, which the
// radio's characters never include and the import takes away again.
std::string NameField(std::string_view name) {
    if (name.empty() || kFormulaStarts.find(name.front()) == std::string_view::npos)
        return CsvField(name);
    // The quotes are written here instead of by CsvField, so the cell is quoted even without a
    // comma in it. The name -A"B comes out as "'-A""B".
    std::string out = "\"'";
    for (char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

// The values must stand in the order of the columns in kCsvHeader, 21 of each, the last four
// empty. Only the name goes through quoting; the other cells are joined as they are.
std::string ExportRow(const ChannelRecord& c, int location) {
    // Both tables are indexed by the record's stored value, so their order is tied to the values
    // of offsetShift and squelchType. A value beyond the table leaves the cell empty, which the
    // import reads as no shift or squelch Off.
    static constexpr std::array<const char*, 3> kDuplex{"", "-", "+"};
    static constexpr std::array<const char*, 4> kTone{"", "Tone", "TSQL", "DTCS"};
    const std::string_view name = TrimEnd(c.nameView());
    // The record has a single DCS code, so DtcsCode and RxDtcsCode both show it. The import reads
    // DtcsCode alone.
    const char* dcs = TableText(kDcsCodes, c.dcs);
    const std::string fields[] = {
        std::to_string(location),
        NameField(name),
        Format("%.6f", c.frequency),
        TableText(kDuplex, c.offsetShift),
        Format("%.6f", c.offset),
        TableText(kTone, c.squelchType),
        ToneText(c.tone),
        ToneText(c.tsq),
        dcs,
        "NN",
        dcs,
        "Tone->Tone",
        c.bandwidth != 0 ? "NFM" : "FM",
        c.step < kStepTable.size() ? StepText(kStepTable[c.step].kHz) : "",
        c.skip != 0 ? "S" : "",
        c.power != 0 ? "High" : "Low",
        CsvComment(c),
        "",
        "",
        "",
        "",
    };
    std::string row;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (i != 0)
            row += ',';
        row += fields[i];
    }
    return row + '\n';
}

// One data row being read: the record it builds and what it reports.
class RowReader {
  public:
    RowReader(const CsvRecord& record, const CsvRecord& header,
              const std::map<std::string, std::size_t>& columns)
        : record_(record), header_(header), columns_(columns) {}

    // The field without surrounding blanks; empty when the row or the header lacks the column.
    std::string Get(const char* column) const { return std::string(Trim(Raw(column))); }
    // Returns the text untrimmed, which the name needs because its leading spaces count. The
    // column must be given in lower case, as ImportCsv stores the header names that way. The view
    // points into the record and is valid as long as that is.
    std::string_view Raw(const char* column) const {
        const auto it = columns_.find(column);
        if (it == columns_.end() || it->second >= record_.fields.size())
            return {};
        return record_.fields[it->second];
    }

    // The record, or nothing with `skipReason` set. `location` is set whenever the row names a
    // channel, also for a row that is skipped.
    std::optional<ChannelRecord> Read(int& location);

    // Reported in place of the warnings: when a row is skipped, ImportCsv passes on this reason
    // and drops the warnings gathered before it.
    std::string skipReason;
    // Each entry becomes a report line of its own for a row that is still imported.
    std::vector<std::string> warnings;
    // The highest power in watts that the file gives, when it gives any.
    std::optional<double> highestWatts;

  private:
    // Returns false so that the helpers can note the reason and fail in one return statement.
    bool Skip(std::string reason) {
        skipReason = std::move(reason);
        return false;
    }
    bool ReadFrequencies(ChannelRecord& r);
    bool ReadStep(ChannelRecord& r);
    void ReadSquelch(ChannelRecord& r);
    void ReadCross(ChannelRecord& r);
    void ReadPower(ChannelRecord& r);
    void ReadComment(ChannelRecord& r);

    // A row may have more fields than the header. Such a field is named by its position counted
    // from 1, so index 21 reads "field 22".
    std::string ColumnName(std::size_t field) const {
        if (field < header_.fields.size())
            return std::string(Trim(header_.fields[field]));
        return "field " + std::to_string(field + 1);
    }

    // Held by reference, so the record, the header and the column map must outlive the reader.
    // ImportCsv creates a new reader for each row.
    const CsvRecord& record_;
    const CsvRecord& header_;
    const std::map<std::string, std::size_t>& columns_;
};

// Sets the receive frequency, the shift direction and the offset. It has to run before ReadStep,
// which tests the frequency and the offset against the step's grid.
bool RowReader::ReadFrequencies(ChannelRecord& r) {
    const std::string freqText = Get("frequency");
    if (freqText.empty())
        return Skip("Frequency is empty");
    const auto freq = Number(freqText);
    if (!freq)
        return Skip("Frequency \"" + freqText + "\" is not a number");
    // Compared as given: a value just outside the band is never rounded into it.
    constexpr double kHalfMillihertz = 5e-4;
    // The slack of 0.0005 Hz covers floating-point error in the product. A value such as
    // 173.9950004 lies 0.4 Hz above the band and would round back to its edge, yet is refused
    // here.
    if (*freq * 1e6 < Hz(kLowestFrequency) - kHalfMillihertz ||
        *freq * 1e6 > Hz(kHighestFrequency) + kHalfMillihertz)
        return Skip("Frequency " + freqText + " is outside 136.000-173.995 MHz");
    // The range test above also makes the conversion to 32 bits below lossless, as the band ends
    // near 174 million hertz.
    const std::int64_t rxHz = Hz(*freq);
    r.frequency = HzToMHz(static_cast<std::uint32_t>(rxHz));
    // The radio keeps whole hertz.
    if (std::fabs(*freq * 1e6 - static_cast<double>(rxHz)) > kHalfMillihertz)
        warnings.push_back("Frequency " + freqText + " is stored as " + Format("%.6f", r.frequency) + " MHz");

    const std::string duplex = Lower(Get("duplex"));
    const std::string offsetText = Get("offset");
    std::optional<double> offset;
    // Parsed before Duplex is judged, so an unreadable offset skips the row even where Duplex is
    // empty or off. An empty cell leaves the offset at the new-channel default.
    if (!offsetText.empty()) {
        offset = Number(offsetText);
        if (!offset)
            return Skip("Offset \"" + offsetText + "\" is not a number");
    }
    if (duplex == "split") {
        // Offset holds the transmit frequency.
        if (!offset)
            return Skip("Duplex split without a transmit frequency in Offset");
        // A split pair becomes a shift and a distance: receive 145.6 and transmit 145.0 give
        // -600000 Hz, stored as a minus shift with offset 0.6. Equal frequencies give no shift and
        // offset 0.
        const std::int64_t diff = Hz(*offset) - rxHz;
        if (std::llabs(diff) > kHighestOffsetHz)
            return Skip("transmit frequency " + offsetText + " is more than 99 MHz from " + freqText);
        r.offsetShift = diff < 0 ? kShiftMinus : diff > 0 ? kShiftPlus : kShiftNone;
        r.offset = HzToMHz(static_cast<std::uint32_t>(std::llabs(diff)));
        return true;
    }
    if (offset) {
        const std::int64_t hz = Hz(*offset);
        // The direction comes from Duplex alone, so a negative offset is refused instead of being
        // turned into a minus shift.
        if (hz < 0 || hz > kHighestOffsetHz)
            return Skip("Offset " + offsetText + " is outside 0-99 MHz");
        r.offset = HzToMHz(static_cast<std::uint32_t>(hz));
    }
    if (duplex.empty()) {
        r.offsetShift = kShiftNone;
    } else if (duplex == "-") {
        r.offsetShift = kShiftMinus;
    } else if (duplex == "+") {
        r.offsetShift = kShiftPlus;
    } else if (duplex == "off") {
        // Stored just like an empty Duplex; the warning tells the user that the channel can still
        // transmit.
        r.offsetShift = kShiftNone;
        warnings.push_back("Duplex off: this radio cannot inhibit transmit on a channel; imported as Non");
    } else {
        return Skip("Duplex \"" + Get("duplex") + "\" is not empty, -, +, split or off");
    }
    return true;
}

// Picks an index into kStepTable. An empty cell keeps the default step and text that is not a
// number skips the row. Any other number ends in some step, with a warning when that is not the
// one given.
bool RowReader::ReadStep(ChannelRecord& r) {
    const std::string text = Get("tstep");
    if (text.empty())
        return true;
    const auto kHz = Number(text);
    if (!kHz)
        return Skip("TStep \"" + text + "\" is not a number");
    // Looks for the given step in the table first; the tolerance of 1e-6 kHz only evens out
    // floating-point noise.
    for (std::size_t i = 0; i < kStepTable.size(); ++i) {
        if (std::fabs(kStepTable[i].kHz - *kHz) >= 1e-6)
            continue;
        r.step = static_cast<std::uint8_t>(i);
        // A step whose grid misses the frequency or the offset would move them at the radio's
        // first turn of the dial: the nearest step that holds both, where there is one. A row of
        // our own export (its comment lists our fields) is what a radio held, and stays so.
        const int step = static_cast<int>(i);
        // CsvComment writes the first entry of kCommentKeys at the start of the comment, so the
        // test is whether the cell begins with it. Reordering the keys would stop files exported
        // earlier from being recognised.
        const bool ourExport = Get("comment").rfind(std::string(kCommentKeys[0]) + '=', 0) == 0;
        if (ourExport || (IsOnStepGrid(r.frequency, step) && IsOnStepGrid(r.offset, step)))
            return true;
        // A negative result means that no step holds both values. The step the file gave then
        // stays, and no warning is added.
        const int holding = NearestStep(*kHz, {r.frequency, r.offset});
        if (holding < 0)
            return true;
        r.step = static_cast<std::uint8_t>(holding);
        // Where both values miss the grid, the message names the frequency; the offset is named
        // only when the frequency fits.
        warnings.push_back("TStep " + text + " kHz does not hold " +
                           (IsOnStepGrid(r.frequency, step) ? "the offset" : "the frequency") + ": " +
                           StepText(kStepTable[holding].kHz) +
                           " kHz taken, the nearest step that holds both");
        return true;
    }
    // The nearest step, preferring those that hold the frequency and the offset.
    int chosen = NearestStep(*kHz, {r.frequency, r.offset});
    std::string why = "the nearest step that holds the frequency and the offset";
    if (chosen < 0) {
        // With no values to hold, the grid condition falls away and the distance to the given step
        // alone decides.
        chosen = NearestStep(*kHz, {});
        why = "the nearest step; the frequency or the offset lies off its grid";
    }
    r.step = static_cast<std::uint8_t>(chosen);
    warnings.push_back("TStep " + text + " kHz is not a step of this radio: " +
                       StepText(kStepTable[chosen].kHz) + " kHz taken, " + why);
    return true;
}

// Settles the squelch type first and the tone and code values after it, because a value that
// cannot be used turns the type that needs it Off. Nothing in here skips the row; every problem
// ends as a warning.
void RowReader::ReadSquelch(ChannelRecord& r) {
    const std::string tone = Lower(Get("tone"));
    if (tone.empty()) {
        r.squelchType = kSquelchOff;
    } else if (tone == "tone") {
        r.squelchType = kSquelchTone;
    } else if (tone == "tsql") {
        r.squelchType = kSquelchTsq;
    } else if (tone == "dtcs") {
        r.squelchType = kSquelchDcs;
    } else if (tone == "cross") {
        // This chooses only the type. The tone or code itself is still taken from rToneFreq or
        // DtcsCode below, where a bad value can set the type back to Off.
        ReadCross(r);
    } else {
        r.squelchType = kSquelchOff;
        warnings.push_back("Tone \"" + Get("tone") + "\" is not supported: squelch type Off");
    }
    // A value the table lacks leaves the field at its default; the squelch type that needs it
    // becomes Off.
    auto readTone = [&](const char* column, std::uint8_t& field, std::uint8_t needingType) {
        const std::string text = Get(column);
        if (text.empty())
            return;
        const auto hz = Number(text);
        const auto index = hz ? ToneIndex(*hz) : std::nullopt;
        if (index) {
            // Stored even when the current squelch type does not use it, so both tones are kept.
            // With TSQL, a bad rToneFreq passes without a word while a bad cToneFreq switches
            // squelch Off.
            field = *index;
        } else if (r.squelchType == needingType) {
            r.squelchType = kSquelchOff;
            warnings.push_back(std::string(column == std::string("rtonefreq") ? "rToneFreq" : "cToneFreq") +
                               " " + text + " Hz is not a tone of this radio: squelch type Off");
        }
    };
    readTone("rtonefreq", r.tone, kSquelchTone);
    readTone("ctonefreq", r.tsq, kSquelchTsq);
    const std::string code = Get("dtcscode");
    if (!code.empty()) {
        if (const auto index = DcsIndex(code)) {
            r.dcs = *index;
        } else if (r.squelchType == kSquelchDcs) {
            r.squelchType = kSquelchOff;
            warnings.push_back("DtcsCode " + code + " is not a DCS code of this radio: squelch type Off");
        }
    }
    // The record receives no polarity, so this only reports. The comparison is exact: "nn" in
    // lower case draws the warning too.
    const std::string polarity = Get("dtcspolarity");
    if (!polarity.empty() && polarity != "NN")
        warnings.push_back("DtcsPolarity " + polarity + " is not supported: NN used");
}

// A cross mode sets transmit and receive squelch apart, which this radio cannot: what it sends
// is kept (the tone, or the DCS code, which then squelches receive too), and only a mode that
// sends nothing becomes Off.
void RowReader::ReadCross(ChannelRecord& r) {
    std::string mode = Get("crossmode");
    if (mode.empty())
        mode = "Tone->Tone"; // the column's default
    // Splits at the arrow: "Tone->DTCS" sends "tone" and receives "dtcs", while "->Tone" has an
    // empty send part and ends as Off. A mode without an arrow counts as the send part alone.
    const std::string lower = Lower(mode);
    const auto arrow = lower.find("->");
    const std::string send = arrow == std::string::npos ? lower : lower.substr(0, arrow);
    const std::string receive = arrow == std::string::npos ? "" : lower.substr(arrow + 2);
    if (send == "tone") {
        r.squelchType = kSquelchTone;
        warnings.push_back("Cross " + mode +
                           ": the transmit tone is kept as squelch type Tone; receive squelch is open");
    } else if (send == "dtcs" && receive.empty()) {
        r.squelchType = kSquelchDcs;
    } else if (send == "dtcs") {
        r.squelchType = kSquelchDcs;
        warnings.push_back("Cross " + mode +
                           ": the DCS code is kept as squelch type DCS, which squelches receive with it");
    } else {
        r.squelchType = kSquelchOff;
        warnings.push_back("Cross " + mode + " cannot be set on this radio: squelch type Off");
    }
}

// Tries the words first and then a figure in watts. An empty or unreadable cell leaves the power
// as NewChannelDefaults set it.
void RowReader::ReadPower(ChannelRecord& r) {
    const std::string text = Get("power");
    const std::string power = Lower(text);
    if (power.empty())
        return;
    if (power == "high" || power == "hi" || power == "h") {
        r.power = 1;
        return;
    }
    if (power == "low" || power == "lo" || power == "l") {
        r.power = 0;
        return;
    }
    // In a file with 5 W and 1 W, 5 is not below the highest and gives 1, while 1 gives 0. Where a
    // file has a single level, that level reads as HI however small it is.
    if (const auto w = Watts(power)) {
        // Read against the file's own levels: its highest is HI, every lower one LO.
        r.power = highestWatts && *w < *highestWatts ? 0 : 1;
        return;
    }
    warnings.push_back("Power \"" + text + "\" is not understood: HI");
}

// Takes KEY=VALUE tokens separated by single spaces. Words without '=' and unknown keys are passed
// over silently, since other programs put free text here. Doubled spaces give an empty token,
// which is passed over too; a repeated key takes its last valid value.
void RowReader::ReadComment(ChannelRecord& r) {
    const std::string comment = Get("comment");
    std::string_view rest = comment;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        const std::string_view token = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        const std::size_t eq = token.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string_view key = token.substr(0, eq);
        // Only the keys that the export writes are accepted, so a comment cannot override a field
        // that has its own column.
        bool known = false;
        for (const char* k : kCommentKeys)
            known = known || key == k;
        const ChannelIntField* field = known ? FindChannelField(key) : nullptr;
        if (!field)
            continue;
        // The range is tested on the wide integer, before the value is narrowed to 32 bits. A bad
        // value costs its own token, not the row.
        const auto value = Integer(token.substr(eq + 1));
        if (!value || !field->range.contains(*value)) {
            warnings.push_back("Comment " + std::string(token) + " is not in " + field->range.text() +
                               ": ignored");
            continue;
        }
        // 255 (no bank) is what the decoder reads as bank 0.
        field->set(r, key == "twoToneBank" && *value == 255 ? 0 : static_cast<std::int32_t>(*value));
    }
}

std::optional<ChannelRecord> RowReader::Read(int& location) {
    const std::string locationText = Get("location");
    const auto number = Integer(locationText);
    // The caller's variable is written only for a number in range; otherwise it keeps the -1 that
    // ImportCsv put there.
    const bool located = number && *number >= 0 && *number < kMemoryChannels;
    if (located)
        location = static_cast<int>(*number);
    // An open quote takes in the commas up to the end of the line, so columns after it may have
    // moved into one field. No cell but Location is used from such a row.
    if (record_.unterminated) {
        Skip("a quoted field is not closed");
        return std::nullopt;
    }
    for (std::size_t f = 0; f < record_.fields.size(); ++f) {
        if (record_.fields[f].find('\0') != std::string::npos) {
            Skip(ColumnName(f) + " holds a NUL character");
            return std::nullopt;
        }
    }
    // Tested after the two checks on the row's text, so a row that also has an open quote is
    // reported for the quote.
    if (!located) {
        Skip(locationText.empty() ? std::string("Location is empty")
                                  : "Location \"" + locationText + "\" is not a channel number 0-499");
        return std::nullopt;
    }

    // Columns that the file lacks keep these values, not those of the channel that the row
    // replaces.
    ChannelRecord r = NewChannelDefaults();
    // No bank chosen: bank 0, as the Memory CH editor's OK stores it and the decoder reads 255.
    r.twoToneBank = 0;
    if (!ReadFrequencies(r))
        return std::nullopt;

    // An unknown mode skips the row, whereas an unknown Tone or Skip only warns. A file without
    // this column reads as FM.
    const std::string mode = Lower(Get("mode"));
    if (mode.empty() || mode == "fm") {
        r.bandwidth = 0;
    } else if (mode == "nfm") {
        r.bandwidth = 1;
    } else {
        Skip("Mode \"" + Get("mode") + "\" is not FM or NFM");
        return std::nullopt;
    }
    if (!ReadStep(r))
        return std::nullopt;

    // Trailing spaces carry no meaning: the radio pads every name with them. Leading ones do.
    const std::string nameText = [&] {
        // "'-A" loses its apostrophe and becomes "-A"; in "'AB" the apostrophe stays and is left
        // to FilterName.
        std::string n(TrimEnd(Raw("name")));
        // The apostrophe our export puts before a name a spreadsheet would take for a formula.
        if (n.size() >= 2 && n[0] == '\'' && kFormulaStarts.find(n[1]) != std::string_view::npos)
            n.erase(0, 1);
        return n;
    }();
    const std::string name = FilterName(nameText);
    // Compared with the upper-case form, so a name that changed only in case gives no warning.
    if (name != Upper(nameText))
        warnings.push_back("Name \"" + nameText + "\" became \"" + name + "\"");
    r.setName(name);

    ReadSquelch(r);

    const std::string skip = Get("skip");
    if (skip == "S" || skip == "s") {
        r.skip = 1;
    } else if (!skip.empty()) {
        r.skip = 0;
        warnings.push_back(skip == "P" || skip == "p" ? "Skip P (priority) is not supported: not skipped"
                                                      : "Skip \"" + skip + "\" is not S or P: not skipped");
    }
    ReadPower(r);
    // Has to follow the default bank set above, so that a twoToneBank in the comment can replace
    // it.
    ReadComment(r);
    return r;
}

} // namespace

std::string CsvReportLine::text() const {
    // A field's control characters shown as \xNN, so that a NUL never cuts the line short and a
    // line end never splits it.
    const std::string where = fileWide           ? ""
                              : location.empty() ? " (no Location)"
                                                 : " (Location " + location + ")";
    const std::string raw =
        "line " + std::to_string(line) + where + ": " + (skipped ? "skipped: " : "") + message;
    std::string out;
    for (char c : raw) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and fall below
        // 0x20. The cast lets UTF-8 text through unchanged.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            out += "\\x" + HexByteText(b);
        else
            out += c;
    }
    return out;
}

// A report line that is not a skipped row counts as a warning, the file-wide lines included. The
// first figure counts channels, so two rows for the same Location add one to it.
std::string CsvImportSummary(const CsvImport& result) {
    int skipped = 0;
    for (const CsvReportLine& l : result.report)
        skipped += l.skipped ? 1 : 0;
    const int warnings = static_cast<int>(result.report.size()) - skipped;
    auto counted = [](int n, const char* one, const char* many) {
        return std::to_string(n) + ' ' + (n == 1 ? one : many);
    };
    return counted(result.imported, "channel", "channels") + " imported, " + counted(skipped, "row", "rows") +
           " skipped, " + counted(warnings, "warning", "warnings");
}

std::string CsvComment(const ChannelRecord& channel) {
    std::string text;
    for (const char* key : kCommentKeys) {
        if (!text.empty())
            text += ' ';
        text += key;
        text += '=';
        // The lookup result is used without a null test, so every entry of kCommentKeys must be a
        // name that FindChannelField knows.
        text += std::to_string(FindChannelField(key)->get(channel));
    }
    return text;
}

std::string ExportCsv(const ChannelTable& channels) {
    std::string out = kCsvHeader;
    out += '\n';
    // n is both the loop count and the Location written. A channel that is invalid or empty gets
    // no row, so reading the file back with `replace` leaves it empty.
    for (int n = 0; n < kMemoryChannels; ++n) {
        const ChannelRecord& c = channels[kFirstMemoryChannel + n];
        if (c.invalid == 0 && !c.isEmpty())
            out += ExportRow(c, n);
    }
    return out;
}

// Runs in passes: header, watt levels, rows, and then a sweep over the channels that decides what
// happens to those no row set. A text without a usable header returns early with `error` filled,
// `read` false and no changes.
CsvImport ImportCsv(std::string_view text, const ChannelTable& channels, bool replace) {
    CsvImport result;
    const std::vector<CsvRecord> records = ParseCsv(text);
    if (records.empty()) {
        result.error = "no header line";
        return result;
    }
    std::map<std::string, std::size_t> columns;
    const CsvRecord& header = records.front();
    // Collected apart from the result, so that a header which is refused below returns its error
    // alone.
    std::vector<CsvReportLine> headerReport;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = Lower(Trim(header.fields[i]));
        // Unnamed columns, such as the one a trailing comma makes, may repeat without a report
        // line.
        const auto [at, added] = columns.emplace(name, i); // the first of two equal names counts
        if (!added && !name.empty())
            headerReport.push_back({header.line, "", false,
                                    "the header names " + std::string(Trim(header.fields[i])) +
                                        " twice (columns " + std::to_string(at->second + 1) + " and " +
                                        std::to_string(i + 1) + "): column " +
                                        std::to_string(at->second + 1) + " is read",
                                    true});
    }
    // Only these two columns must exist. Any other missing column acts like a column of empty
    // cells.
    for (const char* required : {"location", "frequency"}) {
        if (!columns.count(required)) {
            result.error = std::string("the header on line ") + std::to_string(header.line) + " has no " +
                           (required == std::string("location") ? "Location" : "Frequency") + " column";
            return result;
        }
    }
    result.read = true;
    result.report = std::move(headerReport);

    // Powers in watts mean what they mean next to the file's other levels.
    std::vector<double> levels;
    {
        const auto power = columns.find("power");
        // Record 0 is the header, so rows start at 1. Words such as "High" give no watts and add
        // no level, and a row counts here even if it is skipped later.
        for (std::size_t k = 1; power != columns.end() && k < records.size(); ++k) {
            const std::vector<std::string>& fields = records[k].fields;
            if (power->second < fields.size())
                if (const auto w = Watts(Lower(fields[power->second])))
                    levels.push_back(*w);
        }
        // Descending order puts the highest level in front, where the rows take it from, and
        // brings equal values together, which std::unique needs to drop them.
        std::sort(levels.begin(), levels.end(), std::greater<>());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    }
    if (!levels.empty()) {
        // Levels of 5, 2.5 and 1 give "5 W as HI, 2.5 W and 1 W as LO".
        std::string how = "Power in watts read against the file's levels: " + WattsText(levels[0]) + " as HI";
        for (std::size_t i = 1; i < levels.size(); ++i)
            how += (i == 1 ? ", " : " and ") + WattsText(levels[i]);
        if (levels.size() > 1)
            how += " as LO";
        result.report.push_back({header.line, "", false, how, true});
    }

    ChannelTable after = channels;
    // Zero means that no row has set the channel, which works because line numbers start at 1.
    std::array<int, kMemoryChannels> setByLine{};
    // A channel whose row was skipped is never emptied: the row meant to set it.
    std::array<std::vector<std::size_t>, kMemoryChannels> skippedReports{};
    for (std::size_t k = 1; k < records.size(); ++k) {
        const CsvRecord& record = records[k];
        RowReader row(record, header, columns);
        if (!levels.empty())
            row.highestWatts = levels.front();
        const std::string locationText = row.Get("location");
        int location = -1;
        const std::optional<ChannelRecord> channel = row.Read(location);
        if (!channel) {
            // Notes the position that the next report line will take. An index stays right while
            // the vector grows, where a pointer into it might not.
            if (location >= 0)
                skippedReports[location].push_back(result.report.size());
            result.report.push_back({record.line, locationText, true, row.skipReason});
            continue;
        }
        // Location is a valid index here, since Read returns a record only for a row that names a
        // channel. The later row wins, and this notice goes ahead of the row's other warnings.
        if (setByLine[location] != 0)
            row.warnings.insert(row.warnings.begin(),
                                "Location " + std::to_string(location) + " was also set on line " +
                                    std::to_string(setByLine[location]) + ": this row replaces it");
        for (const std::string& w : row.warnings)
            result.report.push_back({record.line, locationText, false, w});
        setByLine[location] = record.line;
        after[kFirstMemoryChannel + location] = *channel;
    }
    // A channel that one row set and another row failed to set counts as set, so its skipped line
    // gets no addition.
    for (int n = 0; n < kMemoryChannels; ++n) {
        if (setByLine[n] != 0) {
            ++result.imported;
        } else if (!skippedReports[n].empty()) {
            // Added only with `replace`, where keeping the contents is the exception; without it
            // every channel that no row set keeps them.
            if (replace)
                for (std::size_t at : skippedReports[n])
                    result.report[at].message += "; channel " + std::to_string(n) + " keeps its contents";
        } else if (replace) {
            after[kFirstMemoryChannel + n] = ChannelRecord{};
        }
    }
    // Compares contents, not rows: a row that repeats what the channel already held counts as
    // imported but adds no change.
    for (int k = 0; k < kChannelCount; ++k)
        if (!(after[k] == channels[k]))
            result.change.channels.push_back({k, channels[k], after[k]});
    return result;
}
