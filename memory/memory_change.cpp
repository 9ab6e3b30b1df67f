/*
 * Compares two model states record by record and can later write either side back. Each change
 * holds complete values, so applying one overwrites the whole record or settings block, including
 * edits made to it since the comparison. Records that did not differ are left alone.
 */
#include "memory/memory_change.h"

std::vector<int> MemoryChange::indexes() const {
    std::vector<int> result;
    result.reserve(channels.size());
    for (const ChannelChange& c : channels)
        result.push_back(c.index);
    return result;
}

MemoryChange DiffMemory(const ChannelTable& before, const ChannelTable& after,
                        const SettingsBlock& settingsBefore, const SettingsBlock& settingsAfter) {
    MemoryChange change;
    // Scanning upwards is what keeps the change list, and so indexes(), in ascending order.
    for (int k = 0; k < kChannelCount; ++k) {
        if (!(before[k] == after[k]))
            change.channels.push_back({k, before[k], after[k]});
    }
    if (!(settingsBefore == settingsAfter))
        change.settings = SettingsChange{settingsBefore, settingsAfter};
    return change;
}

void ApplyAfter(const MemoryChange& change, ChannelTable& channels, SettingsBlock& settings) {
    for (const ChannelChange& c : change.channels)
        channels.at(c.index) = c.after;
    if (change.settings)
        settings = change.settings->after;
}

void ApplyBefore(const MemoryChange& change, ChannelTable& channels, SettingsBlock& settings) {
    for (const ChannelChange& c : change.channels)
        channels.at(c.index) = c.before;
    if (change.settings)
        settings = change.settings->before;
}
