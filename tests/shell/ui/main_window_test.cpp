// The main window: start-up and the INI file, menus, tree, layout, list texts and colours, keys,
// closing and the About box.
#include "shell/ui/app_test_support.h"

#include "editing/ui/edit_history.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/help_windows.h"
#include "shell/version.h"

#include <QTableView>
#include <QTextBrowser>
#include <QUndoStack>
#include <cmath>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void firstRunStartsFromTheDefaultImageAndWritesTheIni();
    void vanishedRememberedFileIsForgotten();
    void rememberedFileIsLoaded();
    void comPortIsKeptModulo65536();
    void menusHaveTheirTextsOrderAndSeparators();
    void keysReachTheirCommands_data();
    void keysReachTheirCommands();
    void menuKeysOpenTheMenus();
    void setMenuOpensTheSettingsPages();
    void treeChoiceRunsItsPageAndRebuildsTheTree_data();
    void treeChoiceRunsItsPageAndRebuildsTheTree();
    void layoutKeepsTheTree150PixelsWide();
    void columnsResizeAndChKeepsInView();
    void listShowsLabelsTextsAndColours();
    void vfoRowShowsDefWhileTheDefaultIsSet();
    void twoToneColumnRepairsAChannelWhoseBankIsGone();
    void enterOpensTheEditorOnlyFromTheList();
    void pressWhereThereIsNoRowClearsTheSelection();
    void escapeDoesNotClose();
    void closingAsksAboutUnsavedChanges();
    void aboutBoxShowsItsTexts();
    void aboutBoxShowsItsTextsWhole();
    void darkPaletteKeepsEveryTextLegible();
    void cutRowsShowDimmedUntilPasted();
    void helpWindowsOpen();
};

void MainWindowTest::firstRunStartsFromTheDefaultImageAndWritesTheIni() {
    TestFolder folder;
    ScriptedPrompts prompts;
    {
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
    folder.RememberFile(path);
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - mine.dat"));
    QCOMPARE(window->files.filePath, path);
    QCOMPARE(Cell(*window, 5, 3), QStringLiteral("RPT")); // stored blank-padded, shown without
    QVERIFY(!window->buffers.modified());
}

void MainWindowTest::comPortIsKeptModulo65536() {
    TestFolder folder;
    folder.WriteText("TQ-7440.ini", "[Initialize]\nCOM_PORT=70000\n");
    ScriptedPrompts prompts;
    MakeWindow(prompts, folder).reset();
    QVERIFY(folder.ReadText("TQ-7440.ini").contains("COM_PORT=4464\n"));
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
        QSet<QChar> mnemonics;
        for (QAction* item : menu->menu()->actions()) {
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            // The one setting in the menus.
            QCOMPARE(item->isCheckable(), item->text() == QStringLiteral("Read &Before Write"));
            if (item->isSeparator())
                continue;
            // Every item has its own underlined letter within its menu.
            const int amp = item->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, qPrintable(item->text()));
            const QChar letter = item->text().at(amp + 1).toLower();
            QVERIFY2(!mnemonics.contains(letter), qPrintable(item->text()));
            mnemonics.insert(letter);
        }
        seen << menu->text() + ": " + items.join(QLatin1Char('|'));
    }
    // The classic texts, with their underlined letters.
    QCOMPARE(
        seen,
        (QStringList{
            "&File: &Open|&Save|Save &As|Co&mpare With\u2026|-|&Import CSV\u2026|&Export CSV\u2026|"
            "&Print\u2026|Export P&DF\u2026|-|E&xit",
            "&Edit: &Undo|&Redo|-|Cu&t|&Copy|&Paste|&Delete|Select &All|-|&Edit Selected Channels\u2026|-|"
            "&Move Up|Move D&own|&Insert Empty Channel|Delete And S&hift Up|"
            "Sort Selected By Fre&quency|Sort Selected By &Name|-|&Find|Find Ne&xt|Find Pre&vious",
            "&Set: Set &COM|-|&Startup\u2026|&Function Setup\u2026|&VFO Setup\u2026|Sca&n Setup\u2026|"
            "&DTMF\u2026|&2Tone\u2026",
            "&Program: &Read From Radio|&Write To Radio|Read &Before Write|Bac&kups\u2026|-|&FW Update",
            "&Help: &User Guide|&Keyboard Shortcuts|&Language|-|&About TQ-7440"}));
}

// The key a menu item answers to, found through the menus as the user meets them.
QAction* ItemWithKey(CZenorDlg& window, const QKeySequence& key) {
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->shortcuts().contains(key))
                return item;
    return nullptr;
}

