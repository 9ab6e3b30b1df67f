/*
 * Replays a list of channel changes forwards, or undoes it from last to first so a repeated index
 * regains its oldest value.
 */
#include "shell/channel_change.h"

void ApplyChannelChanges(ChannelTable& channels, const ChannelChanges& changes) {
    for (const ChannelChange& c : changes)
        channels.at(c.index) = c.after;
}

void RevertChannelChanges(ChannelTable& channels, const ChannelChanges& changes) {
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        channels.at(it->index) = it->before;
}
