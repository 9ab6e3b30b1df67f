#pragma once
// Where a byte of the radio memory image belongs: the channel record and field, the bit map, the
// settings memory or block it is part of. Names a byte that no decoded field explains, so that a
// difference in it can be told in the radio's terms.
#include <cstddef>

struct MemoryPlace {
    enum class Block {
        ChannelRecord,
        InUseMap,
        SkipMap,
        AutoDialMemory,
        PowerOnMessage,
        TwoToneBank,
        Settings,
        Other
    };
    Block block = Block::Other;
    // ChannelRecord: the channel's table index; the maps: the first and last channel whose bits
    // the byte holds.
    int channel = -1;
    int lastChannel = -1;
    int number = 0; // AutoDialMemory, TwoToneBank: counted from 1
    // ChannelRecord: the Memory CH editor's label of the field the byte is part of; none for a
    // byte of the record that no field uses.
    const char* field = nullptr;
};

MemoryPlace PlaceOfByte(std::size_t address);
