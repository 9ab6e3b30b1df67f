/*
 * Turns channel records into rows of display text for the card. ChannelCardRows picks the channels
 * in use and ChannelCardText formats each one, with table indexes checked before lookup so that a
 * value outside its table gives blank text.
 */
#include "exchange/channel_card.h"

#include "memory/ascii_text.h"
#include "memory/transmit_frequency.h"
#include "memory/value_tables.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string Mhz(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

// A CTCSS tone with its tenth always shown: "100.0", "88.5".
std::string ToneText(int index) {
    // The index comes straight from the record, so it is checked at both ends before the lookup.
    if (index < 0 || index >= int(kCtcssTones.size()))
        return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", std::strtod(kCtcssTones[index], nullptr));
    return buf;
}

std::string SquelchText(const ChannelRecord& c) {
    switch (c.squelchType) {
    case 1:
        return "Tone " + ToneText(c.tone);
    case 2:
        return "TSQ " + ToneText(c.tsq);
    case 3:
        return c.dcs < kDcsCodes.size() ? std::string("DCS ") + kDcsCodes[c.dcs] : std::string();
    default:
        return {};
    }
}

} // namespace

ChannelCardRow ChannelCardText(const ChannelRecord& c, int index) {
    // The cells are filled by position and must keep the column order given beside
    // kCardColumnCount.
    const std::string name(TrimEnd(c.nameView()));
    return {ChannelLabel(index),
            name,
            Mhz(c.frequency),
            TransmitFrequencyText(c),
            ShiftText(c),
            SquelchText(c),
            c.power != 0 ? "HI" : "LO",
            c.bandwidth != 0 ? "NARROW" : "WIDE",
            c.skip != 0 ? "ON" : "",
            c.step < kStepTable.size() ? kStepTable[c.step].text : ""};
}

std::vector<ChannelCardRow> ChannelCardRows(const CEeprom& eeprom) {
    std::vector<ChannelCardRow> rows;
    for (int k = 0; k < kChannelCount; ++k) {
        const ChannelRecord& c = eeprom.channels[k];
        // Skipped channels leave no blank row, and k is passed on so that each label follows the
        // table position, not the row number.
        if (c.invalid == 0 && !c.isEmpty())
            rows.push_back(ChannelCardText(c, k));
    }
    return rows;
}
