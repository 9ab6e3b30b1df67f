/*
 * Checks edits of the channel table: range paste, delete, move, insert, sort, bulk changes, single
 * cells, typed frequencies and search. Table gives each row an offset that encodes its index, so
 * after an edit Origins tells which record now sits where. Edits that rearrange or empty rows
 * return a MemoryChange, which ApplyBefore undoes and ApplyAfter redoes, together with the
 * start-up channel in the settings. Rows and channel numbers differ by five: row 5 is CH0 and row
 * 504 is CH499.
 */
#include "editing/channel_edits.h"

#include "memory/channel_fields.h"
#include "memory/eeprom.h"

#include "memory/value_tables.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every channel in use: index k at 140 MHz + k x 12.5 kHz, named "N<k>", with an offset of
// k x 5 kHz that tells where a record came from; `empty` lists the rows left empty.
ChannelTable Table(const std::vector<int>& empty = {}) {
    ChannelTable t{};
    for (int k = 0; k < kChannelCount; ++k) {
        t[k] = NewChannelDefaults();
        t[k].frequency = 140.0 + k * 0.0125;
        t[k].setName("N" + std::to_string(k));
        t[k].offset = k * 0.005;
    }
    // Emptying comes after filling, so a listed row keeps no name or offset from the loop above.
    for (int k : empty)
        t[k] = ChannelRecord{};
    return t;
}

// The index each row's record came from, -1 for an empty row.
int Origin(const ChannelRecord& r) {
    // The empty check comes first because a deleted row keeps its other fields, and its offset
    // would still give the old index. Rounding absorbs the floating-point error of the division,
    // which a plain conversion to int could turn into k - 1.
    return r.isEmpty() ? -1 : int(std::lround(r.offset / 0.005));
}

// Both ends are included, so rows 9 to 13 give five entries. Nothing is clamped here: the caller
// keeps both ends inside the table.
std::vector<int> Origins(const ChannelTable& t, int first, int last) {
    std::vector<int> result;
    for (int k = first; k <= last; ++k)
        result.push_back(Origin(t[k]));
    return result;
}

// The edited table and settings come in by value, so the undo works on copies and the caller's
// stay as edited. The change must hold the earlier contents of every row it touched, or the
// comparison with the original fails.
void ExpectUndoable(const ChannelTable& original, const SettingsBlock& originalSettings, ChannelTable t,
                    SettingsBlock s, const MemoryChange& change) {
    ApplyBefore(change, t, s);
    EXPECT_EQ(t, original);
    EXPECT_EQ(s, originalSettings);
}

} // namespace

