/*
 * Edits many rows of the channel table at once and returns each edit as the difference between the
 * state before and after. Operations that rearrange memory rows first build an order list, which
 * names the source index for each memory row, or -1 for a new empty record. Rearrange then applies
 * that list in one pass and lets the start-up channel follow. Pasting, deleting and bulk setting
 * leave the settings alone and hand Recorded a local SettingsBlock instead. StepMoves and
 * FindChannel only look and leave the caller's table unchanged.
 */
#include "editing/channel_edits.h"

#include "memory/ascii_text.h"
#include "memory/eeprom.h"
#include "memory/step_alignment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

namespace {

constexpr int kMemoryChannelCount = kChannelCount - kFirstMemoryChannel; // 500
constexpr int kLastMemoryChannel = kChannelCount - 1;

bool IsChannel(int index) {
    return index >= 0 && index < kChannelCount;
}

bool IsMemoryChannel(int index) {
    return index >= kFirstMemoryChannel && index < kChannelCount;
}

void Empty(ChannelRecord& record) {
    record.frequency = 0.0;
    record.invalid = 1;
}

// The memory rows among `rows`, ascending and once each.
std::vector<int> MemoryRows(const std::vector<int>& rows) {
    std::set<int> kept;
    for (int r : rows)
        if (IsMemoryChannel(r))
            kept.insert(r);
    return {kept.begin(), kept.end()};
}

// Applies it to the table and the settings, then reports the difference.
template <typename Edit> MemoryChange Recorded(ChannelTable& channels, SettingsBlock& settings, Edit&& edit) {
    const ChannelTable before = channels;
    const SettingsBlock settingsBefore = settings;
    edit();
    return DiffMemory(before, channels, settingsBefore, settings);
}

// The order that changes nothing: position 0 holds index 5 and position 499 holds index 504.
// Callers alter it and pass it to Rearrange.
std::vector<int> IdentityOrder() {
    std::vector<int> order(kMemoryChannelCount);
    for (int p = 0; p < kMemoryChannelCount; ++p)
        order[p] = kFirstMemoryChannel + p;
    return order;
}

// Puts the memory rows into `order` and lets the start-up channel follow.
MemoryChange Rearrange(ChannelTable& channels, SettingsBlock& settings, const std::vector<int>& order) {
    return Recorded(channels, settings, [&] {
        // Sources are read from a copy, because the loop overwrites rows that later positions may
        // still need.
        const ChannelTable before = channels;
        for (int p = 0; p < kMemoryChannelCount; ++p)
            channels[kFirstMemoryChannel + p] = order[p] < 0 ? ChannelRecord{} : before[order[p]];
        FollowStartupChannel(settings, order);
    });
}

std::string TrimmedName(const ChannelRecord& r) {
    return std::string(TrimEnd(r.nameView()));
}

std::string FrequencyText(double mhz) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", mhz);
    return text;
}

bool Matches(const ChannelRecord& r, const std::string& upperQuery) {
    if (r.isEmpty())
        return false;
    if (Upper(r.nameView()).find(upperQuery) != std::string::npos)
        return true;
    // Only the start of the text counts: 145.5 MHz reads 145.5000, so "145.5" matches and "5.5"
    // does not.
    return FrequencyText(r.frequency).rfind(upperQuery, 0) == 0;
}

} // namespace

MemoryChange PasteChannels(ChannelMarks& marks, ChannelTable& channels, int target) {
    SettingsBlock unused;
    if (marks.rows.size() <= 1)
        return Recorded(channels, unused, [&] { PasteChannel(marks, channels, target); });
    if (!IsChannel(target) || !marks.any())
        return {};
    const bool cut = marks.cutSource != -1;
    // Copied first, because using up a cut mark clears marks.rows.
    const std::vector<int> sources = marks.rows;
    if (cut) {
        marks.cutSource = -1;
        marks.rows.clear();
    }
    return Recorded(channels, unused, [&] {
        // All sources are read before any row is written, so overlapping ranges work: cutting rows
        // 10 to 12 and pasting at 11 writes the old records to 11, 12 and 13, and then only row 10
        // is emptied.
        std::vector<ChannelRecord> records;
        for (int s : sources)
            records.push_back(IsChannel(s) ? channels[s] : ChannelRecord{});
        std::set<int> written;
        std::vector<int> pasted;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const int t = target + int(i);
            // Sources that would land past the last row never reach `pasted`, so a cut leaves them
            // where they are.
            if (t > kLastMemoryChannel)
                break;
            // A skipped source still uses up its target row, since t comes from i, and the records
            // after it land where they would have anyway. It is not emptied by a cut either.
            if (!IsChannel(sources[i]) || (t < kP1 && records[i].isEmpty()))
                continue;
            channels[t] = records[i];
            written.insert(t);
            pasted.push_back(sources[i]);
        }
        if (!cut)
            return;
        for (int s : pasted)
            if (s >= kP1 && !written.contains(s))
                Empty(channels[s]);
    });
}