void MainWindowTest::keysReachTheirCommands_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item");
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
}

void MainWindowTest::menuKeysOpenTheMenus() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QList<std::pair<Qt::Key, QString>> menus = {{Qt::Key_F, "&File"},
                                                      {Qt::Key_E, "&Edit"},
                                                      {Qt::Key_S, "&Set"},
                                                      {Qt::Key_P, "&Program"},
                                                      {Qt::Key_H, "&Help"}};
    for (const auto& [key, title] : menus) {
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        QMenu* open = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (open = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
        QCOMPARE(open->title(), title);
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
    for (int digit = 0; digit < 6; ++digit)
        QTest::keyClick(window.get(), Qt::Key(Qt::Key_1 + digit), Qt::ControlModifier);
    QCOMPARE(ran, (QStringList{"Startup", "Function Setup", "VFO Setup", "Scan Setup", "DTMF", "2Tone"}));
}

void MainWindowTest::treeChoiceRunsItsPageAndRebuildsTheTree_data() {
    QTest::addColumn<int>("child"); // -1 = the root
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("changeBeep"); // what the fake page does to the model
    QTest::addColumn<QString>("ranPage");
    QTest::addColumn<bool>("titleStar");
    QTest::addColumn<bool>("refilled");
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
    connect(window->listModel(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    for (SettingsPage& page : window->settingsPages)
        page.run = [&, caption = QString::fromLatin1(page.caption)](CEeprom& eeprom, QWidget* parent) {
            ran << caption;
            parents << parent;
            if (changeBeep)
                eeprom.settings.beep = eeprom.settings.beep ? 0 : 1;
            return result;
        };
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Twice, so that choosing the same node again opens it again.
    for (int round = 1; round <= 2; ++round) {
        QTreeWidget* tree = window->tree();
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QTreeWidgetItem* item = child < 0 ? root : root->child(child);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QVERIFY(QTest::qWaitFor([&] { return tree->selectedItems().isEmpty(); }));
        QCOMPARE(ran.size(), ranPage.isEmpty() ? 0 : round);
        // Rebuilt: the root and its six pages, expanded, nothing selected.
        QCOMPARE(tree->topLevelItemCount(), 1);
        root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("TQ-7440"));
        QCOMPARE(root->childCount(), 6);
        QVERIFY(root->isExpanded());
        QVERIFY(tree->currentItem() == nullptr);
        if (changeBeep && result == QDialog::Accepted)
            break; // a second change would restore the image
    }
    if (!ranPage.isEmpty()) {
        QCOMPARE(ran.constFirst(), ranPage);
        QCOMPARE(parents.constFirst(), static_cast<QWidget*>(window.get()));
    }
    QCOMPARE(window->windowTitle().endsWith('*'), titleStar);
    QCOMPARE(window->buffers.modified(), titleStar);
    QCOMPARE(resets > 0, refilled);
}

void MainWindowTest::layoutKeepsTheTree150PixelsWide() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSplitter* splitter = window->splitter();
    auto check = [&](int treeWidth) {
        for (QSize size : {QSize(1200, 700), QSize(900, 400)}) {
            window->resize(size);
            QTRY_COMPARE(window->centralWidget()->width(),
                         std::max(size.width(), window->minimumSizeHint().width()));
            const QRect client = window->centralWidget()->rect();
            QCOMPARE(window->tree()->geometry(), QRect(0, 0, treeWidth, client.height()));
            // The list (and the find bar under it) takes the rest, beyond the divider.
            const int listLeft = treeWidth + splitter->handleWidth();
            QCOMPARE(window->list()->mapTo(window->centralWidget(), QPoint(0, 0)), QPoint(listLeft, 0));
            QCOMPARE(window->list()->width(), client.width() - listLeft);
        }
    };
    check(150);
    // The user moves the divider: the tree keeps its new width as the window changes.
    splitter->setSizes({230, splitter->width() - 230 - splitter->handleWidth()});
    check(230);
}

void MainWindowTest::columnsResizeAndChKeepsInView() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    window->resize(700, 500);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CMyListCtrl* list = window->list();
    QHeaderView* header = list->horizontalHeader();
    // Dragging a divider widens its column; a click on a caption sorts nothing.
    const int before = header->sectionSize(3);
    const int divider = header->sectionViewportPosition(3) + header->sectionSize(3) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(divider, y));
    QTest::mouseMove(header->viewport(), QPoint(divider + 40, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(divider + 40, y));
    QCOMPARE(header->sectionSize(3), before + 40);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(4) + 10, y));
    QCOMPARE(header->visualIndex(3), 3);
    QVERIFY(!header->isSortIndicatorShown());
    QCOMPARE(Cell(*window, 0, 1), QStringLiteral("VFO"));

    // Scrolled sideways, the CH column stays at the list's left edge, row for row.
    QTableView* frozen = list->frozenColumn();
    QVERIFY(!frozen->isVisible());
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    QVERIFY(list->horizontalScrollBar()->value() > 0);
    QTRY_VERIFY(frozen->isVisible());
    QCOMPARE(frozen->x(), list->frameWidth());
    QVERIFY(frozen->width() >= list->columnWidth(1));
    list->scrollTo(window->listModel()->index(300, 2));
    QTRY_COMPARE(frozen->rowAt(frozen->viewport()->height() / 2),
                 list->rowAt(list->viewport()->height() / 2));
    QCOMPARE(
        frozen->indexAt(QPoint(frozen->columnViewportPosition(1) + 5, 5)).data().toString(),
        list->indexAt(QPoint(list->columnViewportPosition(2) + 5, 5)).siblingAtColumn(1).data().toString());
    // A click on it selects the row, as in the list.
    const QModelIndex ch = frozen->indexAt(QPoint(frozen->columnViewportPosition(1) + 5, 5));
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->visualRect(ch).center());
    QCOMPARE(list->SelectedRow(), ch.row());
    list->horizontalScrollBar()->setValue(0);
    QTRY_VERIFY(!frozen->isVisible());
}

