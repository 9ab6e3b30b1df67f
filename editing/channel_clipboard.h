#pragma once
// Copy, Cut, Paste and Delete on the channel table. A mark is a channel index, not a copy of the
// record: Paste takes what the marked channel holds at that moment. The system clipboard is not
// involved.
#include "memory/channel.h"

#include <vector>

struct ChannelMarks {
    int copySource = -1;
    int cutSource = -1;
    // Every marked row in the order of the list; the source above is its first.
    std::vector<int> rows;
    bool any() const { return copySource != -1 || cutSource != -1; }
};

void CopyChannel(ChannelMarks& marks, int selected);
void CutChannel(ChannelMarks& marks, int selected);
// Marks several rows (ascending) at once; with one row the same as CopyChannel and CutChannel.
void CopyChannels(ChannelMarks& marks, std::vector<int> rows);
void CutChannels(ChannelMarks& marks, std::vector<int> rows);
// The rows whose records changed, in the order the list must refresh them (empty: nothing
// happened). A cut source is emptied after the copy, so cutting a row onto itself empties it.
std::vector<int> PasteChannel(ChannelMarks& marks, ChannelTable& channels, int target);
// Empties the record (frequency 0.0, not in use; the other fields stay). Only memory channels
// and P1, P2, PR can be deleted; other indexes change nothing and give false.
bool DeleteChannel(ChannelTable& channels, int target);
