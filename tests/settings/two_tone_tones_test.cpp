// The two-tone tone lists: the master list is exactly the GET99 and MQC tones together in
// ascending order, so that a stored index means the same tone whatever the bank's type.
#include "memory/settings_block.h"
#include "settings/two_tone_tones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

namespace {
// Text that does not parse leaves the value at 0. Equal texts give identical doubles, so the tests
// can compare with == and need no tolerance.
double Hz(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
} // namespace

TEST(TwoToneTones, MasterListIsBothListsInAscendingOrder) {
    // The set both sorts the tones and merges those found in both lists, which yields the expected
    // master order directly.
    std::set<double> both;
    for (std::string_view tone : kGet99Tones)
        both.insert(Hz(tone));
    for (std::string_view tone : kMqcTones)
        both.insert(Hz(tone));
    // This must be an ASSERT: the loop below advances the iterator once per index and would run
    // past the end of a smaller set.
    ASSERT_EQ(both.size(), std::size_t(kTwoToneToneCount)); // 688.5 and 832.5 are in both
    auto it = both.begin();
    for (int i = 0; i < kTwoToneToneCount; ++i, ++it)
        EXPECT_EQ(Hz(kTwoToneMasterList[i]), *it) << "index " << i;
    EXPECT_EQ(kTwoToneMasterList[kTwoToneEmptyTone], "");
}

TEST(TwoToneTones, Get99IsFifteenHertzStepsWith688_5) {
    std::vector<double> expected;
    // Thirty-one steps run from 517.5 to 967.5. Multiples of 0.5 are exact in binary, so the
    // search for 697.5 (step 12) succeeds and 688.5 goes in just before it.
    for (int i = 0; i <= 30; ++i)
        expected.push_back(517.5 + 15 * i);
    expected.insert(std::find(expected.begin(), expected.end(), 697.5), 688.5);
    ASSERT_EQ(expected.size(), kGet99Tones.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Hz(kGet99Tones[i]), expected[i]);
    EXPECT_TRUE(std::is_sorted(kMqcTones.begin(), kMqcTones.end(),
                               [](std::string_view a, std::string_view b) { return Hz(a) < Hz(b); }));
}

TEST(TwoToneTones, IndexAndTextLookUp) {
    EXPECT_EQ(TwoToneIndex("517.5"), 22);
    EXPECT_EQ(TwoToneIndex("288.5"), 0);
    EXPECT_EQ(TwoToneIndex("2468.2"), 109);
    EXPECT_EQ(TwoToneIndex(""), kTwoToneEmptyTone);
    EXPECT_EQ(TwoToneIndex("517.50"), kTwoToneEmptyTone); // exact text only
    // Index 28 is six places after 517.5 but only three 15 Hz steps higher, because MQC tones lie
    // between them in the master list.
    EXPECT_EQ(TwoToneText(28), "562.5");
    // Indexes past the last tone, and negative ones, give empty text.
    EXPECT_EQ(TwoToneText(110), "");
    EXPECT_EQ(TwoToneText(255), "");
    EXPECT_EQ(TwoToneText(-1), "");
    EXPECT_EQ(ToneColumnsOfType(kTwoToneGet99), 4);
    EXPECT_EQ(ToneColumnsOfType(kTwoToneMqc), 3);
    EXPECT_EQ(ToneColumnsOfType(kTwoToneNon), 0);
    EXPECT_TRUE(TonesOfType(kTwoToneNon).empty());
}
