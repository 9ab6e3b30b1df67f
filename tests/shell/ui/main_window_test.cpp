// The main window: start-up and the INI file, menus, tree, layout, keys, closing and the About box.
#include "shell/ui/app_test_support.h"

#include "editing/ui/edit_history.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/help_windows.h"
#include "shell/version.h"

#include <QTableView>
#include <QTextBrowser>
#include <QUndoStack>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>

// Tests that keep a window in a variable declare the folder and the prompts before it. Locals are
// destroyed in reverse order, so both outlive the window, which writes its INI file into the
// folder when it ends. ScriptedPrompts stands in for the message boxes and file dialogs: it gives
// the prepared answers and records what was shown.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void firstRunStartsFromTheDefaultImageAndWritesTheIni();
    void vanishedRememberedFileIsForgotten();
    void rememberedFileIsLoaded();
    void comPortOutOfRangeMeansCom1();
    void menusHaveTheirTextsOrderAndSeparators();
    void keysReachTheirCommands_data();
    void keysReachTheirCommands();
    void menuKeysOpenTheMenus();
    void setMenuOpensTheSettingsPages();
    void treeChoiceRunsItsPageAndRebuildsTheTree_data();
    void treeChoiceRunsItsPageAndRebuildsTheTree();
    void layoutKeepsTheTree150PixelsWide();
    void enterOpensTheEditorOnlyFromTheList();
    void pressWhereThereIsNoRowClearsTheSelection();
    void escapeDoesNotClose();
    void closingAsksAboutUnsavedChanges();
    void aboutBoxShowsItsTexts();
    void aboutBoxShowsItsTextsWhole();
    void helpWindowsOpen();
    void readAndWriteKeysClaimNoStandardKey();
    void treeKeyboardMovesThenReturnOpens_data();
    void treeKeyboardMovesThenReturnOpens();
};

void MainWindowTest::firstRunStartsFromTheDefaultImageAndWritesTheIni() {
    TestFolder folder;
    ScriptedPrompts prompts;
    {
        // The inner block ends the window's life before the INI file is compared. Inside it the
        // file must not exist yet; after it the content is checked to the byte.
        auto window = MakeWindow(prompts, folder);
        QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - Untitled.dat"));
        QVERIFY(window->buffers.image == DefaultImage());
        QVERIFY(!window->buffers.modified());
        QCOMPARE(window->comPort, 1);
        QCOMPARE(window->listModel()->rowCount(), kChannelCount);
        QCOMPARE(Cell(*window, 0, 2), QStringLiteral("155.0000"));
        QVERIFY2(!QFile::exists(QString::fromStdString(folder.Ini())), "written only at the end");
    }
    QCOMPARE(folder.ReadText("TQ-7440.ini"),
             QByteArray("[Initialize]\nCOM_PORT=1\n[FILE]\nTQ-7440=\nFW=C:\\\n"));
    QVERIFY(prompts.shown.empty());
}

// The INI file names a data file that was not written to the folder. The window must start as on a
// first run, without a message, and drop that one entry, while the port 3 and the firmware path
// come through unchanged.
void MainWindowTest::vanishedRememberedFileIsForgotten() {
    TestFolder folder;
    folder.WriteText("TQ-7440.ini", "[Initialize]\nCOM_PORT=3\n[FILE]\nTQ-7440=" +
                                        QByteArray::fromStdString(folder.Path("gone.dat")) +
                                        "\nFW=/fw/a.hex\n");
    ScriptedPrompts prompts;
    {
        auto window = MakeWindow(prompts, folder);
        QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - Untitled.dat"));
        QVERIFY(window->buffers.image == DefaultImage());
        // The title shows Untitled.dat while the stored name is empty, so that title is a fallback
        // for display and not the name of a file.
        QVERIFY(window->files.fileName.empty());
        QVERIFY(window->files.lastFilePath.empty());
    }
    QCOMPARE(folder.ReadText("TQ-7440.ini"),
             QByteArray("[Initialize]\nCOM_PORT=3\n[FILE]\nTQ-7440=\nFW=/fw/a.hex\n"));
    QVERIFY(prompts.shown.empty());
}

