/*
 * Decodes both images in full and walks their models side by side, so a change is reported by
 * field name and printed value instead of by address. Each listed field also sets its source bits
 * in a shared mask. The raw byte sweep reads that mask, so it has to run after the channel and
 * settings passes; run earlier, it would repeat changes they already name.
 */
#include "memory/image_compare.h"

#include "memory/ascii_text.h"
#include "memory/decoded_image.h"
#include "memory/memory_fields.h"
#include "memory/memory_map.h"

#include <memory>

std::string MemoryDifference::Text() const {
    if (element.empty())
        return field + ": " + before + " -> " + after;
    return element + ": " + field + ' ' + before + " -> " + after;
}

namespace {

std::string elementName(int k) {
    return k < kFirstMemoryChannel ? ChannelLabel(k) : "CH" + ChannelLabel(k);
}

// Bits of the image that a listed difference accounts for.
using Explained = std::array<std::uint8_t, kImageSize>;

void compareChannel(const ChannelRecord& a, const ChannelRecord& b, int k, Explained& explained,
                    std::vector<MemoryDifference>& out) {
    if (a == b)
        return;
    // Bits are ORed in because in-use and skip flags of up to eight channels share one byte.
    // Marking only this channel's bit leaves a neighbour's flag visible to the sweep.
    auto mark = [&explained](OwnedBits bits) { explained[bits.address] |= bits.mask; };
    const std::string element = elementName(k);
    for (const ChannelField& f : ChannelFields()) {
        std::string before = f.text(a), after = f.text(b);
        if (before == after)
            continue;
        out.push_back({element, f.name, std::move(before), std::move(after)});
        f.bytes(k, mark);
    }
    // A record that became empty or stopped being empty is read differently as a whole.
    if (a.isEmpty() != b.isEmpty()) {
        for (std::size_t i = 0; i < mm::kChannelRecordSize; ++i)
            explained[mm::kChannelRecords + mm::kChannelRecordSize * static_cast<std::size_t>(k) + i] = 0xFF;
        // The in-use and skip bits lie outside the stored record, so filling the record's bytes
        // does not cover them.
        for (const ChannelField& f : ChannelFields())
            f.bytes(k, mark);
    }
}

void compareSettings(const SettingsBlock& a, const SettingsBlock& b, Explained& explained,
                     std::vector<MemoryDifference>& out) {
    if (a == b)
        return;
    // Both lists are built from the same table in the same order, so entry i names the same
    // setting in each.
    std::vector<SettingsLeaf> before = SettingsLeaves(a), after = SettingsLeaves(b);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].text == after[i].text)
            continue;
        out.push_back({"settings", before[i].path, before[i].text, after[i].text});
        for (std::size_t j = 0; j < before[i].length; ++j)
            explained[before[i].address + j] = 0xFF;
    }
}

} // namespace

std::vector<MemoryDifference> CompareImages(const RadioImage& before, const RadioImage& after) {
    std::vector<MemoryDifference> out;
    if (before == after)
        return out;
    // Each decoded pair carries its own 32,768-byte image, so these and the mask go on the heap,
    // not the stack.
    auto a = std::make_unique<DecodedImage>(before);
    auto b = std::make_unique<DecodedImage>(after);
    auto explained = std::make_unique<Explained>();
    explained->fill(0);
    for (int k = 0; k < kChannelCount; ++k)
        compareChannel(a->eeprom.channels[k], b->eeprom.channels[k], k, *explained, out);
    compareSettings(a->eeprom.settings, b->eeprom.settings, *explained, out);
    for (std::size_t addr = 0; addr < kImageSize; ++addr) {
        // XOR leaves the bits that differ and the mask removes the explained ones. With 05 against
        // 06 the XOR is 03; if only bit 0 is explained, 02 remains and the byte is listed.
        if (((before[addr] ^ after[addr]) & ~(*explained)[addr]) == 0)
            continue;
        out.push_back({"",
                       "row " + std::to_string(addr / kRowSize) + " byte " + std::to_string(addr % kRowSize),
                       HexByteText(before[addr]), HexByteText(after[addr])});
    }
    return out;
}

int DifferingRowCount(const RadioImage& a, const RadioImage& b) {
    int count = 0;
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (!std::ranges::equal(imageRow(a, row), imageRow(b, row)))
            ++count;
    return count;
}