// Each case compares a window that starts one row above the target, so that a write just before
// the block shows up as well as a wrong record inside it.
TEST(ChannelEditsTest, RangePasteFollowsTheClipboardRulesRowByRow) {
    struct Case {
        const char* what;
        bool cut;
        std::vector<int> marked;
        int target;
        std::vector<int> emptyRows;
        std::vector<int> expectFrom; // origins of the rows from target-1 (from 0 at the top) on
        std::vector<int> emptied;    // sources left empty
    };
    // In the cut shifted by one, rows 10 to 12 go to 11 to 13, so only row 10 gets no new record
    // and is emptied. The result needs the marked records as they were before the paste: writing
    // row 10 over row 11 first would lose record 11. Cutting rows 0 to 2 copies all three to row
    // 30 onwards but empties only row 2.
    const std::vector<Case> cases{
        {"copy a block", false, {10, 11, 12}, 20, {}, {19, 10, 11, 12, 23}, {}},
        {"at the end of the table: cut off after CH499", false, {10, 11, 12}, 503, {}, {502, 10, 11}, {}},
        {"cut a block away", true, {10, 11, 12}, 20, {}, {19, 10, 11, 12, 23}, {10, 11, 12}},
        {"cut onto itself keeps it", true, {10, 11, 12}, 10, {}, {9, 10, 11, 12, 13}, {}},
        {"cut shifted by one keeps the overlap", true, {10, 11, 12}, 11, {}, {-1, 10, 11, 12, 14}, {10}},
        {"an empty record never lands on VFO or CALL", false, {20, 21, 22}, 0, {20, 21}, {0, 1, 22, 3}, {}},
        {"cut from VFO and CALL leaves them", true, {0, 1, 2}, 30, {}, {29, 0, 1, 2, 33}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelTable t = Table(c.emptyRows);
        const ChannelTable original = t;
        ChannelMarks marks;
        if (c.cut)
            CutChannels(marks, c.marked);
        else
            CopyChannels(marks, c.marked);
        const MemoryChange change = PasteChannels(marks, t, c.target);
        // Target 0 has no row above it, so its window starts at 0. For target 503 the window is
        // rows 502 to 504, and the three expected entries end exactly at the last row.
        const int first = std::max(0, c.target - 1);
        EXPECT_EQ(Origins(t, first, first + int(c.expectFrom.size()) - 1), c.expectFrom);
        for (int s : c.emptied)
            EXPECT_TRUE(t[s].isEmpty()) << s;
        EXPECT_EQ(marks.any(), !c.cut) << "a cut mark is used up";
        // PasteChannels takes no settings, so two default blocks are enough for the settings side
        // of the undo.
        ExpectUndoable(original, {}, t, {}, change);
    }
}

TEST(ChannelEditsTest, DeleteEmptiesOnlyWhatASingleDeleteMay) {
    ChannelTable t = Table();
    const MemoryChange change = DeleteChannels(t, {0, 1, 2, 7, 504});
    // Rows 0 and 1 are passed over without stopping the rest, and the change lists only the rows
    // that were emptied.
    EXPECT_EQ(change.indexes(), (std::vector<int>{2, 7, 504}));
    EXPECT_FALSE(t[0].isEmpty());
    EXPECT_FALSE(t[1].isEmpty());
    EXPECT_TRUE(t[7].isEmpty());
    EXPECT_EQ(t[7].nameView(), "N7") << "other fields stay, as with one row";
}

TEST(ChannelEditsTest, ArrangingMovesRecordsAndTheStartupChannelFollows) {
    struct Case {
        const char* what;
        std::function<MemoryChange(ChannelTable&, SettingsBlock&)> op;
        std::vector<int> emptyRows;
        int first, last;             // rows compared
        std::vector<int> expectFrom; // origins of those rows afterwards
        // These are channel numbers, not rows. In the first case start-up channel 5 is row 10;
        // moving rows 11 and 12 up sends that record to row 12, so the number becomes 7.
        int startupBefore, startupAfter;
    };
    // Inserting at row 10 pushes the record of row 504 out of the table. A start-up channel of 499
    // then has no record left to follow and keeps its number.
    const std::vector<Case> cases{
        {"move a block up across the start-up channel",
         [](auto& t, auto& s) {
             return MoveChannels(t, s, {11, 12}, -1);
         },
         {},
         10,
         13,
         {11, 12, 10, 13},
         5,
         7},
        {"move down, start-up channel inside the block",
         [](auto& t, auto& s) {
             return MoveChannels(t, s, {11, 12}, 1);
         },
         {},
         10,
         14,
         {10, 13, 11, 12, 14},
         6,
         7},
        {"move up at CH0 moves nothing",
         [](auto& t, auto& s) {
             // Row 5 is CH0 and the rows above it are special, so the block cannot move up. Row 6
             // stays too: a block moves as a whole or not at all.
             return MoveChannels(t, s, {5, 6}, -1);
         },
         {},
         5,
         6,
         {5, 6},
         0,
         0},
        {"special rows never move",
         [](auto& t, auto& s) {
             return MoveChannels(t, s, {3, 4}, 1);
         },
         {},
         3,
         5,
         {3, 4, 5},
         1002,
         1002},
        {"insert empty shifts down and drops CH499",
         [](auto& t, auto& s) { return InsertEmptyChannel(t, s, 10); },
         {},
         9,
         11,
         {9, -1, 10},
         499,
         499},
        {"insert: start-up channel below follows",
         [](auto& t, auto& s) { return InsertEmptyChannel(t, s, 10); },
         {},
         503,
         504,
         {502, 503},
         7,
         8},
        {"delete and shift up",
         [](auto& t, auto& s) {
             // Start-up channel 9 is row 14. Both deleted rows lie above it, so its record rises
             // by two to row 12, which is channel 7.
             return DeleteAndShiftUp(t, s, {10, 12});
         },
         {},
         9,
         12,
         {9, 11, 13, 14},
         9,
         7},
        {"delete and shift up fills the end with empty",
         [](auto& t, auto& s) {
             return DeleteAndShiftUp(t, s, {10, 12});
         },
         {},
         502,
         504,
         {504, -1, -1},
         3,
         3},
        {"sort by frequency, stable with equals, empty last",
         [](auto& t, auto& s) {
             t[11].frequency = t[13].frequency; // 11 and 13 equal: 11 stays first
             // The empty row 12 goes to the end, which lifts row 14 to row 13, so start-up channel
             // 9 becomes 8.
             return SortChannels(t, s, {10, 11, 12, 13, 14}, SortKey::Frequency);
         },
         {12},
         10,
         14,
         {10, 11, 13, 14, -1},
         9,
         8},
        {"sort by name, unnamed after named, empty last",
         [](auto& t, auto& s) {
             t[10].setName("ZULU");
             t[11].setName("");
             t[13].setName("ALPHA  ");
             // The order becomes ALPHA (13), N14 (14), ZULU (10), the unnamed row 11, then the
             // empty row. Start-up channel 6 is row 11 and follows its record to row 13, channel
             // 8.
             return SortChannels(t, s, {10, 11, 12, 13, 14}, SortKey::Name);
         },
         {12},
         10,
         14,
         {13, 14, 10, 11, -1},
         6,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelTable t = Table(c.emptyRows);
        SettingsBlock s;
        s.startupChannel = c.startupBefore;
        const MemoryChange change = c.op(t, s);
        EXPECT_EQ(Origins(t, c.first, c.last), c.expectFrom);
        EXPECT_EQ(s.startupChannel, c.startupAfter);
        // The change carries settings only when the start-up channel got another number.
        EXPECT_EQ(change.settings.has_value(), c.startupBefore != c.startupAfter);
        ChannelTable undone = t;
        SettingsBlock undoneSettings = s;
        // Only the start-up channel is compared after the undo, because the sort cases also edit
        // rows inside op before the change is recorded, and undoing the sort does not take those
        // edits back.
        ApplyBefore(change, undone, undoneSettings);
        EXPECT_EQ(undoneSettings.startupChannel, c.startupBefore);
        ApplyAfter(change, undone, undoneSettings);
        EXPECT_EQ(undone, t);
    }
}

TEST(ChannelEditsTest, BulkApplySetsCheckedFieldsWithTheEditorsRules) {
    ChannelTable t = Table({12});
    t[13].invalid = 1;
    // In steps of 50 kHz this is 2900.25, which goes down to 2900, or 145.0. The offset 0.6125 is
    // 12.25 steps and goes down to 12, or 0.6.
    t[11].frequency = 145.0125;
    t[11].offset = 0.6125;
    t[10].offset = 0.6;
    BulkFields f;
    f.power = 0;
    f.step = 7; // 50 kHz: frequency and offset move down onto it
    f.skip = 1;
    const BulkResult r = BulkApply(t, {0, 10, 11, 12, 13}, f);
    // Rows 0, 10 and 11 count as applied, the VFO too although its skip flag is left alone. The
    // empty row 12 and the unused row 13 count as skipped.
    EXPECT_EQ(r.applied, 3);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(t[11].power, 0);
    EXPECT_DOUBLE_EQ(t[11].frequency, 145.0);
    EXPECT_DOUBLE_EQ(t[11].offset, 0.6);
    EXPECT_EQ(t[11].tone, kDefaultTone) << "unchecked fields stay";
    EXPECT_EQ(t[0].skip, 0) << "the VFO is never skipped";
    EXPECT_EQ(t[10].skip, 1);
    EXPECT_EQ(t[13].power, 1) << "not in use: left alone";
    EXPECT_TRUE(t[12].isEmpty());
}

TEST(ChannelEditsTest, StepMovesListWhatANewStepMoves) {
    ChannelTable t = Table({14});
    const double frequencies[] = {146.52, 146.58, 146.46, 146.525};
    for (int k = 10; k < 14; ++k) {
        t[k].frequency = frequencies[k - 10];
        t[k].offset = 0.6;
        t[k].step = 0; // 5 kHz
    }
    t[11].offset = 0.605;
    BulkFields f;
    f.step = 3; // 12.5 kHz
    const std::vector<int> rows{10, 11, 12, 13, 14};
    const std::vector<StepMove> moves = StepMoves(t, rows, f);
    // Row 13 adds nothing, since 146.525 is exactly 11722 steps of 12.5 kHz and 0.6 is 48. Row 14
    // is empty and is passed over.
    ASSERT_EQ(moves.size(), 4u);
    // Moves come in row order, the frequency before the offset. Values always go down, even when
    // the next step up is nearer: 146.46 is 11716.8 steps and becomes 11716, or 146.45.
    const StepMove expected[] = {{10, false, 146.52, 146.5125},
                                 {11, false, 146.58, 146.575},
                                 {11, true, 0.605, 0.6},
                                 {12, false, 146.46, 146.45}};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].index, expected[i].index) << i;
        EXPECT_EQ(moves[i].offset, expected[i].offset) << i;
        EXPECT_DOUBLE_EQ(moves[i].before, expected[i].before) << i;
        EXPECT_DOUBLE_EQ(moves[i].after, expected[i].after) << i;
    }
    EXPECT_DOUBLE_EQ(t[10].frequency, 146.52) << "the table itself is untouched";
    // An offset the fields set counts from what was asked for, not from what the channel held.
    f.offset = 0.61;
    // The channel's own 0.6 already fits the step, so a move appears only because 0.61 is 48.8
    // steps and goes down to 48.
    const std::vector<StepMove> withOffset = StepMoves(t, {13}, f);
    ASSERT_EQ(withOffset.size(), 1u);
    EXPECT_TRUE(withOffset[0].offset);
    EXPECT_DOUBLE_EQ(withOffset[0].before, 0.61);
    EXPECT_DOUBLE_EQ(withOffset[0].after, 0.6);
    // Without a new step or offset nothing moves.
    BulkFields power;
    power.power = 0;
    EXPECT_TRUE(StepMoves(t, rows, power).empty());
}

