#pragma once
// What one edit of the decoded model changed, as small values: each changed channel record
// before and after, and the settings block before and after when it changed. Undo keeps these
// instead of whole images.
#include "memory/channel.h"
#include "memory/settings_block.h"

#include <optional>
#include <vector>

struct ChannelChange {
    int index;
    ChannelRecord before;
    ChannelRecord after;
};

struct SettingsChange {
    SettingsBlock before;
    SettingsBlock after;
};

struct MemoryChange {
    std::vector<ChannelChange> channels; // ascending index
    std::optional<SettingsChange> settings;

    bool empty() const { return channels.empty() && !settings; }
    // The changed channel indexes, ascending.
    std::vector<int> indexes() const;
};

// The differences between two states of the channels 0..504 and the settings.
MemoryChange DiffMemory(const ChannelTable& before, const ChannelTable& after,
                        const SettingsBlock& settingsBefore, const SettingsBlock& settingsAfter);

// Puts the "after" values (redo) or the "before" values (undo) into the model.
void ApplyAfter(const MemoryChange& change, ChannelTable& channels, SettingsBlock& settings);
void ApplyBefore(const MemoryChange& change, ChannelTable& channels, SettingsBlock& settings);
