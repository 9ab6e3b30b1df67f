#include "channel_list/column_text.h"

#include "memory/transmit_frequency.h"
#include "memory/value_tables.h"

#include <cstdio>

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
    if (ch.twoToneBank == 0xFF) {
        ch.twoTone = 0;
        return "Non";
    }
    if (ch.twoToneBank < kTwoToneBankCount &&
        eeprom.settings.twoToneBanks[ch.twoToneBank].type != kTwoToneNon)
        return std::to_string(ch.twoToneBank + 1);
    ch.twoTone = 0;
    ch.twoToneBank = 0;
    ch.rxSystem = 0;
    ch.txType = 0;
    return "Non";
}

template <std::size_t N> const char* tableText(const std::array<const char*, N>& table, std::size_t i) {
    return i < N ? table[i] : "";
}
} // namespace

ChannelRowTexts ChannelRowText(CEeprom& eeprom, int row) {
    ChannelRowTexts t;
    t[1] = ChannelLabel(row);
    ChannelRecord& ch = eeprom.channels.at(row);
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
    t[8] = vfo && s.ctcssDefault != 39 ? "Def" : tableText(kCtcssTones, ch.tsq);
    t[9] = vfo && s.dcsDefault != 104 ? "Def" : tableText(kDcsCodes, ch.dcs);
    t[10] = ch.bclo != 0 ? "ON" : "OFF";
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
