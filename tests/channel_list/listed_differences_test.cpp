// The difference between two memories in the list's terms: captions and texts of the list's
// columns, the editor's captions for the rest, settings and raw bytes as the comparison gives them.
#include "channel_list/listed_differences.h"
#include "memory/default_image.h"
#include "support/image_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace tqtest;

constexpr int kCh0 = kFirstMemoryChannel;

// Two memories that share CH0 (146.52 MHz, Tone 100, "RPT") and differ by `change`.
std::vector<std::string> Listed(const std::function<void(CEeprom&)>& change) {
    // Encodes the shared setup into one image, copies that image, and applies `change` to the copy
    // through a second decode and encode. Both images have thus been through EncodeImage, and what
    // it does to the setup is in both and is not listed as a difference.
    auto before = std::make_unique<RadioImage>(DefaultImage());
    {
        CEeprom e(*before);
        e.DecodeImage();
        ChannelRecord& c = e.channels[kCh0];
        c = MakeChannel(146.52, "RPT");
        c.squelchType = 1;
        c.tone = 12; // 100 Hz
        // Marks bank 2 as set. With a type of 255 the list would show "Non" for a channel using
        // it, and the two-tone case could not read "3".
        e.settings.twoToneBanks[2].type = 0;
        e.settings.toneDefault = 0; // the VFO's TONE column shows "Def"
        e.EncodeImage();
    }
    // Copied only after the encode above; until then the setup exists in the decoded records but
    // not in the image.
    auto after = std::make_unique<RadioImage>(*before);
    {
        CEeprom e(*after);
        e.DecodeImage();
        change(e);
        e.EncodeImage();
    }
    std::vector<std::string> out;
    for (const MemoryDifference& d : ListedDifferences(*before, *after))
        out.push_back(d.Text());
    return out;
}

// `expected` is the whole list of differences, so an unexpected extra line fails the case as well.
struct Case {
    const char* what;
    std::function<void(CEeprom&)> change;
    std::vector<std::string> expected;
};

TEST(ListedDifferences, CaptionsAndTextsOfTheList) {
    const Case cases[] = {
        {"frequency",
         [](CEeprom& e) { e.channels[kCh0].frequency = 146.55; },
         {"CH0: Frequency 146.5200 -> 146.5500"}},
        {"squelch type", [](CEeprom& e) { e.channels[kCh0].squelchType = 0; }, {"CH0: SQ Type Tone -> Off"}},
        {"tone", [](CEeprom& e) { e.channels[kCh0].tone = 8; }, {"CH0: TONE 100 -> 88.5"}},
        {"name without its padding",
         [](CEeprom& e) { e.channels[kCh0].setName("RPX"); },
         {"CH0: Name RPT -> RPX"}},
        {"power", [](CEeprom& e) { e.channels[kCh0].power = 1; }, {"CH0: Power LO -> HI"}},
        {"no list column: the editor's caption",
         [](CEeprom& e) { e.channels[kCh0].step = 5; },
         {"CH0: CH Step 12.5kHz -> 20kHz"}},
        {"shift", [](CEeprom& e) { e.channels[kCh0].offsetShift = 2; }, {"CH0: Offset Shift Non -> +"}},
        {"skip", [](CEeprom& e) { e.channels[kCh0].skip = 1; }, {"CH0: Skip CH OFF -> ON"}},
        {"two-tone and its bank as one column",
         [](CEeprom& e) {
             // Two fields change but one line is expected, with bank 2 shown as 3.
             e.channels[kCh0].twoTone = 1;
             e.channels[kCh0].twoToneBank = 2;
         },
         {"CH0: 2Tone Non -> 3"}},
        {"the VFO's Def: the editor's text",
         [](CEeprom& e) { e.channels[kVfo].tone = 12; },
         {"VFO: Tone 88.5 -> 100"}},
        {"settings as dump names them", [](CEeprom& e) { e.settings.beep = 0; }, {"settings: beep 1 -> 0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Listed(c.change), c.expected) << c.what;
}

TEST(ListedDifferences, RawBytesStayLast) {
    // The raw byte at 8 * 16 + 5 = 133 is row 8, byte 5. It is set to 0 in the first image so that
    // the expected "00 -> 01" does not depend on the default image.
    auto a = std::make_unique<RadioImage>(DefaultImage());
    (*a)[8 * 16 + 5] = 0;
    auto b = std::make_unique<RadioImage>(*a);
    (*b)[8 * 16 + 5] = 1; // a byte no field is read from
    // Record and in-use flag are written straight into the second image, with no decode or encode.
    // CH0 is therefore empty on one side only, which is why its old frequency is blank in the
    // expected text.
    PutRecord(*b, kCh0);
    SetFlag(*b, mm::kInUseMap, kCh0, true);
    const std::vector<MemoryDifference> d = ListedDifferences(*a, *b);
    // Stops the test here if the list is too short, since front(), d[1] and back() need those
    // entries to exist.
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(d.front().Text(), "CH0: Invalid CH ON -> OFF");
    EXPECT_EQ(d[1].Text(), "CH0: Frequency  -> 146.5200");
    EXPECT_EQ(d.back().Text(), "row 8 byte 5: 00 -> 01");
    EXPECT_TRUE(ListedDifferences(*a, *a).empty());
}

} // namespace
