// The comparison of two memories: names, values as dump prints them, order, raw bytes.
#include "memory/default_image.h"
#include "memory/image_compare.h"
#include "memory/memory_map.h"
#include "support/image_fixture.h"
#include "support/random_model.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Keeps the order in which CompareImages lists the differences, so its callers check order as well
// as wording.
std::vector<std::string> Texts(const RadioImage& a, const RadioImage& b) {
    std::vector<std::string> out;
    for (const MemoryDifference& d : CompareImages(a, b))
        out.push_back(d.Text());
    return out;
}

using Change = void (*)(RadioImage&);

// The change is applied to a copy of a prepared image. An empty expected list stands for a change
// that no decoded field shows; the test then puts a raw row entry in its place.
struct Case {
    const char* what;
    Change change;
    std::vector<std::string> expected;
};

} // namespace

// Rows 7 and 15 appear as CH2 and CH10, since numbered memories start at row 5. A byte that
// decodes to a field is reported under the field's name, an unowned one by row and byte, with 16
// bytes to a row.
TEST(ImageCompare, EachKindOfField) {
    const Case cases[] = {
        {"number in a record",
         [](RadioImage& i) { i[tqtest::RecordAddress(7) + 16] = 1; },
         {"CH2: power 0 -> 1"}},
        {"frequency",
         [](RadioImage& i) { setU32be(i, tqtest::RecordAddress(kCall), 145500000); },
         {"CALL: frequency 146.52 -> 145.5"}},
        {"name",
         [](RadioImage& i) { i[tqtest::RecordAddress(kP1) + 24] = 0x1A; },
         {"P1: name \"\" -> \"A\""}},
        {"in-use bit",
         [](RadioImage& i) { tqtest::SetFlag(i, mm::kInUseMap, 15, false); },
         {"CH10: invalid 0 -> 1"}},
        {"skip bit",
         [](RadioImage& i) { tqtest::SetFlag(i, mm::kSpecialSkip, kPr, true); },
         {"PR: skip 0 -> 1"}},
        {"settings number", [](RadioImage& i) { i[mm::kBeep] = 0; }, {"settings: beep 1 -> 0"}},
        {"16-bit setting",
         [](RadioImage& i) { setU16be(i, mm::kStartupChannel, 3); },
         {"settings: startupChannel 1000 -> 3"}},
        {"auto-dial memory",
         [](RadioImage& i) { i[mm::kAutoDialMemories + 3 * 16] = 0x11; },
         {"settings: autoDialMemories[3] \"\" -> \"1\""}},
        {"opaque list", [](RadioImage& i) { i[mm::kOpaque370 + 1] = 9; }, {"settings: opaque370[1] 20 -> 9"}},
        {"two-tone bank",
         [](RadioImage& i) {
             // Bank 4 starts 32 bytes into the table. Its first byte is the type and the tones
             // follow from offset 1, so offset 3 is tones[2].
             i[mm::kTwoToneBanks + 4 * 8] = 1;
             i[mm::kTwoToneBanks + 4 * 8 + 3] = 7;
         },
         {"settings: twoToneBanks[4].type 255 -> 1", "settings: twoToneBanks[4].tones[2] 0 -> 7"}},
        {"unowned byte", [](RadioImage& i) { i[8 * 16 + 5] ^= 1; }, {"row 8 byte 5: 00 -> 01"}},
        {"out-of-range to out-of-range", [](RadioImage& i) { i[mm::kLamp] = 0x30; }, {}},
    };
    for (const Case& c : cases) {
        auto before = std::make_unique<RadioImage>(DefaultImage());
        // A row without a valid frequency decodes as empty whatever its other bytes say, so the
        // rows to be changed get a usable record first.
        tqtest::PutRecord(*before, kCall);
        tqtest::PutRecord(*before, kP1);
        tqtest::PutRecord(*before, 7);
        tqtest::PutRecord(*before, 15);
        tqtest::SetFlag(*before, mm::kInUseMap, 15, true);
        tqtest::PutRecord(*before, kPr);
        // Gives the four tones of bank 4 a known value, so that the expected text can say "0 ->
        // 7".
        for (int t = 1; t <= 4; ++t)
            (*before)[mm::kTwoToneBanks + 4 * 8 + t] = 0;
        (*before)[8 * 16 + 5] = 0;
        (*before)[mm::kLamp] = 0x20; // out of range: decodes to the default
        auto after = std::make_unique<RadioImage>(*before);
        c.change(*after);
        // Lamp values 0x20 and 0x30 decode to the same default, so no field differs and the change
        // shows only as a raw byte. Its address is 0x0203, which is 32 * 16 + 3, hence row 32 byte
        // 3.
        std::vector<std::string> expected = c.expected;
        if (expected.empty() && *before != *after) // a change the decoder does not see
            expected = {"row 32 byte 3: 20 -> 30"};
        EXPECT_EQ(Texts(*before, *after), expected) << c.what;
    }
}

