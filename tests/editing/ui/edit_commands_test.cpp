// The Edit menu: undo and redo of every kind of change, ranges of rows, editing in the list,
// bulk edit and find.
#include "editing/ui/bulk_edit_dialog.h"
#include "editing/ui/edit_commands.h"
#include "editing/ui/edit_history.h"
#include "editing/ui/find_bar.h"
#include "shell/ui/app_test_support.h"
#include "ui/dialog_test_helpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

using Window = std::unique_ptr<CZenorDlg>;

// The title shows whether there are unsaved changes: a trailing asterisk means modified. The tests
// read the modified state from it.
const QString kClean = QStringLiteral("Vexmor_TQ-7440 - s.dat");
const QString kModified = kClean + QLatin1Char('*');

// Finds an Edit menu item by the start of its text, with the mnemonic ampersands removed. A prefix
// is needed because the Undo item carries the name of the change, as in "Undo Edit CH2". The first
// match wins; without one the result is null.
QAction* MenuAction(CZenorDlg& window, const QString& text) {
    for (QAction* menu : window.menuBar()->actions())
        if (menu->menu() && menu->text() == QStringLiteral("&Edit"))
            for (QAction* action : menu->menu()->actions())
                if (action->text().remove('&').startsWith(text))
                    return action;
    return nullptr;
}

// Selects rows first..last as a click and a Shift+click would.
void SelectRange(CZenorDlg& window, int first, int last) {
    // The plain click comes first: it drops any earlier selection and sets the anchor from which
    // the Shift+click extends.
    ClickRow(window, first);
    CMyListCtrl* list = window.list();
    const QModelIndex index = window.listModel()->index(last, 2);
    // visualRect gives a place in the viewport, so a row that is scrolled away must be brought
    // into view before it can be clicked.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, list->visualRect(index).center());
}

// Clicks a child of the first top-level node, then waits until the tree has dropped its selection
// again, since the click may still be in progress when mouseClick returns.
void ChooseTreeNode(CZenorDlg& window, int child) {
    QTreeWidget* tree = window.tree();
    QTreeWidgetItem* item = tree->topLevelItem(0)->child(child);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QVERIFY(QTest::qWaitFor([&] { return tree->selectedItems().isEmpty(); }));
}

// The kinds of change that undoAndRedoEachChange can make. A new value needs a case in its switch
// and a row in its data function.
enum class Change { Editor, Settings, Paste, Cut, Delete, Cell, Bulk, MoveUp, Sort };

} // namespace

// Lets QTest keep a Change in a data column and QFETCH read it back. It must stand at global
// scope, outside the unnamed namespace, and before the first use as a column type.
Q_DECLARE_METATYPE(Change)

class EditCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    // The English plural forms ("2 channels").
    void initTestCase() { QVERIFY(InstallEnglishPlurals()); }
    void undoAndRedoEachChange_data();
    void undoAndRedoEachChange();
    void extendedSelectionCopiesAndPastesARange();
    void inPlaceFrequencyEditIsAlignedToTheStep();
    void inPlaceFrequencyChoosesTheStepNotesAndRefuses();
    void bulkEditSetsPowerOverARange();
    void bulkEditFieldsAreNamedByTheirLabels();
    void bulkEditWaitsForATickAndCountsRealChanges();
    void bulkEditListsWhatANewStepMovesAndLeavesThoseOut();
    void cellTextInAFallbackFontSitsOnTheRowsBaseline();
    void findGoesToNextAndPrevious();
    void cellTextStaysInItsCellAndFollowsTheFont();
    void newHistoryAfterOpen();
};

// The expected texts name channels, while the test works with rows, five higher: row 7 is CH2,
// rows 6 to 8 are CH1–CH3 and row 25 is CH20. Cut followed by Paste is named as one Paste, because
// the cut row is emptied by the paste and both go into the same undo step.
void EditCommandsTest::undoAndRedoEachChange_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("editor OK") << Change::Editor << "Undo Edit CH2";
    QTest::newRow("settings OK") << Change::Settings << "Undo VFO Setup";
    QTest::newRow("paste") << Change::Paste << "Undo Paste CH20";
    QTest::newRow("cut and paste") << Change::Cut << "Undo Paste CH20";
    QTest::newRow("delete of a range") << Change::Delete << "Undo Delete CH1\u2013CH3";
    QTest::newRow("cell") << Change::Cell << "Undo Edit CH1 Power";
    QTest::newRow("bulk") << Change::Bulk << "Undo Edit CH1\u2013CH3";
    QTest::newRow("move up") << Change::MoveUp << "Undo Move Up CH1\u2013CH3";
    QTest::newRow("sort") << Change::Sort << "Undo Sort By Name CH0\u2013CH5";
}

