/*
 * Restates the raw differences between two images in the words a user sees in the channel list or
 * the channel editor. CompareImages finds them; if there are any, both images are decoded and each
 * difference is looked up by channel and field. A field in kShown takes the list's caption and
 * texts when the list shows a change, otherwise the editor's. Differences that are not about a
 * channel, or whose field has no entry, pass through unchanged. The order of the raw differences
 * is kept.
 */
#include "channel_list/listed_differences.h"

#include "channel_list/column_text.h"
#include "memory/ascii_text.h"
#include "memory/decoded_image.h"
#include "memory/value_tables.h"

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

// The channel index an element of CompareImages names ("VFO", "CH12"), or -1.
int ChannelOf(std::string_view element) {
    for (int k = 0; k < kFirstMemoryChannel; ++k)
        if (element == kSpecialChannelLabels[k])
            return k;
    // At least one character must follow "CH"; the loop below then accepts digits alone.
    if (element.size() < 3 || element.substr(0, 2) != "CH")
        return -1;
    int n = 0;
    for (char c : element.substr(2)) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    // Memory channels come after the special ones, so with five of those "CH12" gives 12 + 5 = 17.
    // A number beyond the last channel gives -1.
    return n < kChannelCount - kFirstMemoryChannel ? kFirstMemoryChannel + n : -1;
}

// A value outside the table is shown as its number, where the list would leave a blank or a
// default, so that an odd stored value can still be told apart.
template <typename Table> std::string TableText(const Table& table, int i) {
    return i >= 0 && i < int(table.size()) ? std::string(table[i]) : std::to_string(i);
}

std::string OnOff(int v) {
    return v != 0 ? "ON" : "OFF";
}

// As the editor's frequency and offset edits show a value.
std::string EditorMHz(double v) {
    // One decimal more than the list has. 145.00001 and 145.00002 both read "145.0000" there, but
    // stay distinct here.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.5f", v);
    return buf;
}

// A channel field with the list column that shows it (-1 for none) and the editor's control.
struct Shown {
    // Compared with the field name in a MemoryDifference, so the spelling must match exactly; a
    // field that matches no entry is reported raw.
    const char* field;
    int column;
    const char* editorCaption;
    std::string (*editorText)(const ChannelRecord&);
};

const Shown kShown[] = {
    {"invalid", -1, "Invalid CH", [](const ChannelRecord& c) { return OnOff(c.invalid); }},
    {"name", 3, "CH Name", [](const ChannelRecord& c) { return std::string(Trim(c.nameView(), " ")); }},
    {"frequency", 2, "Frequency", [](const ChannelRecord& c) { return EditorMHz(c.frequency); }},
    {"power", 4, "Power", [](const ChannelRecord& c) { return TableText(kPowerTexts, c.power); }},
    {"offset", 5, "Offset", [](const ChannelRecord& c) { return EditorMHz(c.offset); }},
    {"offsetShift", -1, "Offset Shift",
     [](const ChannelRecord& c) { return std::string(Trim(TableText(kShiftTexts, c.offsetShift), " ")); }},
    {"step", -1, "CH Step",
     [](const ChannelRecord& c) {
         // Table entries are structs with a text member, so TableText can't be used here.
         return c.step < kStepTable.size() ? std::string(kStepTable[c.step].text) : std::to_string(c.step);
     }},
    {"squelchType", 6, "Squelch Type",
     [](const ChannelRecord& c) { return TableText(kSquelchTypeTexts, c.squelchType); }},
    {"tone", 7, "Tone", [](const ChannelRecord& c) { return TableText(kCtcssTones, c.tone); }},
    {"tsq", 8, "TSQ", [](const ChannelRecord& c) { return TableText(kCtcssTones, c.tsq); }},
    {"dcs", 9, "DCS", [](const ChannelRecord& c) { return TableText(kDcsCodes, c.dcs); }},
    {"bclo", 10, "BCLO", [](const ChannelRecord& c) { return TableText(kOnOffTexts, c.bclo); }},
    {"toneCall", 11, "Tone Call",
     [](const ChannelRecord& c) { return TableText(kToneCallTexts, c.toneCall); }},
    {"bandwidth", 12, "WIDE/NARROW",
     [](const ChannelRecord& c) { return TableText(kBandwidthTexts, c.bandwidth); }},
    {"skip", -1, "Skip CH", [](const ChannelRecord& c) { return OnOff(c.skip); }},
    {"reverse", -1, "Reverse ON/OFF", [](const ChannelRecord& c) { return OnOff(c.reverse); }},
    {"twoTone", 13, "2Tone", [](const ChannelRecord& c) { return OnOff(c.twoTone); }},
    {"twoToneBank", 13, "Bank Select",
     [](const ChannelRecord& c) {
         // Counts from 1 as the list does: a stored 2 gives "3".
         return c.twoToneBank == 0xFF ? std::string() : std::to_string(c.twoToneBank + 1);
     }},
    {"rxSystem", -1, "Rx System",
     [](const ChannelRecord& c) { return TableText(kRxSystemTexts, c.rxSystem); }},
    {"txType", -1, "Tx Type", [](const ChannelRecord& c) { return TableText(kTxTypeTexts, c.txType); }},
};

