#pragma once
// The channel fields that can be edited one at a time (in the channel list's cells): what kind
// of value each holds, which value table a table-valued field indexes, and how a new value is
// stored with the Memory CH editor's rules.
#include "memory/channel.h"

#include <optional>
#include <span>
#include <string_view>

enum class ChannelField {
    Frequency,
    Name,
    Power,
    Offset,
    SquelchType,
    Tone,
    Tsq,
    Dcs,
    Bclo,
    ToneCall,
    Bandwidth,
};

// The list column (1.."WIDE/NARROW") that shows `field`, and back; columns without a field give
// nothing.
int ColumnOfField(ChannelField field);
std::optional<ChannelField> FieldOfColumn(int column);

// The texts a table-valued field chooses from, in index order; empty for Frequency, Name, Offset.
std::span<const char* const> FieldTable(ChannelField field);
bool IsTableField(ChannelField field);

// The table index a table-valued field holds.
int FieldIndex(const ChannelRecord& record, ChannelField field);

// Whether the editor would let the user change `field` of channel `index` as it stands: an empty
// channel can be started, a channel not in use is locked, and the VFO has no name.
bool FieldEditable(const ChannelRecord& record, int index, ChannelField field);

// Stores one field with the editor's rules: an empty channel first takes the new-channel values;
// frequency and offset are clamped and moved down onto the channel's step; a name is upper-cased
// and keeps only the radio's characters; a table index outside its table changes nothing.
// Returns false when the field may not be edited (see FieldEditable).
bool SetFieldNumber(ChannelRecord& record, int index, ChannelField field, double value);
bool SetFieldIndex(ChannelRecord& record, int index, ChannelField field, int tableIndex);
bool SetFieldText(ChannelRecord& record, int index, ChannelField field, std::string_view text);

// A frequency typed into the list's cell. Unlike the editor, which clamps, a value outside
// 136..173.995 MHz is refused and changes nothing. An empty channel is started with the new-channel
// values and keeps their step when its grid holds the typed frequency (and the offset), else takes
// the finest step whose grid does; when none does, or the channel is in use, the frequency is moved
// down onto the channel's step as the editor does.
struct TypedFrequency {
    enum Outcome { NotEditable, OutOfBand, Stored, Aligned } outcome = NotEditable;
    double stored = 0.0; // MHz, when Stored or Aligned
};
TypedFrequency SetTypedFrequency(ChannelRecord& record, int index, double mhz);

// The name as the editor's filter leaves it: a-z upper-cased, other characters outside the
// radio's set dropped, at most 7 characters.
std::string FilterName(std::string_view text);