// Makes one change by the route its data row names, then checks that one Undo brings back
// channels, settings, image and title, and that one Redo brings the change back. The dialogs are
// replaced by functions that edit and accept at once, as a modal dialog would stop the test.
void EditCommandsTest::undoAndRedoEachChange() {
    QFETCH(Change, change);
    QFETCH(QString, undoText);
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    // All pages get the same function, so the test does not depend on which page the clicked tree
    // node opens.
    for (SettingsPage& page : window->settingsPages)
        page.run = [](CEeprom& eeprom, QWidget*) {
            eeprom.settings.vfoStep = 0;
            eeprom.settings.beep = 0;
            return int(QDialog::Accepted);
        };
    // Edits the channel in selectedChannel, as set by the click on row 7; returning Accepted is
    // what makes the window keep the edit.
    window->channelEditor = [](CEeprom& eeprom, QWidget*) {
        eeprom.channels[eeprom.selectedChannel].setName("EDITED");
        return int(QDialog::Accepted);
    };
    window->editCommands().runBulkDialog = [](BulkEditDialog& dialog) {
        // The tick comes before the value: a field that is not ticked is locked and takes no part
        // in the edit.
        dialog.findChild<QCheckBox*>(QStringLiteral("powerCheck"))->setChecked(true);
        dialog.findChild<QComboBox*>(QStringLiteral("powerCombo"))->setCurrentIndex(0);
        return int(QDialog::Accepted);
    };
    QVERIFY(FocusList(*window));
    // Copies by value, taken before the change. The decoded tables and the encoded image are held
    // apart, so both are kept and compared: undoing one without the other would go unnoticed
    // otherwise.
    const ChannelTable channels = window->eeprom.channels;
    const SettingsBlock settings = window->eeprom.settings;
    const RadioImage image = window->buffers.image;
    EditCommands& edit = window->editCommands();
    switch (change) {
    case Change::Editor:
        ClickRow(*window, 7);
        QTest::keyClick(window->list(), Qt::Key_Return);
        break;
    case Change::Settings:
        ChooseTreeNode(*window, 2);
        break;
    case Change::Paste:
    case Change::Cut:
        // Row 7 is CH2 and row 25 is CH20. Cut and Copy differ in one key; the Paste that follows
        // is what changes the data.
        ClickRow(*window, 7);
        QTest::keySequence(window->list(), change == Change::Cut ? QKeySequence::Cut : QKeySequence::Copy);
        ClickRow(*window, 25);
        QTest::keySequence(window->list(), QKeySequence::Paste);
        break;
    case Change::Delete:
        SelectRange(*window, 6, 8);
        QTest::keySequence(window->list(), QKeySequence::Delete);
        break;
    case Change::Cell:
        // Goes through the model, as a cell editor does when it commits: row 6 is CH1 and column 4
        // is the power.
        QVERIFY(window->listModel()->setData(window->listModel()->index(6, 4), 0));
        break;
    case Change::Bulk:
        SelectRange(*window, 6, 8);
        edit.EditSelectedChannels();
        break;
    case Change::MoveUp:
        SelectRange(*window, 6, 8);
        QTest::keyClick(window->list(), Qt::Key_Up, Qt::ControlModifier);
        break;
    case Change::Sort:
        // Rows 5 to 10 are CH0 to CH5, the channels the sample has in use.
        SelectRange(*window, 5, 10);
        MenuAction(*window, "Sort Selected By Name")->trigger();
        break;
    }
    QCOMPARE(window->windowTitle(), kModified);
    QAction* undo = MenuAction(*window, "Undo");
    QVERIFY(undo && undo->isEnabled());
    QCOMPARE(undo->text().remove('&'), undoText);
    const ChannelTable changed = window->eeprom.channels;
    const RadioImage changedImage = window->buffers.image;
    // Between them these cells show the changes to frequency and name in row 7 and to power in row
    // 6, so the check after Redo covers what the list displays and not just the data behind it.
    const QString changedCell = Cell(*window, 7, 2) + Cell(*window, 7, 3) + Cell(*window, 6, 4);

    // Sent to the window, not the list: Undo and Redo must work from there too.
    QTest::keySequence(window.get(), QKeySequence::Undo);
    // Undoing back to the opened state also removes the asterisk, so the window counts as
    // unmodified again.
    QCOMPARE(window->windowTitle(), kClean);
    QVERIFY(window->buffers.image == image);
    QCOMPARE(window->eeprom.settings, settings);
    QVERIFY(window->eeprom.channels == channels);
    QTest::keySequence(window.get(), QKeySequence::Redo);
    QCOMPARE(window->windowTitle(), kModified);
    QVERIFY(window->eeprom.channels == changed);
    QVERIFY(window->buffers.image == changedImage);
    QCOMPARE(Cell(*window, 7, 2) + Cell(*window, 7, 3) + Cell(*window, 6, 4), changedCell);
}