const Shown* ShownOf(std::string_view field) {
    for (const Shown& s : kShown)
        if (field == s.field)
            return &s;
    return nullptr;
}

// One channel on both sides: the records as decoded and the list's texts of its row.
struct ChannelSides {
    ChannelRecord before, after;
    ChannelRowTexts listBefore, listAfter;
};

std::string ListText(const ChannelRowTexts& row, int column) {
    // A stored name is blank-padded; the list shows it without the padding.
    return std::string(TrimEnd(row[column]));
}

} // namespace

std::vector<MemoryDifference> ListedDifferences(const RadioImage& before, const RadioImage& after) {
    std::vector<MemoryDifference> out;
    std::vector<MemoryDifference> raw = CompareImages(before, after);
    // Equal images return here, before the cost of decoding both.
    if (raw.empty())
        return out;
    // Decoded copies of our own: the repairs made while rendering rows land in their channel
    // tables, and the caller's images stay as they were.
    auto a = std::make_unique<DecodedImage>(before);
    auto b = std::make_unique<DecodedImage>(after);
    // The channel that `sides` currently holds, -1 for none yet. Differences of the same channel
    // that follow one another share one load and one rendering of its row.
    int sidesOf = -1;
    auto sides = std::make_unique<ChannelSides>();
    for (MemoryDifference& d : raw) {
        const int k = ChannelOf(d.element);
        const Shown* shown = k >= 0 ? ShownOf(d.field) : nullptr;
        if (!shown) {
            out.push_back(std::move(d));
            continue;
        }
        if (sidesOf != k) {
            // The records before the list's texts: showing a row repairs a lost two-tone bank.
            sides->before = a->eeprom.channels[k];
            sides->after = b->eeprom.channels[k];
            sides->listBefore = ChannelRowText(a->eeprom, k);
            sides->listAfter = ChannelRowText(b->eeprom, k);
            sidesOf = k;
        }
        MemoryDifference listed{d.element, "", "", ""};
        // The list can hide a change: a tone edited on an empty channel is blank on both sides,
        // and the VFO may read "Def" twice. Such changes, and fields without a column, fall to the
        // editor's texts.
        if (shown->column >= 0 &&
            ListText(sides->listBefore, shown->column) != ListText(sides->listAfter, shown->column)) {
            listed.field = kChannelColumns[shown->column].caption;
            listed.before = ListText(sides->listBefore, shown->column);
            listed.after = ListText(sides->listAfter, shown->column);
        } else {
            listed.field = shown->editorCaption;
            listed.before = shown->editorText(sides->before);
            listed.after = shown->editorText(sides->after);
        }
        // Two fields behind one column (2Tone and its bank) show as one change.
        if (!out.empty() && out.back() == listed)
            continue;
        // The check above looks at the last entry alone. Turning 2Tone on and moving the bank from
        // 0 to 2 yields "2Tone", "Non", "3" for both fields; when they follow each other, the
        // second is dropped.
        out.push_back(std::move(listed));
    }
    return out;
}