void MainWindowTest::rememberedFileIsLoaded() {
    TestFolder folder;
    const std::string path = WriteImage(folder, "mine.dat", SampleImage());
    // Has to come before the window is made, since the remembered file is loaded at start-up.
    folder.RememberFile(path);
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - mine.dat"));
    QCOMPARE(window->files.filePath, path);
    QCOMPARE(Cell(*window, 5, 3), QStringLiteral("RPT")); // stored blank-padded, shown without
    QVERIFY(!window->buffers.modified());
}

// Covers two kinds of bad value. The number 70000 is out of range and is replaced by 1, which is
// also written back. The text COM5 is not a number and leaves comPort at 0.
void MainWindowTest::comPortOutOfRangeMeansCom1() {
    TestFolder folder;
    folder.WriteText("TQ-7440.ini", "[Initialize]\nCOM_PORT=70000\n");
    ScriptedPrompts prompts;
    // The window is made and destroyed at once: start-up reads the port, and the end writes the
    // INI file that the next line looks at.
    MakeWindow(prompts, folder).reset();
    QVERIFY(folder.ReadText("TQ-7440.ini").contains("COM_PORT=1\n"));
    folder.WriteText("TQ-7440.ini", "[Initialize]\nCOM_PORT=COM5\n");
    QCOMPARE(MakeWindow(prompts, folder)->comPort, 0);
}

void MainWindowTest::menusHaveTheirTextsOrderAndSeparators() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QStringList seen;
    for (QAction* menu : window->menuBar()->actions()) {
        QStringList items;
        // Declared inside the loop, so letters have to differ within one menu only. File and Edit
        // may both use the same letter.
        QSet<QChar> mnemonics;
        for (QAction* item : menu->menu()->actions()) {
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            // The one setting in the menus.
            QCOMPARE(item->isCheckable(), item->text() == QStringLiteral("Read &Before Write"));
            // A separator has no text, so it must be skipped before the search for an underlined
            // letter, which would fail on it.
            if (item->isSeparator())
                continue;
            // Every item has its own underlined letter within its menu.
            const int amp = item->text().indexOf(QLatin1Char('&'));
            // indexOf gives -1 when there is no ampersand. Without this check the next line would
            // take the item's first letter for its underlined one.
            QVERIFY2(amp >= 0, qPrintable(item->text()));
            // In "Save &As" the ampersand is at 5, so the letter is the "A" at 6. Lower case makes
            // "A" and "a" count as the same key.
            const QChar letter = item->text().at(amp + 1).toLower();
            QVERIFY2(!mnemonics.contains(letter), qPrintable(item->text()));
            mnemonics.insert(letter);
        }
        // One string per menu, with separators as "-", so a single comparison covers texts, order
        // and separators of the whole menu bar.
        seen << menu->text() + ": " + items.join(QLatin1Char('|'));
    }
    // The classic texts, with their underlined letters.
    QCOMPARE(
        seen,
        (QStringList{
            "&File: &Open|Recent &Files|&Save|Save &As|Co&mpare With\u2026|-|&Import CSV\u2026|&Export "
            "CSV\u2026|"
            "&Print\u2026|Export P&DF\u2026|-|E&xit",
            "&Edit: &Undo|&Redo|-|Cu&t|&Copy|&Paste|&Delete|Select &All|-|&Edit Selected Channels\u2026|-|"
            "&Move Up|Move D&own|&Insert Empty Channel|Delete And S&hift Up|"
            "Sort Selected By Fre&quency|Sort Selected By &Name|-|&Find|Find Ne&xt|Find Pre&vious",
            "&View: Co&lumns",
            "&Set: Set &COM|-|&Startup\u2026|&Function Setup\u2026|&VFO Setup\u2026|Sca&n Setup\u2026|"
            "&DTMF\u2026|&2Tone\u2026",
            "&Program: &Read From Radio|&Write To Radio|Read &Before Write|Bac&kups\u2026|-|&FW Update|-|"
            "Save Transfer &Log\u2026",
            "&Help: &User Guide|&Keyboard Shortcuts|&Language|&Report a Problem\u2026|-|&About TQ-7440"}));
}