// Follows a range of three rows through Copy, as records and as clipboard text, and through Paste
// at the end of the table, where it just fits.
void EditCommandsTest::extendedSelectionCopiesAndPastesARange() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    SelectRange(*window, 6, 8);
    QCOMPARE(window->editCommands().SelectedRows(), (std::vector<int>{6, 7, 8}));
    QTest::keySequence(window->list(), QKeySequence::Copy);
    // Copy also puts plain text on the system clipboard: a line for each row, with tabs between
    // the cells.
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].split('\t').mid(0, 4), (QStringList{"1", "146.0000", "CH6", "HI"}));
    // The text begins with the label in column 1 and leaves out column 0, hence one field fewer
    // than there are columns.
    QCOMPARE(lines[0].split('\t').size(), kColumnCount - 1);
    // Enter on a range edits the row the focus is on, the one the Shift+click reached.
    int edited = -1;
    // Notes which channel was opened and rejects, so that the table is unchanged when the paste
    // below is checked.
    window->channelEditor = [&edited](CEeprom& eeprom, QWidget*) {
        edited = eeprom.selectedChannel;
        return int(QDialog::Rejected);
    };
    QTest::keyClick(window->list(), Qt::Key_Return);
    QCOMPARE(edited, 8);

    ClickRow(*window, 502); // CH497: only three rows are left to CH499
    QTest::keySequence(window->list(), QKeySequence::Paste);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(window->eeprom.channels[502 + i], window->eeprom.channels[6 + i]);
    QCOMPARE(Cell(*window, 504, 3), QStringLiteral("CH8"));
    // The selection moves to the rows just pasted, 502 to 504, which the Undo text calls
    // CH497–CH499.
    QCOMPARE(window->editCommands().SelectedRows(), (std::vector<int>{502, 503, 504}));
    QCOMPARE(MenuAction(*window, "Undo")->text().remove('&'), QStringLiteral("Undo Paste CH497\u2013CH499"));
    // A single row still pastes the same record onto one row only.
    ClickRow(*window, 5);
    // This Copy replaces the mark on the three rows. Were the old range still in force, row 41
    // would be filled as well.
    QTest::keySequence(window->list(), QKeySequence::Copy);
    ClickRow(*window, 40);
    QTest::keySequence(window->list(), QKeySequence::Paste);
    QCOMPARE(window->eeprom.channels[40], window->eeprom.channels[5]);
    QVERIFY(window->eeprom.channels[41].isEmpty());
}

