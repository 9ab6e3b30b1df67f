// Copy, Cut, Paste and Delete from the keyboard and the list's context menu.
#include "shell/ui/app_test_support.h"

#include <QMenu>
#include <QTreeWidget>

namespace {

using Window = std::unique_ptr<CZenorDlg>;

// Offered for two or more rows only.
const QString kBulk = QStringLiteral("Edit Selected Channels\u2026 (greyed)");

void Press(CZenorDlg& window, int row, Qt::Key key) {
    ClickRow(window, row);
    QTest::keyClick(window.list(), key, Qt::ControlModifier);
}

// The enabled state of the context menu's items after a right click on `row` (separators as "-").
QStringList MenuAfterRightClick(CZenorDlg& window, int row) {
    window.list()->SelectRow(row);
    window.SyncSelectedChannel();
    std::unique_ptr<QMenu> menu(window.CreateListContextMenu());
    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->text().remove('&') + (action->isEnabled() ? "" : " (greyed)"));
    return items;
}

// Chooses an item of the context menu for `row`, as the user would after a right click.
void Choose(CZenorDlg& window, int row, const QString& item) {
    window.list()->SelectRow(row);
    window.SyncSelectedChannel();
    std::unique_ptr<QMenu> menu(window.CreateListContextMenu());
    for (QAction* action : menu->actions())
        if (action->text().remove('&') == item && action->isEnabled())
            action->trigger();
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT
  private slots:
    void copyPastesOntoTwoRows();
    void cutMovesTheChannel_data();
    void cutMovesTheChannel();
    void deleteEmptiesTheRow();
    void contextMenuEnablesItsItems();
    void pasteWithNoMarkChangesNothing();
    void marksSurviveOpen();
};

void ClipboardTest::copyPastesOntoTwoRows() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    const ChannelRecord source = window->eeprom.channels[6];
    Press(*window, 6, Qt::Key_C);
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - s.dat"));
    Press(*window, 20, Qt::Key_V);
    Press(*window, 21, Qt::Key_V);
    for (int row : {20, 21}) {
        QCOMPARE(window->eeprom.channels[row], source);
        QCOMPARE(Cell(*window, row, 2), QStringLiteral("146.0000"));
        QCOMPARE(Cell(*window, row, 1), QString::number(row - 5));
    }
    QCOMPARE(window->eeprom.channels[6], source);
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - s.dat*"));
    QCOMPARE(window->list()->SelectedRow(), 21);
    // Encoded at once: a fresh decode of the image holds the pasted channels.
    CEeprom decoded(window->buffers.image);
    decoded.DecodeImage();
    QCOMPARE(decoded.channels[21].frequency, 146.0);
}

void ClipboardTest::cutMovesTheChannel_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::newRow("row 10 to 20") << 10 << 20;
    QTest::newRow("onto itself") << 10 << 10;
    QTest::newRow("the VFO") << 0 << 30;
    QTest::newRow("the CALL") << 1 << 31;
}

void ClipboardTest::cutMovesTheChannel() {
    QFETCH(int, source);
    QFETCH(int, target);
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    const QString frequency = Cell(*window, source, 2);
    Press(*window, source, Qt::Key_X);
    QCOMPARE(Cell(*window, source, 2), frequency); // Cut alone moves nothing
    Press(*window, target, Qt::Key_V);
    if (source != target)
        QCOMPARE(Cell(*window, target, 2), frequency);
    // The source is left empty: its label alone, pale.
    QCOMPARE(Cell(*window, source, 2), QString());
    QCOMPARE(Cell(*window, source, 1), QString::fromStdString(ChannelLabel(source)));
    QCOMPARE(window->listModel()->index(source, 1).data(Qt::ForegroundRole).value<QColor>(),
             QColor(220, 220, 220));
    QVERIFY(window->windowTitle().endsWith('*'));
    QVERIFY(MenuAfterRightClick(*window, 40).contains("Paste (greyed)"));
}

void ClipboardTest::deleteEmptiesTheRow() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    Choose(*window, 5, "Delete");
    QCOMPARE(Cell(*window, 5, 1), QStringLiteral("0"));
    QCOMPARE(Cell(*window, 5, 2), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - s.dat*"));
    CEeprom decoded(window->buffers.image);
    decoded.DecodeImage();
    QCOMPARE(decoded.channels[5].frequency, 0.0);
    QCOMPARE(decoded.channels[5].invalid, 1);

    // An empty row deleted again changes nothing in the image.
    const RadioImage image = window->buffers.image;
    Choose(*window, 11, "Delete");
    QVERIFY(window->buffers.image == image);
}

void ClipboardTest::contextMenuEnablesItsItems() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    QCOMPARE(MenuAfterRightClick(*window, 0),
             (QStringList{"Copy", "Paste (greyed)", "Cut", "Delete (greyed)", "-", kBulk}));
    QCOMPARE(MenuAfterRightClick(*window, 1),
             (QStringList{"Copy", "Paste (greyed)", "Cut", "Delete (greyed)", "-", kBulk}));
    QCOMPARE(MenuAfterRightClick(*window, 2),
             (QStringList{"Copy", "Paste (greyed)", "Cut", "Delete", "-", kBulk}));
    Choose(*window, 6, "Copy");
    QCOMPARE(MenuAfterRightClick(*window, 504), (QStringList{"Copy", "Paste", "Cut", "Delete", "-", kBulk}));
    window->list()->clearSelection();
    window->SyncSelectedChannel();
    // No row: nothing to copy, cut, paste onto or delete.
    QCOMPARE(MenuAfterRightClick(*window, -1),
             (QStringList{"Copy (greyed)", "Paste (greyed)", "Cut (greyed)", "Delete (greyed)", "-", kBulk}));
}

void ClipboardTest::pasteWithNoMarkChangesNothing() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    const ChannelTable channels = window->eeprom.channels;
    Press(*window, 20, Qt::Key_V);
    // The greyed Paste leaves the key to nobody: no cell editor opens either.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->list()));
    // Nor does Del on the VFO, whose Delete is greyed.
    ClickRow(*window, 0);
    QTest::keyClick(window->list(), Qt::Key_Delete);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->list()));
    QVERIFY(window->eeprom.channels == channels);
    QVERIFY(!window->buffers.modified());
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - s.dat"));
    // Ctrl+C with the tree focused does nothing either.
    window->tree()->setFocus();
    QTRY_COMPARE(window->listHasFocus, 0);
    QTest::keyClick(window->tree(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!window->marks.any());
}

void ClipboardTest::marksSurviveOpen() {
    TestFolder folder;
    ScriptedPrompts prompts;
    Window window = SampleWindow(prompts, folder);
    const std::string other = WriteImage(folder, "other.dat", SampleImage(149.0));
    Choose(*window, 6, "Copy");
    prompts.files = {QString::fromStdString(other)};
    window->OnOpen();
    Choose(*window, 20, "Paste");
    QCOMPARE(Cell(*window, 20, 2), QStringLiteral("149.0000"));
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
