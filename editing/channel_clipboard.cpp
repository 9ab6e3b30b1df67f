/*
 * Keeps copy and cut as marks on rows and touches records only when pasting or deleting. Setting
 * one kind of mark clears the other, so a paste finds at most one source. A copy mark survives the
 * paste and can be used again; a cut mark is spent by it.
 */
#include "editing/channel_clipboard.h"

namespace {

bool IsChannel(int index) {
    return index >= 0 && index < kChannelCount;
}

void Empty(ChannelRecord& record) {
    record.frequency = 0.0;
    record.invalid = 1;
}

} // namespace

void CopyChannel(ChannelMarks& marks, int selected) {
    marks.copySource = selected;
    marks.cutSource = -1;
    marks.rows = {selected};
}

void CutChannel(ChannelMarks& marks, int selected) {
    marks.cutSource = selected;
    marks.copySource = -1;
    marks.rows = {selected};
}

void CopyChannels(ChannelMarks& marks, std::vector<int> rows) {
    // An empty list gives -1, which stands for no mark and replaces an earlier one.
    CopyChannel(marks, rows.empty() ? -1 : rows.front());
    marks.rows = std::move(rows);
}

void CutChannels(ChannelMarks& marks, std::vector<int> rows) {
    CutChannel(marks, rows.empty() ? -1 : rows.front());
    marks.rows = std::move(rows);
}

std::vector<int> PasteChannel(ChannelMarks& marks, ChannelTable& channels, int target) {
    if (!IsChannel(target))
        return {};
    if (marks.copySource != -1) {
        if (!IsChannel(marks.copySource))
            return {};
        channels[target] = channels[marks.copySource];
        return {target};
    }
    if (marks.cutSource != -1) {
        int source = marks.cutSource;
        // Cleared before the source is checked, so a cut mark with a bad index is used up too; a
        // bad target has already returned and keeps the mark.
        marks.cutSource = -1;
        marks.rows.clear();
        if (!IsChannel(source))
            return {};
        channels[target] = channels[source];
        Empty(channels[source]);
        return {source, target};
    }
    return {};
}

bool DeleteChannel(ChannelTable& channels, int target) {
    if (target < kP1 || target >= kChannelCount)
        return false;
    Empty(channels[target]);
    return true;
}