// Drives the cell editors with real keys on row 30, the empty CH25: a frequency stored with Tab, a
// name dropped with Escape, and a power picked from a list.
void EditCommandsTest::inPlaceFrequencyEditIsAlignedToTheStep() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    CMyListCtrl* list = window->list();
    // An empty channel starts with the new-channel values: a 12.5 kHz step.
    const QModelIndex cell = window->listModel()->index(30, 2);
    list->setCurrentIndex(cell);
    QTest::keyClick(list, Qt::Key_F2);
    // The editor is a child widget made when editing starts, so it is looked up by object name
    // after F2.
    auto* editor = list->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("155.00000"));
    // The typed text replaces the value the editor opened with, and the letter is refused:
    // "14a5.013" leaves 145.013.
    QTest::keyClicks(editor, "14a5.013");
    QCOMPARE(editor->text(), QStringLiteral("145.013"));
    QTest::keyClick(editor, Qt::Key_Tab); // stores, then edits the name
    QTRY_COMPARE(list->currentIndex().column(), 3);
    // 145.013 lies just above 11601 steps of 0.0125 MHz, so it is stored as 145.0125.
    QCOMPARE(window->eeprom.channels[30].frequency, 145.0125);
    // Typing a frequency brings an empty channel into use, with the other new-channel values as
    // well, such as this power.
    QCOMPARE(window->eeprom.channels[30].power, 1);
    QCOMPARE(Cell(*window, 30, 2), QStringLiteral("145.0125"));
    QLineEdit* name = nullptr;
    // Found through the focus and not by name: the frequency editor has the same object name and
    // may still await deletion.
    QTRY_VERIFY((name = qobject_cast<QLineEdit*>(QApplication::focusWidget())) != nullptr);
    QCOMPARE(name->objectName(), QStringLiteral("cellEditor"));
    QTest::keyClicks(name, "ab!c");
    // Escape drops the typed name. The title stays modified all the same, because the frequency
    // was stored before.
    QTest::keyClick(name, Qt::Key_Escape);
    QCOMPARE(Cell(*window, 30, 3), QString());
    QCOMPARE(window->windowTitle(), kModified);
    // Typing on a table cell opens its list; the VFO's name is not editable.
    QVERIFY(!(window->listModel()->index(0, 3).flags() & Qt::ItemIsEditable));
    list->setCurrentIndex(window->listModel()->index(30, 4));
    QTest::keyClick(list, Qt::Key_F2);
    auto* combo = list->findChild<QComboBox*>(QStringLiteral("cellEditor"));
    QVERIFY(combo);
    // A screen reader on Linux names the list by its value; the caption comes as its description.
    QCOMPARE(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Description),
             QStringLiteral("Power"));
    QCOMPARE(combo->count(), 2);
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_COMPARE(Cell(*window, 30, 4), QStringLiteral("LO"));
    // Each cell is its own undo step: the power is now on top, above the frequency. Row 30 is
    // CH25.
    QCOMPARE(MenuAction(*window, "Undo")->text().remove('&'), QStringLiteral("Undo Edit CH25 Power"));
}

// Sets frequencies straight through the model and checks the three outcomes: aligned to the step
// in use, given a step that fits, or refused. The result of setData says whether the value was
// taken.
void EditCommandsTest::inPlaceFrequencyChoosesTheStepNotesAndRefuses() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    ChannelListModel* model = window->listModel();
    QStatusBar* bar = window->statusBar();
    // In use, 12.5 kHz step: aligned as the editor aligns, and said so.
    QVERIFY(model->setData(model->index(6, 2), QStringLiteral("146.52")));
    // 146.52 is 11721.6 steps of 0.0125 MHz; alignment goes down to 11721 steps, 146.5125, and not
    // to the nearer 146.525.
    QCOMPARE(Cell(*window, 6, 2), QStringLiteral("146.5125"));
    QCOMPARE(bar->currentMessage(), QStringLiteral("146.52 aligned to 146.5125 (step 12.5 kHz)"));
    // Empty, off the new-channel step: the finest step whose grid holds it.
    QVERIFY(model->setData(model->index(30, 2), QStringLiteral("146.52")));
    QCOMPARE(Cell(*window, 30, 2), QStringLiteral("146.5200"));
    // 146.52 is exactly 29304 steps of 0.005 MHz, so step index 0, 5 kHz, holds the typed value
    // without moving it.
    QCOMPARE(window->eeprom.channels[30].step, 0);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Step 5 kHz, the finest whose grid holds 146.52"));
    // Outside the band: refused with a message, nothing changes.
    QVERIFY(!model->setData(model->index(6, 2), QStringLiteral("200")));
    // The message may appear after setData has returned, so the test waits for it.
    QTRY_COMPARE(prompts.Kinds(), QStringList{QStringLiteral("error")});
    QCOMPARE(prompts.shown[0].text,
             QStringLiteral(
                 "200 MHz is outside the band of 136.000 to 173.995 MHz; the channel keeps its frequency."));
    QCOMPARE(Cell(*window, 6, 2), QStringLiteral("146.5125"));
    // The refused edit adds no undo step: the top one is still the CH25 edit before it.
    QCOMPARE(MenuAction(*window, "Undo")->text().remove('&'), QStringLiteral("Undo Edit CH25 Frequency"));
}

