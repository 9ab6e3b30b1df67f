// When the Edit commands are offered: greyed exactly where choosing them would change nothing.
#include "editing/edit_availability.h"

#include "memory/channel.h"

#include <gtest/gtest.h>

namespace {

// Rows are table indexes, not channel numbers: the special rows come first, so CHn is row kCh0 +
// n.
constexpr int kCh0 = kFirstMemoryChannel;
// The last row of the table. Nothing lies below it, so Move Down is greyed here and offered one
// row higher.
constexpr int kCh499 = kChannelCount - 1;

// One call of EditCommandApplies: command, rows and marked go in, applies is the answer expected.
struct Case {
    const char* what;
    EditCommand command;
    std::vector<int> rows;
    // Whether an earlier Copy or Cut has left something to paste. Cut with no row has it set and
    // must stay greyed: a mark stands in for no selection.
    bool marked;
    bool applies;
};

// Cases come in pairs on either side of a limit. In a mixed selection one row that can change is
// enough: VFO to P1 can be deleted because of P1. Sorting needs two memory channels, so P1 with
// CH0 counts as one and is greyed.
const Case kCases[] = {
    {"copy with no row", EditCommand::Copy, {}, false, false},
    {"copy the VFO", EditCommand::Copy, {kVfo}, false, true},
    {"cut with no row", EditCommand::Cut, {}, true, false},
    {"cut a range", EditCommand::Cut, {7, 8}, false, true},
    {"paste with nothing marked", EditCommand::Paste, {10}, false, false},
    {"paste onto no row", EditCommand::Paste, {}, true, false},
    {"paste", EditCommand::Paste, {10}, true, true},
    {"delete the VFO", EditCommand::Delete, {kVfo}, false, false},
    {"delete the CALL", EditCommand::Delete, {kCall}, false, false},
    {"delete P1", EditCommand::Delete, {kP1}, false, true},
    {"delete VFO to P1", EditCommand::Delete, {kVfo, kCall, kP1}, false, true},
    {"delete with no row", EditCommand::Delete, {}, false, false},
    {"bulk edit one row", EditCommand::EditSelectedChannels, {10}, false, false},
    {"bulk edit two rows", EditCommand::EditSelectedChannels, {10, 11}, false, true},
    {"move CH0 up", EditCommand::MoveUp, {kCh0}, false, false},
    {"move CH0 and CH1 up", EditCommand::MoveUp, {kCh0, kCh0 + 1}, false, false},
    {"move CH1 up", EditCommand::MoveUp, {kCh0 + 1}, false, true},
    {"move the VFO up", EditCommand::MoveUp, {kVfo}, false, false},
    {"move PR and CH1 up", EditCommand::MoveUp, {kPr, kCh0 + 1}, false, true},
    {"move CH499 down", EditCommand::MoveDown, {kCh499}, false, false},
    {"move CH498 down", EditCommand::MoveDown, {kCh499 - 1}, false, true},
    {"move PR down", EditCommand::MoveDown, {kPr}, false, false},
    {"insert at P2", EditCommand::InsertEmptyChannel, {kP2}, false, false},
    {"insert at CH0", EditCommand::InsertEmptyChannel, {kCh0}, false, true},
    {"delete and shift the CALL", EditCommand::DeleteAndShiftUp, {kCall}, false, false},
    {"delete and shift CH499", EditCommand::DeleteAndShiftUp, {kCh499}, false, true},
    {"sort one channel", EditCommand::SortByFrequency, {kCh0}, false, false},
    {"sort P1 and CH0", EditCommand::SortByName, {kP1, kCh0}, false, false},
    {"sort two channels", EditCommand::SortByName, {kCh0, kCh0 + 3}, false, true},
    {"select all", EditCommand::SelectAll, {}, false, true},
    {"find", EditCommand::Find, {}, false, true},
    {"find next", EditCommand::FindNext, {}, false, true},
};

TEST(EditAvailability, GreysWhatWouldDoNothing) {
    // EXPECT_EQ lets the loop go on after a failure, so one run reports all wrong cases, each by
    // its text.
    for (const Case& c : kCases)
        EXPECT_EQ(EditCommandApplies(c.command, c.rows, c.marked), c.applies) << c.what;
}

} // namespace
