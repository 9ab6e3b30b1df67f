#include "memory/channel.h"

#include "memory/value_tables.h"

std::string ChannelLabel(int index) {
    if (index >= 0 && index < kFirstMemoryChannel)
        return kSpecialChannelLabels[index];
    return std::to_string(index - kFirstMemoryChannel);
}

ChannelRecord NewChannelRecord() {
    ChannelRecord r;
    r.invalid = 0;
    r.setName("");
    r.frequency = 155.0;
    r.offset = 0.6;
    r.power = 1;
    r.offsetShift = 0;
    r.step = kDefaultStep;
    r.squelchType = 0;
    r.tone = kDefaultTone;
    r.tsq = kDefaultTone;
    r.dcs = 0;
    r.bclo = 0;
    r.toneCall = 0;
    r.bandwidth = 0;
    r.skip = 0;
    r.reverse = 0;
    r.twoTone = 0;
    r.twoToneBank = 0xFF;
    r.rxSystem = 0;
    r.txType = 0;
    return r;
}