// Runs the bulk edit from the context menu over used and empty channels, then takes it back with
// one Undo.
void EditCommandsTest::bulkEditSetsPowerOverARange() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    QString resultLine;
    // Runs in place of the modal dialog. If the power list can be used before its box is ticked it
    // rejects, which leaves resultLine empty and fails the check on it below.
    window->editCommands().runBulkDialog = [&](BulkEditDialog& dialog) {
        auto* power = dialog.findChild<QComboBox*>(QStringLiteral("powerCombo"));
        auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("powerCheck"));
        if (power->isEnabled())
            return int(QDialog::Rejected); // locked until checked
        check->setChecked(true);
        power->setCurrentText(QStringLiteral("LO"));
        // The text is copied here, while the dialog still exists, for checking after it has
        // closed.
        resultLine = dialog.findChild<QLabel*>(QStringLiteral("resultLine"))->text();
        return int(QDialog::Accepted);
    };
    QVERIFY(FocusList(*window));
    SelectRange(*window, 5, 12); // CH0..CH7, of which CH6 and CH7 are empty
    std::unique_ptr<QMenu> menu(window->CreateListContextMenu());
    QAction* item = menu->actions().last();
    QCOMPARE(item->text().remove('&'), QStringLiteral("Edit Selected Channels\u2026"));
    QVERIFY(item->isEnabled());
    item->trigger();
    // Of the eight selected rows, six are in use and will change; the two empty ones are counted
    // apart and stay empty.
    QVERIFY(resultLine.startsWith(QStringLiteral("6 selected channels in use will change; 2 ")));
    for (int row = 5; row <= 10; ++row)
        QCOMPARE(Cell(*window, row, 4), QStringLiteral("LO"));
    QVERIFY(window->eeprom.channels[11].isEmpty());
    QVERIFY(window->eeprom.channels[12].isEmpty());
    // The whole bulk edit is one undo step, so a single Undo restores all six channels.
    QTest::keySequence(window.get(), QKeySequence::Undo);
    for (int row = 5; row <= 10; ++row)
        QCOMPARE(Cell(*window, row, 4), QStringLiteral("HI"));
}

// A screen reader on Linux names a drop-down list by the label whose buddy it is, not by the
// list's own accessible name: each field must have the label beside its check box as buddy.
void EditCommandsTest::bulkEditFieldsAreNamedByTheirLabels() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    BulkEditDialog dialog(window->eeprom, {5, 6}, window.get());
    QList<QCheckBox*> checks = dialog.findChildren<QCheckBox*>();
    // This box chooses whether moved channels are left out. It is not an editable field and has no
    // label and list to check.
    checks.removeOne(dialog.findChild<QCheckBox*>(QStringLiteral("leaveMovedCheck")));
    // The count guards the loop below, which would pass on an empty list. A new field in the
    // dialog changes it.
    QCOMPARE(checks.size(), 17);
    for (QCheckBox* check : checks) {
        // Widgets are tied by object name: powerCheck belongs to powerLabel, and so on. A field
        // that breaks this pattern fails here.
        const QString name = QString(check->objectName()).remove(QStringLiteral("Check"));
        auto* label = dialog.findChild<QLabel*>(name + QStringLiteral("Label"));
        QVERIFY2(label && label->buddy(), qPrintable(name));
        QCOMPARE(check->accessibleName(), label->text());
        QStringList labelledBy;
        // Asks the accessibility layer which objects label the field. The answer must be the one
        // label, neither nothing nor a second name.
        for (const auto& [target, relation] :
             QAccessible::queryAccessibleInterface(label->buddy())->relations(QAccessible::Label))
            labelledBy << target->text(QAccessible::Name);
        QCOMPARE(labelledBy, QStringList{label->text()});
    }
    // The text beside a check box toggles it, as a check box's own text would.
    auto* power = dialog.findChild<QCheckBox*>(QStringLiteral("powerCheck"));
    QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("powerLabel")), Qt::LeftButton);
    QVERIFY(power->isChecked());
    QVERIFY(dialog.findChild<QComboBox*>(QStringLiteral("powerCombo"))->isEnabled());
}

