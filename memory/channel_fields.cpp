/*
 * Holds the rules for editing one channel field, addressed by field or by table column. Each
 * setter first asks FieldEditable, then checks its value, and only then touches the record, so a
 * refused edit changes nothing. An accepted edit of an empty channel first fills it with the
 * new-channel defaults. Numbers are aligned to the channel's step, table fields are stored as an
 * index, and names are filtered to what the radio can hold.
 */
#include "memory/channel_fields.h"

#include "memory/ascii_text.h"
#include "memory/step_alignment.h"
#include "memory/value_tables.h"

#include <array>
#include <cmath>

namespace {

// The order is the column order: Frequency is column 2, Name 3 and Bandwidth 12. Both column
// lookups below rely on it.
constexpr std::array<ChannelField, 11> kColumnFields{
    ChannelField::Frequency,   ChannelField::Name,     ChannelField::Power,    ChannelField::Offset,
    ChannelField::SquelchType, ChannelField::Tone,     ChannelField::Tsq,      ChannelField::Dcs,
    ChannelField::Bclo,        ChannelField::ToneCall, ChannelField::Bandwidth};
constexpr int kFirstFieldColumn = 2; // "Frequency"

// Points to the member that holds a table index, or is null for frequency, name and offset. Its
// cases must match those of FieldTable, because SetFieldIndex dereferences the result after
// checking only the table.
std::uint8_t* IndexField(ChannelRecord& r, ChannelField field) {
    switch (field) {
    case ChannelField::Power:
        return &r.power;
    case ChannelField::SquelchType:
        return &r.squelchType;
    case ChannelField::Tone:
        return &r.tone;
    case ChannelField::Tsq:
        return &r.tsq;
    case ChannelField::Dcs:
        return &r.dcs;
    case ChannelField::Bclo:
        return &r.bclo;
    case ChannelField::ToneCall:
        return &r.toneCall;
    case ChannelField::Bandwidth:
        return &r.bandwidth;
    default:
        return nullptr;
    }
}

// An empty channel is started with the editor's new-channel values before the edit.
void StartIfEmpty(ChannelRecord& record) {
    // The whole record is replaced, so callers do this after their checks and before storing the
    // new value.
    if (record.isEmpty())
        record = NewChannelDefaults();
}

} // namespace

int ColumnOfField(ChannelField field) {
    for (std::size_t i = 0; i < kColumnFields.size(); ++i)
        if (kColumnFields[i] == field)
            return kFirstFieldColumn + int(i);
    return -1;
}

std::optional<ChannelField> FieldOfColumn(int column) {
    const int i = column - kFirstFieldColumn;
    if (i < 0 || i >= int(kColumnFields.size()))
        return std::nullopt;
    return kColumnFields[i];
}

std::span<const char* const> FieldTable(ChannelField field) {
    switch (field) {
    case ChannelField::Power:
        return kPowerTexts;
    case ChannelField::SquelchType:
        return kSquelchTypeTexts;
    case ChannelField::Tone:
    case ChannelField::Tsq:
        return kCtcssTones;
    case ChannelField::Dcs:
        return kDcsCodes;
    case ChannelField::Bclo:
        return kOnOffTexts;
    case ChannelField::ToneCall:
        return kToneCallTexts;
    case ChannelField::Bandwidth:
        return kBandwidthTexts;
    default:
        return {};
    }
}

bool IsTableField(ChannelField field) {
    return !FieldTable(field).empty();
}

int FieldIndex(const ChannelRecord& record, ChannelField field) {
    // The cast lets one switch serve reading and writing; here the value is only read.
    const std::uint8_t* value = IndexField(const_cast<ChannelRecord&>(record), field);
    return value ? *value : -1;
}

bool FieldEditable(const ChannelRecord& record, int index, ChannelField field) {
    // This also refuses the editor's working copy, whose index is 505.
    if (index < 0 || index >= kChannelCount)
        return false;
    if (field == ChannelField::Name && index == kVfo)
        return false;
    // An empty channel is marked invalid yet may be edited, since the edit starts it. One that has
    // a frequency but is not in use may not.
    return record.isEmpty() || record.invalid == 0;
}

bool SetFieldNumber(ChannelRecord& record, int index, ChannelField field, double value) {
    if (!FieldEditable(record, index, field) ||
        (field != ChannelField::Frequency && field != ChannelField::Offset))
        return false;
    // This comes before the alignment, which needs the step the channel will really have.
    StartIfEmpty(record);
    if (field == ChannelField::Frequency)
        record.frequency = AlignFrequencyToStep(value, record.step);
    else
        record.offset = AlignOffsetToStep(value, record.step);
    return true;
}

TypedFrequency SetTypedFrequency(ChannelRecord& record, int index, double mhz) {
    if (!FieldEditable(record, index, ChannelField::Frequency))
        return {};
    // Written as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!(mhz >= kLowestFrequency && mhz <= kHighestFrequency))
        return {TypedFrequency::OutOfBand};
    if (record.isEmpty()) {
        record = NewChannelDefaults();
        // The usual step where it fits, else the finest that fits: a coarse step chosen only
        // because it happens to divide the frequency surprises whoever tunes the channel later.
        if (!IsOnStepGrid(mhz, record.step) || !IsOnStepGrid(record.offset, record.step)) {
            // The offset takes part because it has to fit the same step as the frequency. When no
            // step fits both, the default stays and the frequency is aligned to it below.
            const int step = NearestStep(kStepTable.front().kHz, {mhz, record.offset});
            if (step >= 0)
                record.step = static_cast<std::uint8_t>(step);
        }
    }
    record.frequency = AlignFrequencyToStep(mhz, record.step);
    // Compared in whole Hz, so that a rounding difference in the last binary digits does not count
    // as a move.
    const bool moved = std::llround(record.frequency * 1e6) != std::llround(mhz * 1e6);
    return {moved ? TypedFrequency::Aligned : TypedFrequency::Stored, record.frequency};
}

bool SetFieldIndex(ChannelRecord& record, int index, ChannelField field, int tableIndex) {
    if (!FieldEditable(record, index, field) || !IsTableField(field) || tableIndex < 0 ||
        tableIndex >= int(FieldTable(field).size()))
        return false;
    StartIfEmpty(record);
    *IndexField(record, field) = static_cast<std::uint8_t>(tableIndex);
    return true;
}

bool SetFieldText(ChannelRecord& record, int index, ChannelField field, std::string_view text) {
    if (field != ChannelField::Name || !FieldEditable(record, index, field))
        return false;
    StartIfEmpty(record);
    // This is a view into the record's own name buffer, so it is valid only until setName
    // overwrites that.
    const std::string_view stored = TrimEnd(record.nameView());
    // A stored name is blank-padded; the same name typed again is no change.
    const std::string name = FilterName(text);
    if (name != stored)
        record.setName(name);
    // True means the text was accepted, even when the name stayed the same.
    return true;
}

std::string FilterName(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        // The limit counts kept characters only, so a dropped one takes up none of the seven
        // places.
        if (isNameCharacter(c) && kept.size() < std::size_t(kNameLength))
            kept += c;
    }
    return kept;
}
