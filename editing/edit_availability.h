#pragma once
// When an Edit command can do anything: the Edit menu and the list's context menu grey an item by
// this one rule, so that an item is never offered where choosing it would change nothing.
#include <vector>

enum class EditCommand {
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    EditSelectedChannels,
    MoveUp,
    MoveDown,
    InsertEmptyChannel,
    DeleteAndShiftUp,
    SortByFrequency,
    SortByName,
    Find,
    FindNext,
    FindPrevious,
};

// `rows`: the selected rows of the list, ascending; `marked`: Copy or Cut has marked rows.
bool EditCommandApplies(EditCommand command, const std::vector<int>& rows, bool marked);