// Goes through the find bar by keyboard: opening, next, previous, no match and closing.
void EditCommandsTest::findGoesToNextAndPrevious() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    QTest::keySequence(window.get(), QKeySequence::Find);
    FindBar* bar = window->findBar();
    QVERIFY(!bar->isHidden());
    // Focus may arrive after the shortcut has been handled, so the test waits before it types.
    QTRY_VERIFY(bar->edit()->hasFocus());
    QVERIFY(bar->geometry().top() > window->list()->geometry().bottom()); // under the list
    // The text matches part of a cell: both 146.0000 in row 6 and 146.0125 in row 7 contain it, so
    // there is a next match to go to and come back from.
    QTest::keyClicks(bar->edit(), "146.0");
    QTest::keyClick(bar->edit(), Qt::Key_Return);
    QCOMPARE(window->list()->SelectedRow(), 6); // 146.0000
    QTest::keyClick(bar->edit(), Qt::Key_F3);
    QCOMPARE(window->list()->SelectedRow(), 7); // 146.0125
    QTest::keyClick(bar->edit(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(window->list()->SelectedRow(), 6);
    bar->edit()->clear();
    QTest::keyClicks(bar->edit(), "rpt");
    QTest::keyClick(bar->edit(), Qt::Key_Return);
    // Row 5 lies above the current row 6, so a search that just ran down to the end would miss it.
    QCOMPARE(window->list()->SelectedRow(), 5);
    // Added to the text already there, this makes "rptX", which no row holds.
    QTest::keyClicks(bar->edit(), "X");
    QTest::keyClick(bar->edit(), Qt::Key_Return);
    auto* result = bar->findChild<QLabel*>(QStringLiteral("findResult"));
    QCOMPARE(result->text(), QStringLiteral("No match"));
    // A screen reader reads the result, and a name for every button, the icon-only ones too.
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name),
             QStringLiteral("No match"));
    for (QAbstractButton* button : bar->findChildren<QAbstractButton*>())
        QVERIFY(!QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty());
    // A failed search is reported in the bar itself and opens no message box.
    QCOMPARE(prompts.shown.size(), 0);
    QTest::keyClick(bar->edit(), Qt::Key_Escape);
    QVERIFY(bar->isHidden());
}

// Undo steps belong to the table they were made on, so opening a file must empty the history, even
// when it is the same file.
void EditCommandsTest::newHistoryAfterOpen() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    window->editCommands().Copy();
    QVERIFY(window->listModel()->setData(window->listModel()->index(6, 4), 0));
    QVERIFY(window->editHistory().stack().canUndo());
    // The unsaved power change makes OnOpen ask first, so the answer and the file to open are
    // queued before the call.
    prompts.answers.push_back(UserPrompts::Answer::No);
    prompts.files.push_back(QString::fromStdString(folder.Path("s.dat")));
    window->OnOpen();
    QVERIFY(!window->editHistory().stack().canUndo());
    QCOMPARE(window->windowTitle(), kClean);
}

// The list draws its cells itself and keeps their laid-out texts; a text wider than its cell must
// not spill into the next one, and a new font must not reuse layouts of the old one.
void EditCommandsTest::cellTextStaysInItsCellAndFollowsTheFont() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    CMyListCtrl* list = window->list();
    const QModelIndex cell = list->model()->index(kVfo, 2); // "155.0000"
    QVERIFY(!cell.data().toString().isEmpty());
    // Paints the cell into an image of its own and returns the height in pixels of what was drawn.
    // The result is negative when something lies outside rect, or when nothing was drawn: top 80
    // and bottom -1 give -80. A result above 0 thus proves both that there is text and that it
    // stays inside.
    const auto inkRows = [&](const QFont& font, QRect rect) {
        QImage image(200, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = rect;
        option.font = font;
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            list->itemDelegate()->paint(&painter, option, cell);
        }
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Pixel (0, 0) is outside all the rectangles used, so it holds the plain white
                // background. The pale fill colour is not text either and is left out.
                const bool ink =
                    image.pixel(x, y) != image.pixel(0, 0) && image.pixel(x, y) != qRgb(255, 220, 220);
                if (!ink)
                    continue;
                if (!rect.contains(x, y))
                    return -1; // drawn outside its cell
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        return bottom - top + 1;
    };
    QFont small = list->font();
    // Sizes in pixels keep the result independent of the screen's resolution.
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(30);
    // The small font is drawn first, so that a kept layout exists when the large one asks for the
    // same text.
    const int smallInk = inkRows(small, QRect(20, 10, 160, 60));
    QVERIFY(smallInk > 0);
    // A reused layout would give both fonts the same height; the large text must be clearly
    // taller.
    QVERIFY(inkRows(large, QRect(20, 10, 160, 60)) > smallInk + 10);
    // The cell is 20 pixels wide, too narrow for the text at this size, and has free space on both
    // sides where a spill would show.
    QCOMPARE_GT(inkRows(large, QRect(90, 10, 20, 60)), 0); // clipped, yet drawn
}

