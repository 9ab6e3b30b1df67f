/*
 * Carries out the Edit menu's commands on the channel list. A command that changes channels reads
 * the selection through SyncRows(), lets a function work on the channel table, pushes the
 * resulting change to the history and sets the selection again. Copy and Cut just set marks, which
 * Paste uses later and which the model asks about through isCut, so a change of marks ends in
 * MarksChanged(). The context menu reuses the actions of the Edit menu, so FillEditMenu() has to
 * run before CreateContextMenu().
 */
#include "editing/ui/edit_commands.h"

#include "channel_list/ui/channel_list_model.h"
#include "channel_list/ui/channel_list_view.h"
#include "editing/ui/bulk_edit_dialog.h"
#include "editing/ui/channel_cell_delegate.h"
#include "editing/ui/edit_history.h"
#include "editing/ui/find_bar.h"
#include "memory/channel_fields.h"
#include "memory/eeprom.h"
#include "memory/step_alignment.h"
#include "memory/value_tables.h"
#include "ui/frequency_notes.h"
#include "ui/status_note.h"
#include "ui/user_prompts.h"
#include "ui/value_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>

namespace {

QString RowName(int index) {
    const QString label = QString::fromStdString(ChannelLabel(index));
    return index < kFirstMemoryChannel ? label : QStringLiteral("CH") + label;
}

constexpr int kLastRow = kChannelCount - 1;

} // namespace

// Gives the first and last row and does not show gaps: CH3, CH4 and CH9 become "CH3–CH9". It
// relies on ascending rows, and no rows give an empty text.
QString RowsText(const std::vector<int>& rows) {
    if (rows.empty())
        return {};
    if (rows.size() == 1 || rows.front() == rows.back())
        return RowName(rows.front());
    return RowName(rows.front()) + QChar(0x2013) + RowName(rows.back());
}

EditCommands::EditCommands(Host host, EditHistory& history, QObject* parent)
    : QObject(parent), host_(host), history_(history) {
    // EditSelectedChannels() runs its dialog through this member instead of calling exec() itself,
    // so another function can be put in its place.
    runBulkDialog = [](BulkEditDialog& dialog) { return dialog.exec(); };
    CMyListCtrl* list = host_.list;
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    list->setItemDelegate(new ChannelCellDelegate(host_.eeprom, list));
    // Values written to cells through the model end up in StoreCell(). This function and isCut
    // below capture this, so the model must not call them once this object is gone.
    host_.model->cellWriter = [this](int row, int column, const QVariant& value) {
        return StoreCell(row, column, value);
    };
    // marks.rows is filled by a copy as well as by a cut; cutSource, which is -1 unless rows were
    // cut, tells the two apart.
    host_.model->isCut = [this](int row) {
        const ChannelMarks& marks = host_.marks;
        return marks.cutSource != -1 &&
               std::find(marks.rows.begin(), marks.rows.end(), row) != marks.rows.end();
    };
    connect(host_.findBar, &FindBar::findRequested, this,
            [this](const QString&, bool forward) { FindFrom(forward); });
    // The list-only shortcuts work just while the list has the focus, so it gets the focus back
    // when the bar closes.
    connect(host_.findBar, &FindBar::closed, this, [this] { host_.list->setFocus(Qt::OtherFocusReason); });
}

QAction* EditCommands::AddAction(QMenu* menu, const QString& text, void (EditCommands::*command)(),
                                 bool listOnly) {
    QAction* action = menu->addAction(text, this, command);
    if (listOnly) {
        // Only while the list has the focus: in a cell editor or the find bar these keys are the
        // text's own.
        action->setShortcutContext(Qt::WidgetShortcut);
        // Qt checks a widget shortcut against the widgets its action was added to. Being in the
        // menu alone would not make the key work in the list.
        host_.list->addAction(action);
    }
    return action;
}