TEST(ChannelEditsTest, CellEditsFollowTheEditor) {
    ChannelTable t = Table({20});
    EXPECT_TRUE(SetFieldNumber(t[10], 10, ChannelField::Frequency, 145.013));
    EXPECT_DOUBLE_EQ(t[10].frequency, 145.0125);
    EXPECT_TRUE(SetFieldNumber(t[10], 10, ChannelField::Offset, 150));
    // An offset that is too large is limited, not refused: 99.9875 is 7999 steps of 12.5 kHz, the
    // last one below 100.
    EXPECT_DOUBLE_EQ(t[10].offset, 99.9875);
    // An empty channel starts with the new-channel values, then takes the edit.
    EXPECT_TRUE(SetFieldIndex(t[20], 20, ChannelField::Power, 0));
    ChannelRecord expected = NewChannelDefaults();
    expected.power = 0;
    EXPECT_EQ(t[20], expected);
    EXPECT_TRUE(SetFieldText(t[10], 10, ChannelField::Name, "ab!c%defgh"));
    // Letters are raised to capitals and the characters ! and % dropped before the name is cut to
    // seven; cutting first would leave only ABCDE.
    EXPECT_EQ(t[10].nameView(), "ABCDEFG");
    EXPECT_FALSE(SetFieldText(t[0], 0, ChannelField::Name, "X")) << "the VFO has no name";
    EXPECT_FALSE(SetFieldIndex(t[10], 10, ChannelField::Dcs, 104));
    t[11].invalid = 1;
    EXPECT_FALSE(SetFieldIndex(t[11], 11, ChannelField::Power, 0)) << "locked while not in use";
}