// Checks two rules that are easy to confuse: OK depends on a field being ticked, the count on
// channels whose values would really differ.
void EditCommandsTest::bulkEditWaitsForATickAndCountsRealChanges() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    // CH0..CH5 in use, all HI; CH6 and CH7 empty.
    std::vector<int> rows;
    for (int row = 5; row <= 12; ++row)
        rows.push_back(row);
    BulkEditDialog dialog(window->eeprom, rows);
    QPushButton* ok =
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttons"))->button(QDialogButtonBox::Ok);
    auto* result = dialog.findChild<QLabel*>(QStringLiteral("resultLine"));
    QVERIFY(!ok->isEnabled());
    // With nothing ticked no channel changes, but the two empty ones are reported already.
    QVERIFY(result->text().startsWith(QStringLiteral("0 selected channels in use will change; 2 ")));
    dialog.findChild<QCheckBox*>(QStringLiteral("powerCheck"))->setChecked(true);
    auto* power = dialog.findChild<QComboBox*>(QStringLiteral("powerCombo"));
    power->setCurrentText(QStringLiteral("HI")); // what they hold already
    // HI is ticked but already held by all six, so OK is enabled while the count stays at 0.
    QVERIFY(ok->isEnabled());
    QVERIFY2(result->text().startsWith(QStringLiteral("0 selected channels in use will change; 2 ")),
             qPrintable(result->text()));
    power->setCurrentText(QStringLiteral("LO"));
    QVERIFY(result->text().startsWith(QStringLiteral("6 selected channels in use will change; 2 ")));
    QCOMPARE(result->accessibleName(), result->text());
    dialog.findChild<QCheckBox*>(QStringLiteral("powerCheck"))->setChecked(false);
    // With the last tick gone there is nothing to apply, so OK locks again.
    QVERIFY(!ok->isEnabled());
}