void MainWindowTest::listShowsLabelsTextsAndColours() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    ChannelListModel* model = window->listModel();

    QCOMPARE(model->columnCount(), 14);
    QStringList captions;
    for (int c = 0; c < 14; ++c) {
        captions << model->headerData(c, Qt::Horizontal).toString();
        // As wide as the classic layout, or wider where the caption needs it in this font.
        if (c == 0)
            QCOMPARE(window->list()->columnWidth(c), 0);
        else
            QVERIFY(window->list()->columnWidth(c) >= kChannelColumns[c].width);
    }
    QCOMPARE(captions, (QStringList{" ", "CH", "Frequency", "Name", "Power", "Offset", "SQ Type", "TONE",
                                    "TSQ", "DCS", "BCLO", "Tone Call", "WIDE/NARROW", "2Tone"}));

    struct Row {
        int row;
        const char* label;
        const char* frequency;
    };
    for (const Row& r :
         {Row{0, "VFO", "155.0000"}, Row{1, "CALL", "155.0000"}, Row{2, "P1", ""}, Row{4, "PR", ""},
          Row{5, "0", "145.5000"}, Row{6, "1", "146.0000"}, Row{504, "499", ""}}) {
        QCOMPARE(Cell(*window, r.row, 0), QString());
        QCOMPARE(Cell(*window, r.row, 1), QString::fromLatin1(r.label));
        QCOMPARE(Cell(*window, r.row, 2), QString::fromLatin1(r.frequency));
    }
    QCOMPARE(Cell(*window, 5, 5), QStringLiteral("0.6000"));
    // An empty channel: its label alone, in the pale text.
    for (int c = 2; c < 14; ++c)
        QCOMPARE(Cell(*window, 11, c), QString());
    QCOMPARE(model->index(11, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(220, 220, 220));
    QVERIFY(!model->index(5, 1).data(Qt::ForegroundRole).isValid());

    struct Background {
        int row;
        QVariant colour;
    };
    for (const Background& b : {Background{0, QColor(255, 220, 220)}, Background{1, QColor(255, 220, 220)},
                                Background{2, QVariant()}, Background{3, QColor(240, 240, 240)},
                                Background{6, QVariant()}, Background{503, QColor(240, 240, 240)}})
        for (int c : {1, 13})
            QCOMPARE(model->index(b.row, c).data(Qt::BackgroundRole), b.colour);
    QCOMPARE(model->index(5, 7).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::Alignment(Qt::AlignCenter));
}

void MainWindowTest::vfoRowShowsDefWhileTheDefaultIsSet() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    ChannelRecord& vfo = window->eeprom.channels[kVfo];
    vfo.tone = 8;
    vfo.tsq = 12;
    vfo.dcs = 0;
    SettingsBlock& s = window->eeprom.settings;
    struct Case {
        int toneDefault, ctcssDefault, dcsDefault;
        const char *tone, *tsq, *dcs;
    };
    for (const Case& c : {Case{39, 39, 104, "88.5", "100", "023"}, Case{8, 39, 104, "Def", "100", "023"},
                          Case{39, 0, 104, "88.5", "Def", "023"}, Case{39, 39, 5, "88.5", "100", "Def"}}) {
        s.toneDefault = c.toneDefault;
        s.ctcssDefault = c.ctcssDefault;
        s.dcsDefault = c.dcsDefault;
        window->FillChannelList(0);
        QCOMPARE(Cell(*window, 0, 7), QString::fromLatin1(c.tone));
        QCOMPARE(Cell(*window, 0, 8), QString::fromLatin1(c.tsq));
        QCOMPARE(Cell(*window, 0, 9), QString::fromLatin1(c.dcs));
    }
    // Other rows show their own values whatever the defaults say.
    window->eeprom.channels[kCall].tone = 8;
    window->FillChannelList(kCall);
    QCOMPARE(Cell(*window, 1, 7), QStringLiteral("88.5"));
}

