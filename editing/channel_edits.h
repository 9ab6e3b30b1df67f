#pragma once
// The channel table operations behind the Edit menu. Each applies itself to the table (and, for
// the start-up channel, to the settings) and returns what it changed, so that it can be undone.
// Rows are channel indexes 0..504; the arranging operations touch only the memory channels
// CH0..CH499 (indexes 5..504) and ignore any special row among `rows`.
#include "editing/channel_clipboard.h"
#include "memory/memory_change.h"

#include <optional>
#include <string_view>
#include <vector>

// Paste of the marked rows onto consecutive rows from `target`, as far as CH499. One marked row
// behaves exactly as PasteChannel. With several, row by row: an empty record is never written
// onto the VFO or CALL, a cut source is emptied only when its record was pasted and no record
// landed on it (so cutting a block onto itself or shifting it keeps every channel), the VFO and
// CALL are never emptied, and the cut mark is used up.
MemoryChange PasteChannels(ChannelMarks& marks, ChannelTable& channels, int target);

// Empties each row that a single Delete may empty (P1, P2, PR, CH0..CH499).
MemoryChange DeleteChannels(ChannelTable& channels, const std::vector<int>& rows);

// The fields "Edit Selected Channels" can set; an empty optional leaves the field alone.
struct BulkFields {
    std::optional<std::uint8_t> power;
    std::optional<double> offset; // MHz, aligned to each channel's (new) step
    std::optional<std::uint8_t> offsetShift;
    std::optional<std::uint8_t> step; // realigns frequency and offset as the editor does
    std::optional<std::uint8_t> squelchType;
    std::optional<std::uint8_t> tone;
    std::optional<std::uint8_t> tsq;
    std::optional<std::uint8_t> dcs;
    std::optional<std::uint8_t> bclo;
    std::optional<std::uint8_t> toneCall;
    std::optional<std::uint8_t> bandwidth;
    std::optional<std::int32_t> skip; // never for the VFO
    std::optional<std::int32_t> reverse;
    std::optional<std::int32_t> twoTone;
    std::optional<std::uint8_t> twoToneBank; // 0..15
    std::optional<std::int32_t> rxSystem;
    std::optional<std::int32_t> txType;
};

struct BulkResult {
    MemoryChange change;
    int applied = 0; // channels in use that the fields were applied to
    int skipped = 0; // selected channels not in use, left alone
};

// Applies the set fields to every row in use; rows not in use (empty ones included) are skipped.
BulkResult BulkApply(ChannelTable& channels, const std::vector<int>& rows, const BulkFields& fields);

// A frequency or offset that applying the fields would move onto a step, away from what the
// channel holds (or, for an offset the fields set, from that offset).
struct StepMove {
    int index;
    bool offset; // false: the frequency
    double before;
    double after;
};
// Every such move, in table order, the frequency before the offset.
std::vector<StepMove> StepMoves(const ChannelTable& channels, const std::vector<int>& rows,
                                const BulkFields& fields);

// Moves the selected memory channels one row up (delta -1) or down (+1). Nothing moves when one
// of them is already at the edge (CH0 for up, CH499 for down).
MemoryChange MoveChannels(ChannelTable& channels, SettingsBlock& settings, const std::vector<int>& rows,
                          int delta);
// Shifts the channels from `row` down by one and leaves `row` empty; CH499 drops off the end.
MemoryChange InsertEmptyChannel(ChannelTable& channels, SettingsBlock& settings, int row);
// Removes the selected memory channels and closes the gaps; empty channels fill the end.
MemoryChange DeleteAndShiftUp(ChannelTable& channels, SettingsBlock& settings, const std::vector<int>& rows);

// The start-up channel follows its channel through a rearrangement: `order[p]` is the index of
// the record that now sits at memory row kFirstMemoryChannel + p (-1 for a new empty record).
// A start-up channel that names a special channel, or a channel that left the table, stays.
void FollowStartupChannel(SettingsBlock& settings, const std::vector<int>& order);

enum class SortKey { Frequency, Name };
// Sorts the records among the selected memory rows, stable, empty channels last; by name, the
// unnamed channels come after the named ones.
MemoryChange SortChannels(ChannelTable& channels, SettingsBlock& settings, const std::vector<int>& rows,
                          SortKey key);

// The next row after `from` (or before it, backwards), wrapping round, whose channel's name
// contains `query` (any case) or whose frequency as the list shows it starts with `query`;
// -1 when none matches or the query is blank.
int FindChannel(const ChannelTable& channels, std::string_view query, int from, bool forward);