// The key a menu item answers to, found through the menus as the user meets them.
QAction* ItemWithKey(CZenorDlg& window, const QKeySequence& key) {
    // Looks at the items directly in the top menus and does not go down into submenus. An item
    // with several shortcuts is found by any of them.
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->shortcuts().contains(key))
                return item;
    // Null means that no item has the key, so the caller must check before using the result.
    return nullptr;
}

void MainWindowTest::keysReachTheirCommands_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item");
    // Redo is listed twice because it answers to two keys, and both must lead to the same item.
    const QList<std::pair<QKeySequence, QString>> rows = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), "&Open"},
        {QKeySequence(Qt::CTRL | Qt::Key_S), "&Save"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "Save &As"},
        {QKeySequence(Qt::CTRL | Qt::Key_P), "&Print\u2026"},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), "E&xit"},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), "&Redo"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "&Redo"},
        {QKeySequence(Qt::CTRL | Qt::Key_1), "&Startup\u2026"},
        {QKeySequence(Qt::CTRL | Qt::Key_4), "Sca&n Setup\u2026"},
        {QKeySequence(Qt::CTRL | Qt::Key_6), "&2Tone\u2026"},
        {QKeySequence(Qt::Key_F7), "&Read From Radio"},
        {QKeySequence(Qt::Key_F8), "&Write To Radio"},
    };
    for (const auto& [key, item] : rows)
        QTest::newRow(qPrintable(key.toString())) << key << item;
}

void MainWindowTest::keysReachTheirCommands() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QAction* action = ItemWithKey(*window, key);
    QVERIFY(action);
    QCOMPARE(action->text(), item);
    // No other item, and no key of the desktop's conventions the window knows, answers to it.
    int items = 0;
    // ItemWithKey stops at the first match and would hide a second one, so all items are counted
    // here. Two items with one key would make the shortcut ambiguous, and Qt then triggers
    // neither.
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* other : menu->menu()->actions())
            items += other->shortcuts().contains(key) ? 1 : 0;
    QCOMPARE(items, 1);
}

// Goes through Qt's standard keys by their enum values, from HelpContents to Cancel, and asks for
// the bindings of the platform the test runs on. F7 and F8 must not be among them, or the radio
// commands would compete with a key that has a usual meaning there.
void MainWindowTest::readAndWriteKeysClaimNoStandardKey() {
    for (const QKeySequence& ours : {QKeySequence(Qt::Key_F7), QKeySequence(Qt::Key_F8)})
        for (int standard = QKeySequence::HelpContents; standard <= QKeySequence::Cancel; ++standard)
            QVERIFY2(!QKeySequence::keyBindings(QKeySequence::StandardKey(standard)).contains(ours),
                     qPrintable(ours.toString() + QStringLiteral(" is standard key %1").arg(standard)));
}