// An empty row gets its step from the typed value: 12.5 kHz (index 3) wins where it fits, even if
// 5 kHz (index 0) fits too, as with 146.55. A row in use keeps its step, and the value is aligned
// down to it.
TEST(ChannelEditsTest, TypedFrequencyChoosesTheStepAlignsOrRefuses) {
    using Outcome = TypedFrequency::Outcome;
    struct Case {
        const char* what;
        bool empty;
        double typed;
        Outcome outcome;
        double stored;
        int step;
    };
    const Case cases[] = {
        {"empty: off 12.5 kHz, the finest step that holds it", true, 146.52, TypedFrequency::Stored, 146.52,
         0},
        {"empty: on 12.5 kHz (and on 50 kHz)", true, 146.55, TypedFrequency::Stored, 146.55, 3},
        {"empty: 12.5 kHz", true, 146.5125, TypedFrequency::Stored, 146.5125, 3},
        {"empty: 6.25 kHz", true, 146.50625, TypedFrequency::Stored, 146.50625, 1},
        {"empty: no step holds it", true, 145.013, TypedFrequency::Aligned, 145.0125, 3},
        {"in use: the editor's alignment", false, 146.52, TypedFrequency::Aligned, 146.5125, 3},
        {"in use: on the step", false, 146.525, TypedFrequency::Stored, 146.525, 3},
        {"above the band", false, 200, TypedFrequency::OutOfBand, 140.125, 3},
        {"below the band", true, 135.9, TypedFrequency::OutOfBand, 0.0, 0},
        {"nothing typed", false, 0, TypedFrequency::OutOfBand, 140.125, 3},
    };
    for (const Case& c : cases) {
        ChannelTable t = Table({20});
        // Row 10 holds 140.125 with step 3, which is what a refused value must leave behind; the
        // empty row 20 must stay wholly empty.
        const int k = c.empty ? 20 : 10;
        const ChannelRecord before = t[k];
        const TypedFrequency typed = SetTypedFrequency(t[k], k, c.typed);
        EXPECT_EQ(typed.outcome, c.outcome) << c.what;
        EXPECT_DOUBLE_EQ(t[k].frequency, c.stored) << c.what;
        EXPECT_EQ(t[k].step, c.step) << c.what;
        if (c.outcome == TypedFrequency::OutOfBand)
            EXPECT_EQ(t[k], before) << c.what;
        else
            EXPECT_DOUBLE_EQ(typed.stored, c.stored) << c.what;
    }
    ChannelTable t = Table();
    t[11].invalid = 1;
    EXPECT_EQ(SetTypedFrequency(t[11], 11, 146.52).outcome, TypedFrequency::NotEditable);
}

