#pragma once
// What an operation on the channel table changed, as small values: enough to apply it again or
// to take it back, without a copy of the whole image.
#include "memory/channel.h"

#include <vector>

struct ChannelChange {
    int index = 0; // channel table index 0..504
    ChannelRecord before;
    ChannelRecord after;
};

using ChannelChanges = std::vector<ChannelChange>;

// Puts every change's `after` (or, taking it back, its `before`) into the table.
void ApplyChannelChanges(ChannelTable& channels, const ChannelChanges& changes);
void RevertChannelChanges(ChannelTable& channels, const ChannelChanges& changes);