// The rows differ in the palette alone. The frame's colour is taken from the palette, so it has to
// be right in both.
void MainWindowTest::treeKeyboardMovesThenReturnOpens_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void MainWindowTest::treeKeyboardMovesThenReturnOpens() {
    QFETCH(bool, dark);
    // The palette belongs to the whole application, so the light one is kept here and put back at
    // the end for the tests that follow.
    const QPalette light = QApplication::palette();
    if (dark)
        QApplication::setPalette(DarkTestPalette());
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QStringList ran;
    for (SettingsPage& page : window->settingsPages)
        page.run = [&, caption = QString::fromLatin1(page.caption)](CEeprom&, QWidget*) {
            ran << caption;
            return int(QDialog::Rejected);
        };
    window->show();
    // Key focus needs an active window, not merely a visible one.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTreeWidget* tree = window->tree();
    tree->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return tree->hasFocus(); }));
    // The root is current from the start, so the focus has a place to show.
    QVERIFY(tree->currentItem() != nullptr);
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("TQ-7440"));
    // Arrows move the current node and open nothing on the way.
    QTest::keyClick(tree, Qt::Key_Down);
    // Three steps down from the root pass Startup and Function Setup and end on VFO Setup, the
    // third page.
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("VFO Setup"));
    // Lets pending events run. A page opened through the event loop would otherwise show up after
    // the check and go unnoticed.
    QTest::qWait(20);
    QVERIFY(ran.isEmpty());
    QVERIFY(tree->selectedItems().isEmpty());
    // The current node is framed: the selection colour around an unselected item.
    const QRect rect = tree->visualItemRect(tree->currentItem());
    // visualItemRect is in the viewport's coordinates, so the viewport is what gets grabbed and
    // the rectangle can index the picture directly. The pixel looked at is in the middle of the
    // item's top edge, where the frame runs.
    const QImage shot = tree->viewport()->grab().toImage();
    const QColor frame = tree->palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(shot.pixelColor(rect.left() + rect.width() / 2, rect.top()), frame);
    // Return opens that page; the tree is rebuilt with the node still current, ready for the next.
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return ran.size() == 1; }));
    QCOMPARE(ran, QStringList{"VFO Setup"});
    QTRY_COMPARE(tree->currentItem()->text(0), QStringLiteral("VFO Setup"));
    QVERIFY(tree->selectedItems().isEmpty());
    QTest::keyClick(tree, Qt::Key_Down);
    // Qt::Key_Enter is the keypad's key and Qt::Key_Return the main one. Both must open the
    // current page, here Scan Setup, one step below VFO Setup.
    QTest::keyClick(tree, Qt::Key_Enter);
    QVERIFY(QTest::qWaitFor([&] { return ran.size() == 2; }));
    QCOMPARE(ran.last(), QStringLiteral("Scan Setup"));
    QApplication::setPalette(light);
}