TEST(ChannelEditsTest, FindMatchesNamesAndFrequencyPrefixesRoundTheTable) {
    ChannelTable t = Table({});
    // The names and frequencies from Table are wiped, so that only the three rows set below can
    // match.
    for (int k = 0; k < kChannelCount; ++k)
        t[k] = ChannelRecord{};
    auto set = [&](int k, double mhz, const char* name) {
        t[k] = NewChannelDefaults();
        t[k].frequency = mhz;
        t[k].setName(name);
    };
    set(10, 146.52, "SIMPLEX");
    set(20, 145.5, "RPT");
    set(30, 146.5, "rpt2");
    struct Case {
        const char* query;
        int from;
        bool forward;
        int expected;
    };
    // The search starts next to the given row, so -1 begins at row 0, and it goes on round the
    // end: backwards from 20, RPT is found at 30. Names match anywhere and in either case, as plex
    // in SIMPLEX, but frequencies only from their first digit, so 6.5 finds nothing. A blank query
    // matches no row.
    for (const Case& c : {Case{"146.5", -1, true, 10}, Case{"146.5", 10, true, 30},
                          Case{"146.5", 30, true, 10}, Case{"rpt", 20, true, 30}, Case{"RPT", 20, false, 30},
                          Case{"RPT", 30, false, 20}, Case{"plex", 0, true, 10}, Case{"147", -1, true, -1},
                          Case{"  ", -1, true, -1}, Case{"6.5", -1, true, -1}}) {
        SCOPED_TRACE(testing::Message() << c.query << " from " << c.from);
        EXPECT_EQ(FindChannel(t, c.query, c.from, c.forward), c.expected);
    }
}