MemoryChange DeleteChannels(ChannelTable& channels, const std::vector<int>& rows) {
    SettingsBlock unused;
    return Recorded(channels, unused, [&] {
        for (int r : rows)
            DeleteChannel(channels, r);
    });
}

BulkResult BulkApply(ChannelTable& channels, const std::vector<int>& rows, const BulkFields& f) {
    BulkResult result;
    SettingsBlock unused;
    result.change = Recorded(channels, unused, [&] {
        // The set visits a row listed twice only once, so neither count includes it twice.
        for (int index : std::set<int>(rows.begin(), rows.end())) {
            if (!IsChannel(index))
                continue;
            ChannelRecord& r = channels[index];
            if (r.isEmpty() || r.invalid != 0) {
                ++result.skipped;
                continue;
            }
            ++result.applied;
            auto set = [](auto& field, const auto& value) {
                if (value)
                    field = *value;
            };
            set(r.power, f.power);
            set(r.offsetShift, f.offsetShift);
            set(r.step, f.step);
            set(r.squelchType, f.squelchType);
            set(r.tone, f.tone);
            set(r.tsq, f.tsq);
            set(r.dcs, f.dcs);
            set(r.bclo, f.bclo);
            set(r.toneCall, f.toneCall);
            set(r.bandwidth, f.bandwidth);
            if (index != kVfo)
                set(r.skip, f.skip);
            set(r.reverse, f.reverse);
            set(r.twoTone, f.twoTone);
            set(r.twoToneBank, f.twoToneBank);
            set(r.rxSystem, f.rxSystem);
            set(r.txType, f.txType);
            // By now r.step holds the new step when one is set, so the offset is aligned to that
            // and not to the old step.
            if (f.offset)
                r.offset = AlignOffsetToStep(*f.offset, r.step);
            if (f.step) {
                // As the editor does when its step list is left.
                r.frequency = AlignFrequencyToStep(r.frequency, r.step);
                r.offset = AlignOffsetToStep(r.offset, r.step);
            }
        }
    });
    return result;
}

std::vector<StepMove> StepMoves(const ChannelTable& channels, const std::vector<int>& rows,
                                const BulkFields& fields) {
    // Running the real edit on a copy keeps this preview in agreement with what BulkApply does.
    ChannelTable applied = channels;
    const BulkResult result = BulkApply(applied, rows, fields);
    // In whole hertz, as the image holds them.
    auto differ = [](double a, double b) { return std::llround(a * 1e6) != std::llround(b * 1e6); };
    std::vector<StepMove> moves;
    for (const ChannelChange& c : result.change.channels) {
        if (differ(c.before.frequency, c.after.frequency))
            moves.push_back({c.index, false, c.before.frequency, c.after.frequency});
        // A requested offset is compared with the request, not with the old value: if a channel
        // held 5.0, 0.6 is asked for and 0.6 results, no move is listed.
        const double asked = fields.offset ? *fields.offset : c.before.offset;
        if (differ(asked, c.after.offset))
            moves.push_back({c.index, true, asked, c.after.offset});
    }
    return moves;
}

void FollowStartupChannel(SettingsBlock& settings, const std::vector<int>& order) {
    const int index = StartupChannelIndex(settings.startupChannel);
    if (!IsMemoryChannel(index))
        return;
    // The order holds table indexes, but the setting receives a position counted from CH0: with an
    // order starting 6, 5, 7, a start-up channel at index 5 is found at position 1, and 1 is
    // stored.
    const auto at = std::find(order.begin(), order.end(), index);
    if (at != order.end())
        settings.startupChannel = static_cast<std::int32_t>(at - order.begin());
}