void EditCommands::FillEditMenu(QMenu* menu) {
    menu->setObjectName(QStringLiteral("editMenu"));
    // The undo stack keeps the text and the enabled state of these two actions up to date, so they
    // are not entered in actions_ and UpdateEnabled() leaves them alone.
    QAction* undo = history_.stack().createUndoAction(menu, tr("&Undo"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = history_.stack().createRedoAction(menu, tr("&Redo"));
    redo->setObjectName(QStringLiteral("redoAction"));
    // Ctrl+Y as well as the desktop's own key: both are what people reach for.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // The desktop's own keys stay in front, since the first shortcut is the one a menu shows. A
    // key that is already among them is not added twice.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(key))
            redoKeys << key;
    redo->setShortcuts(redoKeys);
    menu->addAction(undo);
    menu->addAction(redo);
    menu->addSeparator();
    // An item with listOnly false keeps Qt's window-wide shortcut context, so the Find keys also
    // work while the find bar has the focus.
    struct Item {
        QString text;
        EditCommand id;
        void (EditCommands::*command)();
        QKeySequence keys;
        bool listOnly;
    };
    const Item clipboard[] = {
        {tr("Cu&t"), EditCommand::Cut, &EditCommands::Cut, QKeySequence::Cut, true},
        {tr("&Copy"), EditCommand::Copy, &EditCommands::Copy, QKeySequence::Copy, true},
        {tr("&Paste"), EditCommand::Paste, &EditCommands::Paste, QKeySequence::Paste, true},
        {tr("&Delete"), EditCommand::Delete, &EditCommands::Delete, QKeySequence::Delete, true},
        {tr("Select &All"), EditCommand::SelectAll, &EditCommands::SelectAll, QKeySequence::SelectAll, true},
    };
    const Item bulk[] = {
        {tr("&Edit Selected Channels\u2026"),
         EditCommand::EditSelectedChannels,
         &EditCommands::EditSelectedChannels,
         {},
         false},
    };
    const Item arranging[] = {
        {tr("&Move Up"), EditCommand::MoveUp, &EditCommands::MoveUp, QKeySequence(Qt::CTRL | Qt::Key_Up),
         true},
        {tr("Move D&own"), EditCommand::MoveDown, &EditCommands::MoveDown,
         QKeySequence(Qt::CTRL | Qt::Key_Down), true},
        {tr("&Insert Empty Channel"),
         EditCommand::InsertEmptyChannel,
         &EditCommands::InsertEmptyChannel,
         {},
         true},
        {tr("Delete And S&hift Up"),
         EditCommand::DeleteAndShiftUp,
         &EditCommands::DeleteAndShiftUp,
         {},
         true},
        {tr("Sort Selected By Fre&quency"),
         EditCommand::SortByFrequency,
         &EditCommands::SortByFrequency,
         {},
         true},
        {tr("Sort Selected By &Name"), EditCommand::SortByName, &EditCommands::SortByName, {}, true},
    };
    const Item finding[] = {
        {tr("&Find"), EditCommand::Find, &EditCommands::Find, QKeySequence::Find, false},
        {tr("Find Ne&xt"), EditCommand::FindNext, &EditCommands::FindNext, QKeySequence::FindNext, false},
        {tr("Find Pre&vious"), EditCommand::FindPrevious, &EditCommands::FindPrevious,
         QKeySequence::FindPrevious, false},
    };
    auto add = [&](const auto& items) {
        for (const Item& item : items) {
            // The entry in actions_ is what makes an item follow the selection in UpdateEnabled()
            // and what CreateContextMenu() looks up by command.
            QAction* action = AddAction(menu, item.text, item.command, item.listOnly);
            action->setShortcut(item.keys);
            actions_[item.id] = action;
        }
    };
    add(clipboard);
    menu->addSeparator();
    add(bulk);
    menu->addSeparator();
    add(arranging);
    menu->addSeparator();
    add(finding);
    // Keys act on the enabled state, so it follows the selection, not only the menu's opening.
    connect(menu, &QMenu::aboutToShow, this, &EditCommands::UpdateEnabled);
    // A model reset clears the selection without a selectionChanged signal, so it has to be
    // listened for separately.
    connect(host_.model, &QAbstractItemModel::modelReset, this, &EditCommands::UpdateEnabled);
    UpdateEnabled();
}

void EditCommands::UpdateEnabled() {
    const std::vector<int> rows = SelectedRows();
    for (auto& [command, action] : actions_)
        action->setEnabled(EditCommandApplies(command, rows, host_.marks.any()));
}

// Refills the rows that were marked before as well as those marked now, each once: {3, 4} before
// and {4, 5} now refill 3, 4 and 5. Without the earlier rows a former cut would keep its look. The
// actions are updated too, because Paste depends on the marks and not just on the selection.
void EditCommands::MarksChanged(const std::vector<int>& before) {
    std::vector<int> rows = before;
    rows.insert(rows.end(), host_.marks.rows.begin(), host_.marks.rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    host_.model->FillRows(rows);
    UpdateEnabled();
}

QMenu* EditCommands::CreateContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    // The Edit menu's own items, so their state and keys are the same: greyed where they would do
    // nothing for the selection now.
    UpdateEnabled();
    for (EditCommand command : {EditCommand::Copy, EditCommand::Paste, EditCommand::Cut, EditCommand::Delete})
        menu->addAction(actions_.at(command));
    menu->addSeparator();
    menu->addAction(actions_.at(EditCommand::EditSelectedChannels));
    return menu;
}

// selectedRows() promises no order. The sort makes front() the lowest row for the commands here
// and gives EditCommandApplies() the ascending rows it needs. The selection model is null until
// the list has a model.
std::vector<int> EditCommands::SelectedRows() const {
    std::vector<int> rows;
    if (!host_.list->selectionModel())
        return rows;
    for (const QModelIndex& index : host_.list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Besides returning the rows it sets the eeprom's selectedChannel: -1 for no selection, the row
// itself for one, and the list's own SelectedRow() for several. The single-row branches of Copy(),
// Cut() and Delete() read that value, so they must run after this call.
std::vector<int> EditCommands::SyncRows() {
    std::vector<int> rows = SelectedRows();
    // With one row, as the single-row commands always took it.
    host_.eeprom.selectedChannel = rows.empty()       ? -1
                                   : rows.size() == 1 ? rows.front()
                                                      : host_.list->SelectedRow();
    return rows;
}

void EditCommands::Select(const std::vector<int>& rows) {
    if (rows.empty())
        return;
    CMyListCtrl* list = host_.list;
    // Comes before the block selection, which clears and replaces whatever this call has selected.
    // In the other order the block could be lost again.
    list->SelectRow(rows.front());
    // One range for each run of consecutive rows: a range per row makes selecting a block of
    // hundreds slow.
    QItemSelection selection;
    // Rows {2, 3, 4, 8} give two ranges, 2 to 4 and 8 to 8. The rows have to be ascending for
    // neighbours to be joined.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1)
            ++end;
        selection.select(host_.model->index(rows[i], 0), host_.model->index(rows[end - 1], kColumnCount - 1));
        i = end;
    }
    list->selectionModel()->select(selection,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A single row's command has always repainted at once; a range is painted with the next event.
    if (rows.size() == 1)
        list->viewport()->repaint();
}

// Writes one line per row with tabs between the cells, leaving out column 0 and ending the last
// line with a newline too. This text is for other programs: Paste() works from the marks and does
// not read it back.
void EditCommands::PutOnSystemClipboard(const std::vector<int>& rows) {
    QStringList lines;
    for (int row : rows) {
        QStringList cells;
        for (int column = 1; column < kColumnCount; ++column)
            cells << host_.model->index(row, column).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void EditCommands::Copy() {
    // Has to be read before the new marks replace the old ones. Just the rows of a cut look
    // different in the list, so after an earlier copy there is nothing to refill.
    const std::vector<int> before = host_.marks.cutSource != -1 ? host_.marks.rows : std::vector<int>{};
    const std::vector<int> rows = SyncRows();
    // An empty selection also comes this way, with selectedChannel at -1. The system clipboard
    // then keeps its contents.
    if (rows.size() <= 1)
        CopyChannel(host_.marks, host_.eeprom.selectedChannel);
    else
        CopyChannels(host_.marks, rows);
    if (!rows.empty())
        PutOnSystemClipboard(rows);
    MarksChanged(before);
}

// Sets marks and nothing else: the channel table and the system clipboard stay as they are and no
// undo step is pushed. The table changes when Paste() follows.
void EditCommands::Cut() {
    const std::vector<int> before = host_.marks.rows;
    const std::vector<int> rows = SyncRows();
    if (rows.size() <= 1)
        CutChannel(host_.marks, host_.eeprom.selectedChannel);
    else
        CutChannels(host_.marks, rows);
    MarksChanged(before);
}

void EditCommands::Paste() {
    const std::vector<int> rows = SyncRows();
    const int target = rows.empty() ? -1 : rows.front();
    // Set marks count as at least one row, even if their list of rows is empty.
    const std::size_t count = std::max<std::size_t>(1, host_.marks.rows.size());
    if (target == -1 || !host_.marks.any())
        return;
    std::vector<int> pasted;
    // Stops at the last row. With four rows marked and CH498 as the target, pasted holds just
    // CH498 and CH499, and the undo text and the new selection go by that.
    for (std::size_t i = 0; i < count && target + int(i) <= kLastRow; ++i)
        pasted.push_back(target + int(i));
    // Read before PasteChannels() gets the marks, so that the rows of a cut are refilled even if
    // they are no longer marked afterwards.
    const std::vector<int> before = host_.marks.cutSource != -1 ? host_.marks.rows : std::vector<int>{};
    const MemoryChange change = PasteChannels(host_.marks, host_.eeprom.channels, target);
    history_.Push(change, tr("Paste ") + RowsText(pasted));
    Select(pasted);
    MarksChanged(before);
}

void EditCommands::Delete() {
    std::vector<int> rows = SyncRows();
    if (rows.size() == 1)
        rows = {host_.eeprom.selectedChannel};
    // Rows below kP1 are dropped from the deletion and from the undo text, but the selection set
    // at the end still includes them. If nothing else was selected, no undo step is pushed.
    std::vector<int> deletable;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(deletable), [](int r) { return r >= kP1; });
    if (deletable.empty())
        return;
    history_.Push(DeleteChannels(host_.eeprom.channels, deletable), tr("Delete ") + RowsText(deletable));
    Select(rows);
}

void EditCommands::SelectAll() {
    host_.list->selectAll();
}

void EditCommands::EditSelectedChannels() {
    const std::vector<int> rows = SyncRows();
    if (rows.size() < 2)
        return;
    BulkEditDialog dialog(host_.eeprom, rows, host_.window);
    if (runBulkDialog(dialog) != QDialog::Accepted)
        return;
    // The dialog is a local object, so its controls can still be read after it has closed. Rows()
    // may leave out channels that a new step would move, while the undo text names the whole
    // selection.
    const BulkResult result = BulkApply(host_.eeprom.channels, dialog.Rows(), dialog.Fields());
    history_.Push(result.change, tr("Edit ") + RowsText(rows));
    Select(rows);
}

// The common end of the move, insert, shift and sort commands. An empty change pushes no undo step
// and leaves the selection alone. The rows in the undo text are those the command was given, and
// selectAfter is where the selection goes.
void EditCommands::Arrange(const MemoryChange& change, const QString& text, const std::vector<int>& rows,
                           const std::vector<int>& selectAfter) {
    if (change.empty())
        return;
    history_.Push(change, text + QLatin1Char(' ') + RowsText(rows));
    Select(selectAfter);
}

void EditCommands::MoveUp() {
    const std::vector<int> rows = SyncRows();
    // The selection travels with the channels, so pressing the key again carries the same block
    // on: CH5 and CH6 become CH4 and CH5. Rows before the first memory channel do not move and
    // keep their place in the selection.
    std::vector<int> after;
    for (int r : rows)
        after.push_back(r >= kFirstMemoryChannel ? r - 1 : r);
    Arrange(MoveChannels(host_.eeprom.channels, host_.eeprom.settings, rows, -1), tr("Move Up"), rows, after);
}

void EditCommands::MoveDown() {
    const std::vector<int> rows = SyncRows();
    // As in MoveUp() but one row down, so CH5 and CH6 become CH6 and CH7.
    std::vector<int> after;
    for (int r : rows)
        after.push_back(r >= kFirstMemoryChannel ? r + 1 : r);
    Arrange(MoveChannels(host_.eeprom.channels, host_.eeprom.settings, rows, 1), tr("Move Down"), rows,
            after);
}

void EditCommands::InsertEmptyChannel() {
    const std::vector<int> rows = SyncRows();
    // The rows are ascending, so this finds the lowest selected memory channel. Just one empty
    // channel is inserted, however many rows are selected.
    const auto row = std::find_if(rows.begin(), rows.end(), [](int r) { return r >= kFirstMemoryChannel; });
    if (row == rows.end())
        return;
    // The last channel drops off the end: ask before it is lost.
    if (!host_.eeprom.channels[kLastRow].isEmpty() &&
        !host_.prompts.Confirm(host_.window, tr("CH499 is in use and will be lost.\n"
                                                "Insert an empty channel?")))
        return;
    // The leading :: calls the free function; without it the name would mean this method. The same
    // row names the undo step and stays selected.
    Arrange(::InsertEmptyChannel(host_.eeprom.channels, host_.eeprom.settings, *row),
            tr("Insert Empty Channel"), {*row}, {*row});
}

void EditCommands::DeleteAndShiftUp() {
    std::vector<int> rows = SyncRows();
    // Filtered here so that the undo text and the row selected afterwards refer to memory
    // channels. What remains is still ascending, which makes front() the lowest.
    std::erase_if(rows, [](int r) { return r < kFirstMemoryChannel; });
    if (rows.empty())
        return;
    Arrange(::DeleteAndShiftUp(host_.eeprom.channels, host_.eeprom.settings, rows), tr("Delete And Shift Up"),
            rows, {rows.front()});
}

void EditCommands::SortByFrequency() {
    const std::vector<int> rows = SyncRows();
    // The same rows are selected afterwards, meaning the places in the list and not the channels
    // that stood in them before the sort.
    Arrange(SortChannels(host_.eeprom.channels, host_.eeprom.settings, rows, SortKey::Frequency),
            tr("Sort By Frequency"), rows, rows);
}

void EditCommands::SortByName() {
    const std::vector<int> rows = SyncRows();
    Arrange(SortChannels(host_.eeprom.channels, host_.eeprom.settings, rows, SortKey::Name),
            tr("Sort By Name"), rows, rows);
}

void EditCommands::Find() {
    host_.findBar->Open();
}

// With the bar hidden or its text empty there is nothing to search for, so the key opens the bar
// instead. FindPrevious() does the same.
void EditCommands::FindNext() {
    if (host_.findBar->isHidden() || host_.findBar->text().isEmpty())
        Find();
    else
        FindFrom(true);
}

void EditCommands::FindPrevious() {
    if (host_.findBar->isHidden() || host_.findBar->text().isEmpty())
        Find();
    else
        FindFrom(false);
}

// Searches from the current row, or passes -1 when the list has none. A negative result means
// nothing was found: the bar is told so and the selection stays where it is.
void EditCommands::FindFrom(bool forward) {
    const QModelIndex current = host_.list->currentIndex();
    const int from = current.isValid() ? current.row() : -1;
    const int row = FindChannel(host_.eeprom.channels, host_.findBar->text().toStdString(), from, forward);
    host_.findBar->ShowResult(row >= 0);
    if (row >= 0)
        host_.list->SelectRow(row);
}

// Works on the caller's copy of the record and returns whether that copy is to be stored. It also
// tells the user when the result differs from what was typed; StoreCell() writes the table and the
// history.
bool EditCommands::StoreTypedFrequency(ChannelRecord& record, int row, double mhz) {
    // Read first, because SetTypedFrequency() may put the empty record in use.
    const bool wasEmpty = record.isEmpty();
    const TypedFrequency typed = SetTypedFrequency(record, row, mhz);
    switch (typed.outcome) {
    case TypedFrequency::NotEditable:
        return false;
    case TypedFrequency::OutOfBand: {
        // The message is built now and captured by value, since mhz and the record are gone by the
        // time the timer fires.
        const QString text = OutOfBandMessage(mhz);
        // After the cell editor has closed: a box that took its focus would have it store again.
        QTimer::singleShot(0, host_.window, [this, text] { host_.prompts.Error(host_.window, text); });
        return false;
    }
    case TypedFrequency::Aligned:
        // Twelve digits, because the default of six would show 145.00625 as 145.006 and hide the
        // very difference the note is about.
        ShowStatusNote(host_.window,
                       tr("%1 aligned to %2 (step %3 kHz)")
                           .arg(QString::number(mhz, 'g', 12), QString::number(typed.stored, 'g', 12),
                                QString::number(kStepTable[record.step].kHz, 'g', 6)));
        return true;
    case TypedFrequency::Stored:
        // A note is due just for a channel that was empty and now has a step other than the
        // default; in a channel already in use the step is not news.
        if (wasEmpty && record.step != kDefaultStep)
            ShowStatusNote(host_.window, tr("Step %1 kHz, the finest whose grid holds %2")
                                             .arg(QString::number(kStepTable[record.step].kHz, 'g', 6),
                                                  QString::number(typed.stored, 'g', 12)));
        return true;
    }
    return false;
}

// Returns false for a column without a field, a row out of range or a value that is refused, and
// then leaves both the table and the history untouched.
bool EditCommands::StoreCell(int row, int column, const QVariant& value) {
    const std::optional<ChannelField> field = FieldOfColumn(column);
    if (!field || row < 0 || row >= kChannelCount)
        return false;
    // A copy, so that a refused value cannot leave a half-changed channel in the table.
    ChannelRecord record = host_.eeprom.channels[row];
    bool stored = false;
    // The form of the value depends on the control the delegate made: a drop-down list gives a
    // table index, an edit gives text. Frequency has a path of its own because it can be aligned
    // or fall out of band.
    if (*field == ChannelField::Frequency)
        stored = StoreTypedFrequency(record, row, DecimalValue(value.toString().toStdString()));
    else if (IsTableField(*field))
        stored = SetFieldIndex(record, row, *field, value.toInt());
    else if (*field == ChannelField::Name)
        stored = SetFieldText(record, row, *field, value.toString().toLatin1().toStdString());
    else
        stored = SetFieldNumber(record, row, *field, DecimalValue(value.toString().toStdString()));
    if (!stored)
        return false;
    // An entry holds the row, the record before and the record after, so it has to be built before
    // the table is overwritten below. Storing the value a cell already has gives an empty change
    // and still counts as success.
    MemoryChange change;
    if (!(record == host_.eeprom.channels[row]))
        change.channels.push_back({row, host_.eeprom.channels[row], record});
    host_.eeprom.channels[row] = record;
    history_.Push(change, tr("Edit %1 %2").arg(RowName(row), ColumnCaption(kChannelColumns[column].caption)));
    return true;
}
