// The printed channel card's texts: transmit frequency with the shift, squelch in one cell.
#include "exchange/channel_card.h"
#include "memory/default_image.h"
#include "support/image_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace tqtest;

// Change is applied to a fresh simplex channel at 146.52 MHz, so a case sets what it is about and
// the remaining columns show MakeChannel's values.
struct Case {
    const char* what;
    std::function<void(ChannelRecord&)> change;
    ChannelCardRow expected;
};

TEST(ChannelCard, ColumnsOfOneChannel) {
    const Case cases[] = {
        {"repeater, plus shift, tone",
         [](ChannelRecord& c) {
             // The offset comes from MakeChannel: 145.5 plus 0.6 MHz gives the 146.1000 transmit
             // cell, and the minus case below subtracts the same 0.6.
             c.frequency = 145.5;
             c.offsetShift = 2;
             c.squelchType = 1;
             c.tone = 12;
             c.power = 1;
         },
         {"0", "RPT", "145.5000", "146.1000", "+", "Tone 100.0", "HI", "WIDE", "", "12.5kHz"}},
        {"minus shift, tone squelch",
         [](ChannelRecord& c) {
             c.frequency = 146.94;
             c.offsetShift = 1;
             c.squelchType = 2;
         },
         {"0", "RPT", "146.9400", "146.3400", "\u2212", "TSQ 88.5", "LO", "WIDE", "", "12.5kHz"}},
        {"simplex, DCS, narrow, skipped",
         [](ChannelRecord& c) {
             c.squelchType = 3;
             c.dcs = 103;
             c.bandwidth = 1;
             c.skip = 1;
             c.step = 0;
         },
         {"0", "RPT", "146.5200", "146.5200", "", "DCS 754", "LO", "NARROW", "ON", "5kHz"}},
        {"transmit outside the band",
         [](ChannelRecord& c) {
             // 173.9 + 0.6 = 174.5 MHz lies above the band, so the transmit cell holds a dash
             // while the shift column still shows the plus.
             c.frequency = 173.9;
             c.offsetShift = 2;
         },
         {"0", "RPT", "173.9000", "\u2014", "+", "", "LO", "WIDE", "", "12.5kHz"}},
    };
    for (const Case& c : cases) {
        ChannelRecord channel = MakeChannel(146.52, "RPT");
        c.change(channel);
        EXPECT_EQ(ChannelCardText(channel, kFirstMemoryChannel), c.expected) << c.what;
    }
}

TEST(ChannelCard, ListsTheChannelsInUse) {
    auto image = std::make_unique<RadioImage>(DefaultImage());
    CEeprom e(*image);
    e.DecodeImage();
    // Set after DecodeImage, which fills the channel table from the image and would overwrite
    // these entries.
    e.channels[kFirstMemoryChannel + 3] = MakeChannel(146.52, "A");
    e.channels[kFirstMemoryChannel + 4] = MakeChannel(146.55, "B");
    e.channels[kFirstMemoryChannel + 4].invalid = 1; // kept, but not in use
    std::vector<std::string> labels;
    // A memory channel's label counts from kFirstMemoryChannel, hence "3 A"; VFO and CALL have no
    // name here, which leaves the joining blank at the end.
    for (const ChannelCardRow& row : ChannelCardRows(e))
        labels.push_back(row[0] + ' ' + row[1]);
    EXPECT_EQ(labels, (std::vector<std::string>{"VFO ", "CALL ", "3 A"}));
}

} // namespace