MemoryChange MoveChannels(ChannelTable& channels, SettingsBlock& settings, const std::vector<int>& rows,
                          int delta) {
    const std::vector<int> moving = MemoryRows(rows);
    if (moving.empty() || (delta != -1 && delta != 1))
        return {};
    // MemoryRows returns ascending rows, so its first and last elements are enough to tell whether
    // one is at the edge.
    if ((delta < 0 && moving.front() == kFirstMemoryChannel) ||
        (delta > 0 && moving.back() == kLastMemoryChannel))
        return {};
    std::vector<int> order = IdentityOrder();
    // Each selected row swaps with its neighbour; going away from the edge keeps a block together.
    if (delta < 0) {
        // Top row first: with 6 and 7 selected, 5, 6, 7 becomes 6, 5, 7 and then 6, 7, 5. Starting
        // with row 7 would give 7, 5, 6 and split the block.
        for (int r : moving)
            std::swap(order[r - kFirstMemoryChannel], order[r - kFirstMemoryChannel - 1]);
    } else {
        for (auto it = moving.rbegin(); it != moving.rend(); ++it)
            std::swap(order[*it - kFirstMemoryChannel], order[*it - kFirstMemoryChannel + 1]);
    }
    return Rearrange(channels, settings, order);
}

MemoryChange InsertEmptyChannel(ChannelTable& channels, SettingsBlock& settings, int row) {
    if (!IsMemoryChannel(row))
        return {};
    std::vector<int> order = IdentityOrder();
    const int p = row - kFirstMemoryChannel;
    // The list briefly has one entry too many; pop_back then drops the record of the last row.
    // Inserting at the last row therefore replaces that row's own record with an empty one.
    order.insert(order.begin() + p, -1);
    order.pop_back();
    return Rearrange(channels, settings, order);
}

MemoryChange DeleteAndShiftUp(ChannelTable& channels, SettingsBlock& settings, const std::vector<int>& rows) {
    const std::vector<int> removed = MemoryRows(rows);
    if (removed.empty())
        return {};
    std::vector<int> order;
    // The binary search relies on `removed` being sorted, as MemoryRows returns it.
    for (int index : IdentityOrder())
        if (!std::binary_search(removed.begin(), removed.end(), index))
            order.push_back(index);
    // Rearrange reads an entry for every memory row, so the list must be filled up: removing two
    // rows leaves 498 entries and adds two of -1.
    order.resize(kMemoryChannelCount, -1);
    return Rearrange(channels, settings, order);
}

MemoryChange SortChannels(ChannelTable& channels, SettingsBlock& settings, const std::vector<int>& rows,
                          SortKey key) {
    const std::vector<int> slots = MemoryRows(rows);
    if (slots.size() < 2)
        return {};
    std::vector<int> sorted = slots;
    const auto before = [&](int a, int b) {
        const ChannelRecord& x = channels[a];
        const ChannelRecord& y = channels[b];
        if (x.isEmpty() != y.isEmpty())
            return y.isEmpty();
        // Two empty channels count as equal, so they keep their order and any frequency or name
        // left in them plays no part.
        if (x.isEmpty())
            return false;
        if (key == SortKey::Frequency)
            return x.frequency < y.frequency;
        const std::string nx = TrimmedName(x);
        const std::string ny = TrimmedName(y);
        if (nx.empty() != ny.empty())
            return ny.empty();
        // Names compare byte by byte with case kept, so "ZULU" sorts before "alpha".
        return nx < ny;
    };
    std::stable_sort(sorted.begin(), sorted.end(), before);
    std::vector<int> order = IdentityOrder();
    // The sorted records return to the selected rows only: if rows 5, 8 and 9 sort as 9, 5, 8, row
    // 5 gets record 9, row 8 gets 5 and row 9 gets 8.
    for (std::size_t i = 0; i < slots.size(); ++i)
        order[slots[i] - kFirstMemoryChannel] = sorted[i];
    return Rearrange(channels, settings, order);
}

int FindChannel(const ChannelTable& channels, std::string_view query, int from, bool forward) {
    const std::string_view text = Trim(query, " ");
    if (text.empty())
        return -1;
    const std::string upper = Upper(text);
    // Adding one less than the table size steps back by one without going negative: from row 0, (0
    // + 504) % 505 is 504.
    const int step = forward ? 1 : kChannelCount - 1;
    int row = ((from % kChannelCount) + kChannelCount) % kChannelCount;
    // Without this, -1 would wrap to 504 and the first step back would reach 503; from 0 it
    // reaches the last row.
    if (from < 0 && !forward)
        row = 0;
    // The last of these steps comes back to the starting row, so a match there is still found,
    // after all others.
    for (int n = 0; n < kChannelCount; ++n) {
        row = (row + step) % kChannelCount;
        if (Matches(channels[row], upper))
            return row;
    }
    return -1;
}