// Gives three channels a 5 kHz step, asks for 12.5 kHz, and checks which are listed as moving and
// which rows the dialog would change, first in a dialog of its own and then through the menu.
void EditCommandsTest::bulkEditListsWhatANewStepMovesAndLeavesThoseOut() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    // All three are on the 5 kHz grid. In steps of 12.5 kHz they are 11721.6, 11726.4 and exactly
    // 11722, so the first two move down to 146.5125 and 146.5750 and the third stays.
    const double frequencies[] = {146.52, 146.58, 146.525};
    for (int row = 5; row <= 7; ++row) {
        window->eeprom.channels[row].frequency = frequencies[row - 5];
        // 0.6 MHz is 48 whole steps of 12.5 kHz, so the offset does not move and adds no line to
        // the list.
        window->eeprom.channels[row].offset = 0.6;
        window->eeprom.channels[row].step = 0; // 5 kHz
    }
    const std::vector<int> rows{5, 6, 7};
    BulkEditDialog dialog(window->eeprom, rows);
    // The dialog has to be shown, since isVisible is false for any child of a hidden window.
    QVERIFY(ShowActive(&dialog));
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("movesView"));
    auto* leave = dialog.findChild<QCheckBox*>(QStringLiteral("leaveMovedCheck"));
    QVERIFY(!view->isVisible());
    dialog.findChild<QCheckBox*>(QStringLiteral("stepCheck"))->setChecked(true);
    QVERIFY(Choose(dialog.findChild<QComboBox*>(QStringLiteral("stepCombo")), QStringLiteral("12.5kHz")));
    QVERIFY(view->isVisible());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("movesLabel"))->text(),
             QStringLiteral("The new step moves the values of 2 channels:"));
    // Joins channel, field and change from the first three columns, so that one comparison covers
    // content, order and number of lines.
    QStringList listed;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        listed << QStringList{view->model()->index(r, 0).data().toString(),
                              view->model()->index(r, 1).data().toString(),
                              view->model()->index(r, 2).data().toString()}
                      .join(' ');
    QCOMPARE(listed, (QStringList{QStringLiteral("CH0 Frequency 146.5200 \u2192 146.5125"),
                                  QStringLiteral("CH1 Frequency 146.5800 \u2192 146.5750")}));
    // Left out by default: only CH2, on the new step already, takes it.
    QVERIFY(leave->isChecked());
    // Rows gives the rows that OK would change, not the selection: 5 and 6 are left out because
    // they would move.
    QCOMPARE(dialog.Rows(), std::vector<int>{7});
    auto* result = dialog.findChild<QLabel*>(QStringLiteral("resultLine"));
    QVERIFY2(result->text().startsWith(QStringLiteral("1 selected channels in use will change")),
             qPrintable(result->text()));
    // Without the tick the moving channels are included again, and the count follows at once.
    leave->setChecked(false);
    QCOMPARE(dialog.Rows(), rows);
    QVERIFY(result->text().startsWith(QStringLiteral("3 selected channels in use will change")));

    // Through the menu: OK with the default leaves the listed channels as they were.
    window->editCommands().runBulkDialog = [](BulkEditDialog& d) {
        // The leaveMovedCheck box is not touched, so what follows tests the default.
        d.findChild<QCheckBox*>(QStringLiteral("stepCheck"))->setChecked(true);
        Choose(d.findChild<QComboBox*>(QStringLiteral("stepCombo")), QStringLiteral("12.5kHz"));
        return int(QDialog::Accepted);
    };
    QVERIFY(FocusList(*window));
    SelectRange(*window, 5, 7);
    std::unique_ptr<QMenu> menu(window->CreateListContextMenu());
    menu->actions().last()->trigger();
    // The first dialog was never accepted, so the channels still hold the values set above. Rows 5
    // and 6 must keep both frequency and step: a new step with the old frequency would leave them
    // off their grid.
    QCOMPARE(window->eeprom.channels[5].frequency, 146.52);
    QCOMPARE(int(window->eeprom.channels[5].step), 0);
    QCOMPARE(window->eeprom.channels[6].frequency, 146.58);
    // Step index 3 is the 12.5 kHz chosen in the dialog; row 7 takes it because its frequency
    // already fits.
    QCOMPARE(int(window->eeprom.channels[7].step), 3);
}

// A text the font has no glyphs for comes in a fallback font of other metrics: it still sits on
// the baseline every other cell of the row uses.
void EditCommandsTest::cellTextInAFallbackFontSitsOnTheRowsBaseline() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    CMyListCtrl* list = window->list();
    // The delegate paints an index of any model, so a model with one item supplies the text
    // without touching the channel table.
    QStandardItemModel texts;
    const QString katakana = QString::fromUtf8("\u30EF\u30A4\u30C9"); // "ワイド"
    texts.appendRow(new QStandardItem(katakana));
    QFont font = list->font();
    font.setPixelSize(40); // the difference between the fonts' ascents grows with the size
    const QRect rect(0, 0, 300, 70);
    // Returns the first and last pixel rows that are not white. A blank image gives the image
    // height and -1.
    auto inkRows = [](const QImage& image) {
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::pair{top, bottom};
    };
    QImage cell(rect.size(), QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = rect;
        option.font = font;
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        // Black text in both images keeps the palette from affecting the comparison.
        option.palette.setColor(QPalette::Text, Qt::black);
        QPainter painter(&cell);
        list->itemDelegate()->paint(&painter, option, texts.index(0, 0));
    }
    // Where a Latin text's baseline lies in that cell: centred by the font's own height.
    const QFontMetricsF metrics(font);
    // The division is between integers and drops the half: a font height of 47 gives (70 - 47) / 2
    // = 11, to which the ascent is added. Other rounding could shift the expected text by a pixel
    // and fail the exact comparison.
    const qreal baseline = (rect.height() - qRound(metrics.height())) / 2 + metrics.ascent();
    QImage expected(rect.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Drawing at a point takes y as the baseline whichever font supplies the glyphs, so this
        // shows where the text belongs. The x value does not matter, as just the rows are
        // compared.
        painter.drawText(QPointF(10, baseline), katakana);
    }
    // Two blank images would compare equal, so the expected one must contain something.
    QVERIFY(inkRows(expected).second >= 0);
    QCOMPARE(inkRows(cell), inkRows(expected));
}

// Makes a main function with the QApplication that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(EditCommandsTest)
#include "edit_commands_test.moc"