TEST(ImageCompare, OrderAndDirection) {
    auto a = std::make_unique<RadioImage>(DefaultImage());
    auto b = std::make_unique<RadioImage>(*a);
    (*b)[2000 * 16] = 0x12;                     // a row only data files carry
    (*b)[mm::kBeep] = 0;                        // settings
    tqtest::PutRecord(*b, kFirstMemoryChannel); // CH0 gets a record
    tqtest::PutRecord(*b, kVfo, 150000000);     // VFO
    // The changes were made in the reverse of the order they must be listed in: VFO, CH0,
    // settings, raw bytes.
    std::vector<MemoryDifference> d = CompareImages(*a, *b);
    ASSERT_GE(d.size(), 4u);
    EXPECT_EQ(d.front().element, "VFO");
    EXPECT_EQ(d.back().Text(), "row 2000 byte 0: FF -> 12");
    // Settings after the channels, raw bytes (here those PutRecord clears) after the settings.
    auto beep =
        std::find_if(d.begin(), d.end(), [](const MemoryDifference& e) { return e.element == "settings"; });
    ASSERT_NE(beep, d.end());
    EXPECT_EQ(beep->Text(), "settings: beep 1 -> 0");
    // The search stopped at the first settings entry, so this also shows that beep is the only
    // one: a second would have a non-empty element.
    for (auto it = beep + 1; it != d.end(); ++it)
        EXPECT_TRUE(it->element.empty()) << it->Text();
    bool sawCh0 = false;
    for (const MemoryDifference& e : d) {
        sawCh0 = sawCh0 || e.element == "CH0";
        EXPECT_FALSE(e.element == "VFO" && sawCh0) << "VFO after CH0";
    }
    // The other way round: the same entries with the values swapped.
    std::vector<MemoryDifference> back = CompareImages(*b, *a);
    ASSERT_EQ(back.size(), d.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(back[i].field, d[i].field);
        EXPECT_EQ(back[i].before, d[i].after);
    }
}

// With its record at 0xFF, row 9 decodes as empty and the differences belong to CH4. Bytes 23 and
// 31, which no field owns, must not turn up as raw entries beside them.
TEST(ImageCompare, DeletingAChannelListsItsFieldsNotItsBytes) {
    auto a = std::make_unique<RadioImage>(DefaultImage());
    tqtest::PutRecord(*a, 9);
    tqtest::SetFlag(*a, mm::kInUseMap, 9, true);
    auto b = std::make_unique<RadioImage>(*a);
    std::fill_n(b->begin() + tqtest::RecordAddress(9), mm::kChannelRecordSize, 0xFF);
    tqtest::SetFlag(*b, mm::kInUseMap, 9, false);
    for (const MemoryDifference& d : CompareImages(*a, *b))
        EXPECT_EQ(d.element, "CH4") << d.Text();
}

TEST(ImageCompare, RandomPairsListEveryDifference) {
    std::mt19937 rng(11);
    for (int round = 0; round < 30; ++round) {
        auto a = std::make_unique<RadioImage>(tqtest::RandomImage(rng));
        auto b = std::make_unique<RadioImage>(*a);
        // Gives 0 to 4 random writes. A write may put back the value already there, so the test
        // cannot count on a difference for each one and compares the images instead.
        const int changes = round % 5;
        for (int i = 0; i < changes; ++i)
            (*b)[rng() % kImageSize] = static_cast<std::uint8_t>(rng());
        // The list must be empty exactly when the images are equal, so nothing is missed and
        // nothing is invented.
        std::vector<MemoryDifference> d = CompareImages(*a, *b);
        EXPECT_EQ(d.empty(), *a == *b) << round;
        for (const MemoryDifference& e : d) {
            EXPECT_NE(e.before, e.after) << e.Text();
            EXPECT_FALSE(e.field.empty());
        }
    }
    auto x = std::make_unique<RadioImage>(tqtest::RandomImage(rng));
    auto y = std::make_unique<RadioImage>(tqtest::RandomImage(rng));
    EXPECT_FALSE(CompareImages(*x, *y).empty());
    EXPECT_EQ(DifferingRowCount(*x, *x), 0);
}
