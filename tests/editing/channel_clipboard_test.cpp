/*
 * Checks copying, cutting, pasting and deleting a single channel row. A mark remembers a row, not
 * its contents, so PasteChannel reads the table at paste time. It returns the rows it changed, and
 * an empty list means that nothing was done. A copy mark survives a paste, while a cut mark serves
 * one paste and is then cleared.
 */
#include "editing/channel_clipboard.h"

#include <gtest/gtest.h>

namespace {

ChannelTable Sample() {
    ChannelTable t{};
    for (int i = 0; i < kChannelCount; ++i) {
        // Rows 2, 5, 8 and so on stay empty, so a paste to 20 fills an empty row and one to 21
        // overwrites a used one.
        if (i % 3 == 2)
            continue; // some rows empty
        t[i].frequency = 140.0 + i * 0.0125;
        t[i].invalid = 0;
        t[i].power = 1;
        t[i].setName("C" + std::to_string(i));
    }
    return t;
}

} // namespace

TEST(ChannelClipboardTest, CopyMarkStaysAndPastesTheSourceAsItIsAtPasteTime) {
    ChannelTable t = Sample();
    ChannelMarks marks;
    CopyChannel(marks, 10);
    t[10].setName("EDITED");
    EXPECT_EQ(PasteChannel(marks, t, 20), std::vector<int>{20});
    EXPECT_EQ(PasteChannel(marks, t, 21), std::vector<int>{21});
    EXPECT_EQ(t[20], t[10]);
    EXPECT_EQ(t[21], t[10]);
    EXPECT_EQ(t[10].nameView(), "EDITED");
    EXPECT_EQ(marks.copySource, 10);
}

TEST(ChannelClipboardTest, CutMovesOnceAndEmptiesTheSourceKeepingItsOtherFields) {
    struct Case {
        int source, target;
    };
    for (const Case& c : {Case{10, 20}, Case{10, 10}, Case{kVfo, 30}, Case{kCall, 0}}) {
        SCOPED_TRACE(testing::Message() << c.source << " -> " << c.target);
        ChannelTable t = Sample();
        const ChannelRecord moved = t[c.source];
        ChannelMarks marks;
        // The cut below has to replace this earlier copy mark, which brings copySource back to -1.
        CopyChannel(marks, 7);
        CutChannel(marks, c.source);
        EXPECT_EQ(marks.copySource, -1);
        EXPECT_EQ(PasteChannel(marks, t, c.target), (std::vector<int>{c.source, c.target}));
        // Cut from 10 onto 10, the row ends up emptied and is reported twice, so there is no moved
        // record to compare.
        if (c.source != c.target) {
            EXPECT_EQ(t[c.target], moved);
        }
        EXPECT_EQ(t[c.source].frequency, 0.0);
        EXPECT_EQ(t[c.source].invalid, 1);
        EXPECT_EQ(t[c.source].nameView(), moved.nameView()) << "other fields stay";
        EXPECT_FALSE(marks.any());
        EXPECT_TRUE(PasteChannel(marks, t, 40).empty()) << "a cut mark is used up";
    }
}

TEST(ChannelClipboardTest, NothingHappensWithoutAMarkOrATarget) {
    ChannelTable t = Sample();
    const ChannelTable before = t;
    ChannelMarks marks;
    EXPECT_TRUE(PasteChannel(marks, t, 20).empty());
    CopyChannel(marks, 10);
    EXPECT_TRUE(PasteChannel(marks, t, -1).empty());
    CopyChannel(marks, -1); // Ctrl+C with no row selected
    // Copying row -1 has also dropped the mark on row 10, otherwise this paste would fill row 20.
    EXPECT_TRUE(PasteChannel(marks, t, 20).empty());
    CutChannel(marks, 10);
    EXPECT_TRUE(PasteChannel(marks, t, kEditRecord).empty());
    EXPECT_EQ(t, before);
}

TEST(ChannelClipboardTest, DeleteEmptiesOnlyP1AndAbove) {
    struct Case {
        int row;
        bool deleted;
    };
    // Row 5 is already empty in Sample (5 % 3 == 2), yet deleting it still returns true.
    for (const Case& c : {Case{-1, false}, Case{kVfo, false}, Case{kCall, false}, Case{kP1, true},
                          Case{5, true}, Case{504, true}, Case{kEditRecord, false}}) {
        ChannelTable t = Sample();
        const ChannelTable before = t;
        EXPECT_EQ(DeleteChannel(t, c.row), c.deleted) << c.row;
        if (!c.deleted) {
            EXPECT_EQ(t, before) << c.row;
            continue;
        }
        EXPECT_EQ(t[c.row].frequency, 0.0);
        EXPECT_EQ(t[c.row].invalid, 1);
        EXPECT_EQ(t[c.row].power, before[c.row].power);
    }
}
