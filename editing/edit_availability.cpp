/*
 * Decides whether an Edit command would have an effect, from the selected rows and whether marks
 * are set. The moves, insert, shift and sort look just at the memory channels in the selection,
 * while Cut, Copy and Paste accept a selection of any row. It reads no channel contents, so a
 * selection of empty channels counts the same as one in use.
 */
#include "editing/edit_availability.h"

#include "memory/channel.h"

#include <algorithm>

namespace {
constexpr int kLastMemoryRow = kChannelCount - 1;

std::vector<int> MemoryRows(const std::vector<int>& rows) {
    std::vector<int> memory;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(memory),
                 [](int r) { return r >= kFirstMemoryChannel && r <= kLastMemoryRow; });
    return memory;
}
} // namespace

bool EditCommandApplies(EditCommand command, const std::vector<int>& rows, bool marked) {
    const std::vector<int> memory = MemoryRows(rows);
    switch (command) {
    case EditCommand::Cut:
    case EditCommand::Copy:
        return !rows.empty();
    case EditCommand::Paste:
        return !rows.empty() && marked;
    case EditCommand::Delete:
        // The VFO and CALL are never emptied.
        return std::any_of(rows.begin(), rows.end(), [](int r) { return r >= kP1; });
    case EditCommand::EditSelectedChannels:
        return rows.size() >= 2;
    case EditCommand::MoveUp:
        // The rows come in ascending and copy_if keeps their order, so front() is the lowest
        // memory row and back() the highest. A selection that already touches the end it would
        // move towards is refused.
        return !memory.empty() && memory.front() > kFirstMemoryChannel;
    case EditCommand::MoveDown:
        return !memory.empty() && memory.back() < kLastMemoryRow;
    case EditCommand::InsertEmptyChannel:
    case EditCommand::DeleteAndShiftUp:
        return !memory.empty();
    case EditCommand::SortByFrequency:
    case EditCommand::SortByName:
        return memory.size() >= 2;
    case EditCommand::SelectAll:
    case EditCommand::Find:
    case EditCommand::FindNext:
    case EditCommand::FindPrevious:
        return true;
    }
    return true;
}