void MainWindowTest::menuKeysOpenTheMenus() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QList<std::pair<Qt::Key, QString>> menus = {{Qt::Key_F, "&File"},    {Qt::Key_E, "&Edit"},
                                                      {Qt::Key_V, "&View"},    {Qt::Key_S, "&Set"},
                                                      {Qt::Key_P, "&Program"}, {Qt::Key_H, "&Help"}};
    for (const auto& [key, title] : menus) {
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        QMenu* open = nullptr;
        // Polls until a menu is up; the lambda also stores it in "open". The cast gives null for
        // no popup or one that is not a menu, and the wait then goes on.
        QVERIFY(QTest::qWaitFor(
            [&] { return (open = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
        QCOMPARE(open->title(), title);
        // Must close before the next round. A menu left open would satisfy the next wait at once,
        // and its title would be compared with the wrong entry.
        open->close();
    }
}

void MainWindowTest::setMenuOpensTheSettingsPages() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QStringList ran;
    for (SettingsPage& page : window->settingsPages)
        page.run = [&ran, caption = QString::fromLatin1(page.caption)](CEeprom&, QWidget*) {
            ran << caption;
            return int(QDialog::Rejected);
        };
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The digit keys have consecutive values, so Key_1 + 0 to Key_1 + 5 gives Ctrl+1 to Ctrl+6.
    // The captions are compared right after the loop without a wait, so the pages must run within
    // the key press itself.
    for (int digit = 0; digit < 6; ++digit)
        QTest::keyClick(window.get(), Qt::Key(Qt::Key_1 + digit), Qt::ControlModifier);
    QCOMPARE(ran, (QStringList{"Startup", "Function Setup", "VFO Setup", "Scan Setup", "DTMF", "2Tone"}));
}

// The rows separate three effects of a page: that it ran, that the title got its star and that the
// channel list was filled again. They are independent: Startup can set the star without a refill,
// and VFO Setup refills even when nothing was changed.
void MainWindowTest::treeChoiceRunsItsPageAndRebuildsTheTree_data() {
    QTest::addColumn<int>("child"); // -1 = the root
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("changeBeep"); // what the fake page does to the model
    QTest::addColumn<QString>("ranPage");
    QTest::addColumn<bool>("titleStar");
    QTest::addColumn<bool>("refilled");
    // No page runs for the root, so the result and the change in this row have no effect.
    QTest::newRow("root opens nothing") << -1 << 0 << false << "" << false << false;
    QTest::newRow("Startup OK, changed") << 0 << int(QDialog::Accepted) << true << "Startup" << true << false;
    QTest::newRow("Startup OK, unchanged")
        << 0 << int(QDialog::Accepted) << false << "Startup" << false << false;
    QTest::newRow("Startup Cancel") << 0 << int(QDialog::Rejected) << true << "Startup" << false << false;
    QTest::newRow("VFO Setup OK refills")
        << 2 << int(QDialog::Accepted) << false << "VFO Setup" << false << true;
    QTest::newRow("2Tone OK refills") << 5 << int(QDialog::Accepted) << false << "2Tone" << false << true;
    QTest::newRow("DTMF OK") << 4 << int(QDialog::Accepted) << false << "DTMF" << false << false;
}

void MainWindowTest::treeChoiceRunsItsPageAndRebuildsTheTree() {
    QFETCH(int, child);
    QFETCH(int, result);
    QFETCH(bool, changeBeep);
    QFETCH(QString, ranPage);
    QFETCH(bool, titleStar);
    QFETCH(bool, refilled);
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QStringList ran;
    QList<QWidget*> parents;
    int resets = 0;
    // Connected after MakeWindow, so the first filling of the list is not counted, only resets
    // caused by the clicks.
    connect(window->listModel(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    for (SettingsPage& page : window->settingsPages)
        page.run = [&, caption = QString::fromLatin1(page.caption)](CEeprom& eeprom, QWidget* parent) {
            ran << caption;
            parents << parent;
            // Toggles between 0 and 1, so the setting differs from before whatever the loaded
            // value was.
            if (changeBeep)
                eeprom.settings.beep = eeprom.settings.beep ? 0 : 1;
            return result;
        };
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Twice, so that choosing the same node again opens it again.
    for (int round = 1; round <= 2; ++round) {
        // Tree items are looked up afresh in each round, because choosing a node rebuilds the tree
        // and pointers from the round before no longer hold.
        QTreeWidget* tree = window->tree();
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QTreeWidgetItem* item = child < 0 ? root : root->child(child);
        // Copied before the click. The item itself may not be used after the rebuild, but its text
        // is needed to find out which node is current.
        const QString chosen = item->text(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        // The click selects the node and the rebuild leaves nothing selected, so an empty
        // selection is the sign to go on.
        QVERIFY(QTest::qWaitFor([&] { return tree->selectedItems().isEmpty(); }));
        // For a page the count equals the round, 1 and then 2. This catches a second click on the
        // same node that does nothing, as well as a page that opens twice for one click.
        QCOMPARE(ran.size(), ranPage.isEmpty() ? 0 : round);
        // Rebuilt: the root and its six pages, expanded, nothing selected.
        QCOMPARE(tree->topLevelItemCount(), 1);
        root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("TQ-7440"));
        QCOMPARE(root->childCount(), 6);
        QVERIFY(root->isExpanded());
        // The chosen node stays the current one, unselected, so that the keyboard goes on from it.
        QVERIFY(tree->currentItem() != nullptr);
        QCOMPARE(tree->currentItem()->text(0), chosen);
        if (changeBeep && result == QDialog::Accepted)
            break; // a second change would restore the image
    }
    if (!ranPage.isEmpty()) {
        QCOMPARE(ran.constFirst(), ranPage);
        QCOMPARE(parents.constFirst(), static_cast<QWidget*>(window.get()));
    }
    QCOMPARE(window->windowTitle().endsWith('*'), titleStar);
    QCOMPARE(window->buffers.modified(), titleStar);
    // Whether the list was refilled is what counts, not how often: an accepted VFO Setup goes
    // through two rounds and can reset the model more than once.
    QCOMPARE(resets > 0, refilled);
}

void MainWindowTest::layoutKeepsTheTree150PixelsWide() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSplitter* splitter = window->splitter();
    // Takes the width the tree should have and tries it at a large and a small window size. The
    // tree's width must be the same at both, so the list alone takes up the difference.
    auto check = [&](int treeWidth) {
        for (QSize size : {QSize(1200, 700), QSize(900, 400)}) {
            window->resize(size);
            // The window can't become narrower than its minimum size hint, so the expected width
            // is the larger of the two. The comparison is retried because a resize may take effect
            // later.
            QTRY_COMPARE(window->centralWidget()->width(),
                         std::max(size.width(), window->minimumSizeHint().width()));
            const QRect client = window->centralWidget()->rect();
            QCOMPARE(window->tree()->geometry(), QRect(0, 0, treeWidth, client.height()));
            // The list (and the find bar under it) takes the rest, beyond the divider.
            const int listLeft = treeWidth + splitter->handleWidth();
            // The list does not sit directly in the central widget, so its corner is mapped there
            // first. With a tree of 150 and a handle of h pixels, the list must begin at 150 + h.
            QCOMPARE(window->list()->mapTo(window->centralWidget(), QPoint(0, 0)), QPoint(listLeft, 0));
            QCOMPARE(window->list()->width(), client.width() - listLeft);
        }
    };
    check(150);
    // The user moves the divider: the tree keeps its new width as the window changes.
    splitter->setSizes({230, splitter->width() - 230 - splitter->handleWidth()});
    // Both sizes are run through again, beginning with the widening back to 1200, where a tree
    // that stretched along would show.
    check(230);
}

void MainWindowTest::enterOpensTheEditorOnlyFromTheList() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    QList<int> opened;
    // Stands in for the channel editor: notes which channel it was opened for, renames it and
    // returns Accepted. The selected channel must therefore be set before the editor is called.
    window->channelEditor = [&](CEeprom& eeprom, QWidget*) {
        opened << eeprom.selectedChannel;
        eeprom.channels[eeprom.selectedChannel].setName("EDITED");
        return int(QDialog::Accepted);
    };
    QVERIFY(FocusList(*window));
    QCOMPARE(window->listHasFocus, 1);
    ClickRow(*window, 7);
    QCOMPARE(window->eeprom.selectedChannel, -1); // a plain click does not sync

    // With row 7 still selected, Return in the tree must not open the editor. Focus decides, not
    // the selection. The focus flag may change a moment later, so it is waited for.
    window->tree()->setFocus();
    QTRY_COMPARE(window->listHasFocus, 0);
    QTest::keyClick(window->tree(), Qt::Key_Return);
    QVERIFY(opened.isEmpty());

    window->list()->setFocus();
    QTRY_COMPARE(window->listHasFocus, 1);
    QTest::keyClick(window->list(), Qt::Key_Return);
    QCOMPARE(opened, QList<int>{7});
    // Trimmed because names are stored padded with blanks.
    QCOMPARE(Cell(*window, 7, 3).trimmed(), QStringLiteral("EDITED"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - s.dat*"));
    // Storing the edit updates the list, and the row must still be selected afterwards so that the
    // user can go on from it.
    QCOMPARE(window->list()->SelectedRow(), 7);

    // A double click syncs and opens too; a Cancel changes nothing.
    window->channelEditor = [&](CEeprom& eeprom, QWidget*) {
        opened << eeprom.selectedChannel;
        // Written to the model before the Cancel, on purpose: the name CH9 checked below shows
        // that the change is taken back and not just hidden.
        eeprom.channels[eeprom.selectedChannel].setName("NOT");
        return int(QDialog::Rejected);
    };
    const QModelIndex row9 = window->listModel()->index(9, 2);
    QTest::mouseDClick(window->list()->viewport(), Qt::LeftButton, {},
                       window->list()->visualRect(row9).center());
    QCOMPARE(opened, (QList<int>{7, 9}));
    QCOMPARE(Cell(*window, 9, 3).trimmed(), QStringLiteral("CH9"));

    // Enter with no row selected: the selection is "none" and nothing opens.
    window->list()->clearSelection();
    QTest::keyClick(window->list(), Qt::Key_Enter);
    // The editor last ran for channel 9, so -1 shows that Enter brought the selection up to date
    // before deciding that there is nothing to open.
    QCOMPARE(window->eeprom.selectedChannel, -1);
    QCOMPARE(opened.size(), 2);
}

void MainWindowTest::pressWhereThereIsNoRowClearsTheSelection() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    QList<int> opened;
    window->channelEditor = [&](CEeprom& eeprom, QWidget*) {
        opened << eeprom.selectedChannel;
        return int(QDialog::Rejected);
    };
    // Wider than every column: the list has an empty area right of the last one.
    window->resize(window->width() + 300, window->height());
    QVERIFY(FocusList(*window));
    CMyListCtrl* list = window->list();
    // 5 pixels in from the right edge and 5 down from the top: level with the rows, but beyond the
    // last column.
    const QPoint empty(list->viewport()->width() - 5, 5);
    // Checks the test's own premise. If the columns reached this far, the presses below would hit
    // a row and prove nothing.
    QVERIFY(!list->indexAt(empty).isValid());

    // Row 7 is selected again for each button, so that each press has a selection to clear.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        ClickRow(*window, 7);
        QCOMPARE(list->SelectedRow(), 7);
        // The context menu opens on the press and takes the release: look before it.
        QTest::mousePress(list->viewport(), button, {}, empty);
        QCOMPARE(list->SelectedRow(), -1);
        window->SyncSelectedChannel(); // what the context menu does first
        QCOMPARE(window->eeprom.selectedChannel, -1);
        // The caller owns the menu it gets, and the smart pointer deletes it at the end of the
        // round.
        std::unique_ptr<QMenu> menu(window->CreateListContextMenu());
        // Pins down that index 3 is Delete, without its underline mark, so that the next check
        // can't pass on some other disabled item if the menu's order changes.
        QCOMPARE(menu->actions().at(3)->text().remove('&'), QStringLiteral("Delete"));
        QVERIFY(!menu->actions().at(3)->isEnabled());
        QTest::mouseRelease(list->viewport(), button, {}, empty);
    }

    ClickRow(*window, 7);
    // A double click beside the rows must not fall back on row 7, which was selected just before:
    // it ends with no channel, and the editor stays closed.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(window->eeprom.selectedChannel, -1);
    QVERIFY(opened.isEmpty());
}

void MainWindowTest::escapeDoesNotClose() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    // The key goes to the list, the tree and the window itself, because a key that a child widget
    // does not use travels on to its parent and could close the window from there.
    for (QWidget* target : {static_cast<QWidget*>(window->list()), static_cast<QWidget*>(window->tree()),
                            static_cast<QWidget*>(window.get())})
        QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QVERIFY(prompts.shown.empty());
}

void MainWindowTest::closingAsksAboutUnsavedChanges() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Not modified: closes without asking.
    QVERIFY(window->close());
    QVERIFY(prompts.shown.empty());

    // Closing only hid the window. The object lives on, so the same one can be shown again for the
    // second half.
    window->show();
    window->eeprom.channels[7].frequency = 147.0;
    window->eeprom.channels[7].invalid = 0;
    window->eeprom.EncodeChannels();
    // Used up in this order: Cancel for close(), Cancel for the first OnExit and No for the second
    // one.
    prompts.answers = {UserPrompts::Answer::Cancel, UserPrompts::Answer::Cancel, UserPrompts::Answer::No};
    QVERIFY(!window->close());
    window->OnExit();
    QVERIFY(window->isVisible());
    QCOMPARE(prompts.shown.size(), 2u);
    QCOMPARE(prompts.shown[0].kind, QStringLiteral("question"));
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Do you want to save?"));
    QCOMPARE(prompts.shown[0].title, QStringLiteral("MESSAGE"));
    // Cancel keeps the edit in memory as well as the window open.
    QCOMPARE(window->eeprom.channels[7].frequency, 147.0);

    // Answered with No, which closes the window without saving.
    window->OnExit();
    QVERIFY(!window->isVisible());
    // Exit asks once, not again on the close it causes.
    QCOMPARE(prompts.shown.size(), 3u);
}

