/*
 * Names channels for display and supplies the record a new channel starts from.
 */
#include "memory/channel.h"

#include "memory/value_tables.h"

std::string ChannelLabel(int index) {
    if (index >= 0 && index < kFirstMemoryChannel)
        return kSpecialChannelLabels[index];
    // Index 5 gives "0" and index 504 gives "499".
    return std::to_string(index - kFirstMemoryChannel);
}

ChannelRecord NewChannelDefaults() {
    ChannelRecord r;
    r.invalid = 0;
    r.frequency = 155.0;
    r.offset = 0.6;
    r.power = 1;
    r.step = kDefaultStep;
    r.tone = kDefaultTone;
    r.tsq = kDefaultTone;
    r.twoToneBank = 0xFF;
    return r;
}
