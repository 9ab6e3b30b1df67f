#include "memory/channel.h"

#include "memory/value_tables.h"

std::string ChannelLabel(int index) {
    if (index >= 0 && index < kFirstMemoryChannel)
        return kSpecialChannelLabels[index];
    return std::to_string(index - kFirstMemoryChannel);
}