void MainWindowTest::aboutBoxShowsItsTexts() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QStringList texts;
    QString title;
    // Set up before OnAbout because that call blocks until the box is closed. The timer fires
    // inside the box's own event loop. If there were no box, the lambda would return and the empty
    // title would fail the comparison.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        title = box->windowTitle();
        // Labels without text are left out. The others come in the order of the box's children,
        // which the comparison below therefore fixes too.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        QTest::keyClick(box, Qt::Key_Return); // the default button closes it
    });
    window->OnAbout();
    QCOMPARE(title, QStringLiteral("About TQ-7440"));
    QCOMPARE(texts, (QStringList{"TQ-7440", "Version 1.03", "The software apply for TQ-7440 model"}));
    // The version the box names is the programs' own.
    QCOMPARE(texts.at(1), QStringLiteral("Version ") + QString::fromLatin1(ProgramVersion()));
}

void MainWindowTest::aboutBoxShowsItsTextsWhole() {
    // A large font: every text still fits inside the box, none under another or the OK button.
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPointSize(20);
    QApplication::setFont(large);
    CAboutDlg about;
    QApplication::setFont(font);
    // The box's own rectangle starts at 0, 0, the same coordinates in which its children's
    // geometry is given.
    const QRect box = about.rect();
    QList<QRect> taken;
    // Direct children only: the geometry of a deeper widget is relative to its own parent and
    // could not be compared with the box or with the others.
    for (QWidget* child : about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->text().isEmpty())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY2(box.contains(child->geometry()), qPrintable(child->objectName()));
        // Compares a child with those before it, so each pair is looked at once.
        for (const QRect& other : taken)
            QVERIFY2(!other.intersects(child->geometry()), qPrintable(child->objectName()));
        taken << child->geometry();
    }
}