void MainWindowTest::twoToneColumnRepairsAChannelWhoseBankIsGone() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    ChannelRecord& ch = window->eeprom.channels[kCall];
    ch.twoTone = 1;
    ch.twoToneBank = 2;
    ch.rxSystem = 1;
    ch.txType = 2;
    window->eeprom.settings.twoToneBanks[2].type = 0;
    window->FillChannelList(kCall);
    QCOMPARE(Cell(*window, 1, 13), QStringLiteral("3"));
    window->eeprom.settings.twoToneBanks[2].type = kTwoToneNon;
    window->FillChannelList(0);
    QCOMPARE(Cell(*window, 1, 13), QStringLiteral("Non"));
    QCOMPARE(ch.twoTone, 0);
    QCOMPARE(ch.twoToneBank, 0);
    QCOMPARE(ch.rxSystem, 0);
    QCOMPARE(ch.txType, 0);
}

void MainWindowTest::enterOpensTheEditorOnlyFromTheList() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    QList<int> opened;
    window->channelEditor = [&](CEeprom& eeprom, QWidget*) {
        opened << eeprom.selectedChannel;
        eeprom.channels[eeprom.selectedChannel].setName("EDITED");
        return int(QDialog::Accepted);
    };
    QVERIFY(FocusList(*window));
    QCOMPARE(window->listHasFocus, 1);
    ClickRow(*window, 7);
    QCOMPARE(window->eeprom.selectedChannel, -1); // a plain click does not sync

    window->tree()->setFocus();
    QTRY_COMPARE(window->listHasFocus, 0);
    QTest::keyClick(window->tree(), Qt::Key_Return);
    QVERIFY(opened.isEmpty());

    window->list()->setFocus();
    QTRY_COMPARE(window->listHasFocus, 1);
    QTest::keyClick(window->list(), Qt::Key_Return);
    QCOMPARE(opened, QList<int>{7});
    QCOMPARE(Cell(*window, 7, 3).trimmed(), QStringLiteral("EDITED"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - s.dat*"));
    QCOMPARE(window->list()->SelectedRow(), 7);

    // A double click syncs and opens too; a Cancel changes nothing.
    window->channelEditor = [&](CEeprom& eeprom, QWidget*) {
        opened << eeprom.selectedChannel;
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
    const QPoint empty(list->viewport()->width() - 5, 5);
    QVERIFY(!list->indexAt(empty).isValid());

    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        ClickRow(*window, 7);
        QCOMPARE(list->SelectedRow(), 7);
        // The context menu opens on the press and takes the release: look before it.
        QTest::mousePress(list->viewport(), button, {}, empty);
        QCOMPARE(list->SelectedRow(), -1);
        window->SyncSelectedChannel(); // what the context menu does first
        QCOMPARE(window->eeprom.selectedChannel, -1);
        std::unique_ptr<QMenu> menu(window->CreateListContextMenu());
        QCOMPARE(menu->actions().at(3)->text().remove('&'), QStringLiteral("Delete"));
        QVERIFY(!menu->actions().at(3)->isEnabled());
        QTest::mouseRelease(list->viewport(), button, {}, empty);
    }

    ClickRow(*window, 7);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(window->eeprom.selectedChannel, -1);
    QVERIFY(opened.isEmpty());
}

void MainWindowTest::escapeDoesNotClose() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    QVERIFY(FocusList(*window));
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

    window->show();
    window->eeprom.channels[7].frequency = 147.0;
    window->eeprom.channels[7].invalid = 0;
    window->eeprom.EncodeChannels();
    prompts.answers = {UserPrompts::Answer::Cancel, UserPrompts::Answer::Cancel, UserPrompts::Answer::No};
    QVERIFY(!window->close());
    window->OnExit();
    QVERIFY(window->isVisible());
    QCOMPARE(prompts.shown.size(), 2u);
    QCOMPARE(prompts.shown[0].kind, QStringLiteral("question"));
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Do you want to save?"));
    QCOMPARE(prompts.shown[0].title, QStringLiteral("MESSAGE"));
    QCOMPARE(window->eeprom.channels[7].frequency, 147.0);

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
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        title = box->windowTitle();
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
    const QRect box = about.rect();
    QList<QRect> taken;
    for (QWidget* child : about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->text().isEmpty())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY2(box.contains(child->geometry()), qPrintable(child->objectName()));
        for (const QRect& other : taken)
            QVERIFY2(!other.intersects(child->geometry()), qPrintable(child->objectName()));
        taken << child->geometry();
    }
}

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

