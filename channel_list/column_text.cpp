/*
 * Turns decoded channel records into the texts of the channel list and supplies the candidate
 * texts from which column widths are measured. ChannelRowText takes the whole CEeprom because the
 * VFO's tone columns depend on the settings and because the two-tone column may write a repair
 * into the channel table. ChannelAirText needs one record and changes nothing. Column numbers tie
 * the parts together: a text that either function can put in a column has to be covered by the
 * same column's case in ColumnPossibleTexts, or it may be cut off.
 */
#include "channel_list/column_text.h"

#include "memory/transmit_frequency.h"
#include "memory/value_tables.h"

#include <cstdio>
#include <iterator>

namespace {
std::string mhz(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

const char* squelchText(std::uint8_t type) {
    switch (type) {
    case 1:
        return "Tone";
    case 2:
        return "TSQ";
    case 3:
        return "DCS";
    default:
        return "Off";
    }
}

// Shows the bank number, or repairs a channel whose bank is gone and shows "Non".
std::string twoToneText(CEeprom& eeprom, ChannelRecord& ch) {
    if (ch.twoTone == 0)
        return "Non";
    // This case clears the switch alone and leaves the bank and the system fields as they are,
    // unlike the repair further down.
    if (ch.twoToneBank == 0xFF) {
        ch.twoTone = 0;
        return "Non";
    }
    // The range test must come first, as it guards the index into the banks. Banks count from 0 in
    // the record and from 1 on screen: 2 shows as "3".
    if (ch.twoToneBank < kTwoToneBankCount &&
        eeprom.settings.twoToneBanks[ch.twoToneBank].type != kTwoToneNon)
        return std::to_string(ch.twoToneBank + 1);
    // After this the channel takes the early return at the top, so a second call changes nothing
    // more.
    ch.twoTone = 0;
    ch.twoToneBank = 0;
    ch.rxSystem = 0;
    ch.txType = 0;
    return "Non";
}

// An index past the table gives a blank cell instead of a read beyond its end.
template <std::size_t N> const char* tableText(const std::array<const char*, N>& table, std::size_t i) {
    return i < N ? table[i] : "";
}
} // namespace

ChannelRowTexts ChannelRowText(CEeprom& eeprom, int row) {
    ChannelRowTexts t;
    t[1] = ChannelLabel(row);
    ChannelRecord& ch = eeprom.channels.at(row);
    // A channel without a frequency shows its label alone. It also leaves before the two-tone
    // column, so it is not repaired.
    if (ch.frequency == 0.0)
        return t;
    const SettingsBlock& s = eeprom.settings;
    const bool vfo = row == kVfo;
    t[2] = mhz(ch.frequency);
    t[3] = ch.nameView();
    t[4] = ch.power != 0 ? "HI" : "LO";
    t[5] = mhz(ch.offset);
    t[6] = squelchText(ch.squelchType);
    // The VFO follows the radio's tone defaults unless they are OFF.
    t[7] = vfo && s.toneDefault != 39 ? "Def" : tableText(kCtcssTones, ch.tone);
    // With ctcssDefault at 12 the VFO shows "Def" whatever its own tsq is; at 39 it shows its own
    // tone, as memory channels do.
    t[8] = vfo && s.ctcssDefault != 39 ? "Def" : tableText(kCtcssTones, ch.tsq);
    t[9] = vfo && s.dcsDefault != 104 ? "Def" : tableText(kDcsCodes, ch.dcs);
    t[10] = ch.bclo != 0 ? "ON" : "OFF";
    // Values outside 1..3 fall back to the first text.
    t[11] = ch.toneCall >= 1 && ch.toneCall <= 3 ? kToneCallTexts[ch.toneCall] : kToneCallTexts[0];
    t[12] = ch.bandwidth != 0 ? "NARROW" : "WIDE";
    t[13] = twoToneText(eeprom, ch);
    return t;
}

AirTexts ChannelAirText(const ChannelRecord& ch) {
    if (ch.isEmpty())
        return {};
    return {ShiftText(ch), TransmitFrequencyText(ch), ch.skip != 0 ? "ON" : "",
            ch.step < kStepTable.size() ? kStepTable[ch.step].text : ""};
}

namespace {
// Each digit repeated in a number of that shape ("ddd.dddd"): one of them is the widest the font
// can set.
std::vector<std::string> digitPatterns(int whole, int fraction) {
    // For 3 and 4 this gives ten texts, "000.0000" to "999.9999".
    std::vector<std::string> texts;
    for (char d = '0'; d <= '9'; ++d)
        texts.push_back(std::string(whole, d) + "." + std::string(fraction, d));
    return texts;
}

template <typename Table> std::vector<std::string> allOf(const Table& table) {
    return {std::begin(table), std::end(table)};
}
} // namespace

std::vector<std::string> ColumnPossibleTexts(int column) {
    std::vector<std::string> texts;
    switch (column) {
    case 1:
        for (int row = 0; row < kChannelCount; ++row)
            texts.push_back(ChannelLabel(row));
        return texts;
    case 2:
        return digitPatterns(3, 4);
    case 3:
        // One text per allowed character, repeated to the full name length, since the widest
        // letter depends on the font.
        for (char c : kNameCharacterSet)
            texts.emplace_back(kNameLength, c);
        return texts;
    case 4:
        return allOf(kPowerTexts);
    case 5:
        return digitPatterns(2, 4);
    case 6:
        return {"Off", "Tone", "TSQ", "DCS"};
    case 7:
    case 8:
        // "Def" comes from the VFO row and is not in the table, so it is added by hand.
        texts = allOf(kCtcssTones);
        texts.emplace_back("Def");
        return texts;
    case 9:
        texts = allOf(kDcsCodes);
        texts.emplace_back("Def");
        return texts;
    case 10:
        return allOf(kOnOffTexts);
    case 11:
        return allOf(kToneCallTexts);
    case 12:
        return allOf(kBandwidthTexts);
    case 13:
        texts.emplace_back("Non");
        for (int bank = 1; bank <= kTwoToneBankCount; ++bank)
            texts.push_back(std::to_string(bank));
        return texts;
    case kShiftColumn:
        // The blank cell is left out, as it needs no width.
        return {"+", "\u2212"};
    case kTxColumn:
        texts = digitPatterns(3, 4);
        texts.emplace_back("\u2014");
        return texts;
    case kSkipColumn:
        return {"ON"};
    case kStepColumn:
        for (const StepEntry& step : kStepTable)
            texts.emplace_back(step.text);
        return texts;
    // Column 0 and unknown columns get an empty list.
    default:
        return texts;
    }
}