void MainWindowTest::helpWindowsOpen() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    // A step to undo: the table names the command, not the step.
    window->list()->SelectRow(5);
    // Deleting and then undoing leaves a step to redo. The table must still have a plain "Edit >
    // Redo" row, whatever text the menu item shows for that step.
    window->OnDelete();
    window->editHistory().stack().undo();
    // Every key of every menu item is in the shortcuts table.
    QStringList rows;
    // The shortcuts dialog is modal too, so its table is read from a timer inside its event loop,
    // and reject() then lets OnKeyboardShortcuts return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<KeyboardShortcutsDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QAbstractItemModel* table = dialog->table()->model();
        for (int r = 0; r < table->rowCount(); ++r)
            rows << table->index(r, 0).data().toString() + " = " + table->index(r, 1).data().toString();
        dialog->reject();
    });
    window->OnKeyboardShortcuts();
    // The joined text is for finding a key anywhere in the table. The checks on rows ask for a
    // whole row, with its exact text.
    const QString all = rows.join('\n');
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            for (const QKeySequence& key : item->shortcuts())
                QVERIFY2(all.contains(key.toString(QKeySequence::NativeText)), qPrintable(item->text()));
    QVERIFY(rows.contains("File > Save As = Ctrl+Shift+S"));
    const QStringList redo = rows.filter(QStringLiteral("Edit > Redo = "));
    // One row for the command with both of its keys in it, not one row per key. The order of the
    // keys is left open.
    QCOMPARE(redo.size(), 1);
    QVERIFY2(redo[0].contains("Ctrl+Shift+Z") && redo[0].contains("Ctrl+Y"), qPrintable(redo[0]));
    QVERIFY(rows.contains("Set > 2Tone\u2026 = Ctrl+6"));
    QVERIFY(rows.contains("Program > Read From Radio = F7"));
    QVERIFY(rows.contains("Program > Write To Radio = F8"));
    QVERIFY(rows.contains("Settings tree: open the page of the current node = Return"));
    QVERIFY(rows.contains("Memory CH editor: store, then the previous or next channel = PgUp or PgDown"));
    QVERIFY(all.contains("Alt+F, Alt+E, Alt+V, Alt+S, Alt+P, Alt+H"));

    // The guide is the one shipped inside the program, in a window of its own that stays open.
    window->show();
    window->OnUserGuide();
    auto* guide = window->findChild<UserGuideWindow*>();
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QVERIFY(!guide->isModal());
    QVERIFY(guide->isWindow());
    QVERIFY(guide->browser()->toPlainText().contains(QStringLiteral("Editing channels")));
    QVERIFY(
        guide->browser()->toPlainText().contains(QStringLiteral("Troubleshooting the cable and the port")));
    // A second call must use the window that is already open, so there is still one guide.
    window->OnUserGuide();
    QCOMPARE(window->findChildren<UserGuideWindow*>().size(), 1);
}

// Creates the application object and runs the private slots as tests. The moc file is included
// below because the Q_OBJECT class is defined in this source file, and it must come after the
// class.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