void MainWindowTest::darkPaletteKeepsEveryTextLegible() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    ChannelListModel* model = window->listModel();
    // A light palette keeps the classic colours.
    const QPalette light = QApplication::palette();
    QCOMPARE(ListColoursFor(light).specialRowBackground, QColor(255, 220, 220));
    QCOMPARE(ListColoursFor(light).notInUseText, QColor(220, 220, 220));

    const QPalette dark = DarkTestPalette();
    QApplication::setPalette(dark);
    // Every row kind: VFO, CALL, an even and an odd empty row, a channel in use, an odd one in use.
    for (int row : {0, 1, 11, 12, 5, 6}) {
        for (int column : {1, 2}) {
            const QModelIndex index = model->index(row, column);
            const QVariant background = index.data(Qt::BackgroundRole);
            const QVariant foreground = index.data(Qt::ForegroundRole);
            const QColor back =
                background.isValid() ? background.value<QColor>() : dark.color(QPalette::Base);
            const QColor text =
                foreground.isValid() ? foreground.value<QColor>() : dark.color(QPalette::Text);
            // Dimmed texts may be softer, never unreadable.
            const double needed = window->eeprom.channels[row].invalid == 1 ? 3.0 : 4.5;
            QVERIFY2(Contrast(text, back) >= needed,
                     qPrintable(QStringLiteral("row %1: %2 on %3").arg(row).arg(text.name(), back.name())));
        }
    }
    QApplication::setPalette(light);
}

void MainWindowTest::cutRowsShowDimmedUntilPasted() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    ChannelListModel* model = window->listModel();
    auto dimmed = [&](int row) { return model->index(row, 2).data(Qt::FontRole).value<QFont>().italic(); };
    window->list()->SelectRow(6);
    window->OnCut();
    QVERIFY(dimmed(6));
    QCOMPARE(model->index(6, 2).data(Qt::ForegroundRole).value<QColor>(), kCutText);
    QVERIFY(!dimmed(7));
    // Copy drops the cut mark.
    window->list()->SelectRow(7);
    window->OnCopy();
    QVERIFY(!dimmed(6));
    window->list()->SelectRow(6);
    window->OnCut();
    window->list()->SelectRow(30);
    window->OnPaste();
    QVERIFY(!dimmed(6));
    QVERIFY(!dimmed(30));
}

void MainWindowTest::helpWindowsOpen() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    // A step to undo: the table names the command, not the step.
    window->list()->SelectRow(5);
    window->OnDelete();
    window->editHistory().stack().undo();
    // Every key of every menu item is in the shortcuts table.
    QStringList rows;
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
    const QString all = rows.join('\n');
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            for (const QKeySequence& key : item->shortcuts())
                QVERIFY2(all.contains(key.toString(QKeySequence::NativeText)), qPrintable(item->text()));
    QVERIFY(rows.contains("File > Save As = Ctrl+Shift+S"));
    const QStringList redo = rows.filter(QStringLiteral("Edit > Redo = "));
    QCOMPARE(redo.size(), 1);
    QVERIFY2(redo[0].contains("Ctrl+Shift+Z") && redo[0].contains("Ctrl+Y"), qPrintable(redo[0]));
    QVERIFY(rows.contains("Set > 2Tone\u2026 = Ctrl+6"));
    QVERIFY(all.contains("Alt+F, Alt+E, Alt+S, Alt+P, Alt+H"));

    // The guide is the one shipped inside the program, in a window of its own that stays open.
    window->show();
    window->OnUserGuide();
    auto* guide = window->findChild<UserGuideWindow*>();
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QVERIFY(!guide->isModal());
    QVERIFY(guide->isWindow());
    QVERIFY(guide->browser()->toPlainText().contains(QStringLiteral("Editing channels")));
    QVERIFY(guide->browser()->toPlainText().contains(QStringLiteral("Serial ports and COM numbers")));
    window->OnUserGuide();
    QCOMPARE(window->findChildren<UserGuideWindow*>().size(), 1);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
