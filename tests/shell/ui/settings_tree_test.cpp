// The settings dialogs as the main window runs them: choosing a tree node opens its dialog; OK
// stores and re-encodes (and refills the list after VFO Setup and 2Tone); Cancel changes nothing;
// the title shows "*" only when the image changed. In every language, each tree node and each Set
// menu item opens its own page.
#include "shell/ui/app_language.h"
#include "shell/ui/app_test_support.h"
#include "ui/dialog_test_helpers.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>

namespace {

// Sample channels, bank 1 a GET99 bank that CH0 uses, the other banks as the dialog stores "NON".
RadioImage TreeImage() {
    // The result has been through the codec once, which the test of OK without a change relies on:
    // encoding it again must give the same bytes.
    RadioImage image = SampleImage();
    CEeprom eeprom(image);
    eeprom.DecodeImage();
    for (TwoToneBank& bank : eeprom.settings.twoToneBanks)
        bank = {kTwoToneNon, {0, 0, 0, 0}};
    // Index 0 is the dialog's bank 1, whose type the 2Tone case sets to NON.
    eeprom.settings.twoToneBanks[0] = {kTwoToneGet99, {22, 24, 26, 28}};
    // Must differ from the "67" that the VFO Setup case chooses, or OK would leave the image as it
    // was and the test would fail.
    eeprom.settings.toneDefault = 39;
    // Row 5 is CH0. Its 2Tone cell shows "1" while bank 1 has a type, and "Non" once the bank is
    // NON.
    eeprom.channels[5].twoTone = 1;
    eeprom.channels[5].twoToneBank = 0;
    eeprom.EncodeImage();
    return image;
}

// A main window with the tree image loaded. `window` is declared last so that it is destroyed
// first, while the folder and the prompts it was made with still exist.
struct Window {
    TestFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<CZenorDlg> window;
    Window() {
        folder.RememberFile(WriteImage(folder, "t.dat", TreeImage()));
        window = MakeWindow(prompts, folder);
        window->show();
        // A QVERIFY would only return from the constructor and let the test go on with a window
        // that is not shown; qFatal ends the program.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("main window not shown");
    }
    // The nodes are children of the tree's first top-level item, counted from 0: node 2 is VFO
    // Setup. The item must be expanded, as a hidden node has no rectangle to click.
    void Choose(int node) {
        QTreeWidget* tree = window->tree();
        QTreeWidgetItem* item = tree->topLevelItem(0)->child(node);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the tree widget.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }
    bool Starred() const { return window->windowTitle().endsWith(QLatin1Char('*')); }
};

} // namespace

// The first test works the real dialogs and looks at what they store, one page per data row. The
// second replaces the dialogs with recorders and checks only which page is reached, in each
// language.
class SettingsTreeTest : public QObject {
    Q_OBJECT
  private slots:
    void nodeOpensItsDialog_data();
    void nodeOpensItsDialog();
    void everyLanguageOpensEachPageFromTreeAndMenu();
};

void SettingsTreeTest::nodeOpensItsDialog_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("row"); // a list cell that OK changes through the refill, or -1
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // With row -1 no list cell is compared, so `before` and `after` stay empty; the image and the
    // title are still checked.
    QTest::newRow("Startup") << 0 << "Startup"
                             << "squelchLevelCombo"
                             << "9" << -1 << 0 << ""
                             << "";
    QTest::newRow("Function Setup") << 1 << "Function Setup"
                                    << "lampCombo"
                                    << "MAX" << -1 << 0 << ""
                                    << "";
    QTest::newRow("VFO Setup") << 2 << "VFO Setup"
                               << "toneDefaultCombo"
                               << "67" << 0 << 7 << "88.5"
                               << "Def";
    QTest::newRow("Scan Setup") << 3 << "Scan Setup"
                                << "groupScanStepCombo"
                                << "50" << -1 << 0 << ""
                                << "";
    QTest::newRow("DTMF") << 4 << "DTMF"
                          << "dtmfPauseTimeCombo"
                          << "2000ms" << -1 << 0 << ""
                          << "";
    // The dialog's title, "2Tone Bank", differs from the node's caption. Row 5, column 13 is the
    // 2Tone cell of CH0.
    QTest::newRow("2Tone") << 5 << "2Tone Bank"
                           << "bank1TypeCombo"
                           << "NON" << 5 << 13 << "1"
                           << "Non";
}

void SettingsTreeTest::nodeOpensItsDialog() {
    QFETCH(int, node);
    QFETCH(QString, title);
    QFETCH(QString, combo);
    QFETCH(QString, choice);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // A new window for each data row, so that no page sees what another one stored.
    Window w;
    const RadioImage saved = w.window->buffers.image;
    QVERIFY(!w.Starred());
    if (row >= 0)
        QCOMPARE(Cell(*w.window, row, column), before);

    // Cancel, after a change in the dialog: nothing changes.
    QString opened;
    // Set up before the click, so that it is in place when the dialog opens. The title is noted
    // here because the dialog is closed by the time it is compared.
    WhenDialogOpens([&](QDialog* dialog) {
        opened = dialog->windowTitle();
        QVERIFY(::Choose(Control<QComboBox>(dialog, combo.toLatin1()), choice));
        Control<QPushButton>(dialog, "cancelButton")->click();
    });
    w.Choose(node);
    // Keeps the event loop running until the title arrives or the wait times out.
    QTRY_COMPARE(opened, title);
    QVERIFY(w.window->buffers.image == saved);
    QVERIFY(!w.Starred());

    // OK without a change: the image is encoded again but stays the same.
    opened.clear();
    WhenDialogOpens([&](QDialog* dialog) {
        opened = dialog->windowTitle();
        Control<QPushButton>(dialog, "okButton")->click();
    });
    w.Choose(node);
    // `opened` was emptied before this round, so a title left from the Cancel round cannot pass
    // for this one.
    QTRY_COMPARE(opened, title);
    // This is why TreeImage stores the unused banks as the dialog does: any other form would be
    // rewritten by OK and put a "*" in the title though the user changed nothing.
    QVERIFY(w.window->buffers.image == saved);
    QVERIFY(!w.Starred());

    // OK after a change: stored, encoded, the list refilled where it shows the change, "*".
    opened.clear();
    WhenDialogOpens([&](QDialog* dialog) {
        opened = dialog->windowTitle();
        QVERIFY(::Choose(Control<QComboBox>(dialog, combo.toLatin1()), choice));
        Control<QPushButton>(dialog, "okButton")->click();
    });
    w.Choose(node);
    QTRY_COMPARE(opened, title);
    // The choice in each data row must therefore differ from what TreeImage holds.
    QVERIFY(w.window->buffers.image != saved);
    QVERIFY(w.Starred());
    if (row >= 0)
        QCOMPARE(Cell(*w.window, row, column), after);
    // Covers all three rounds: none of them may show a message or ask a question.
    QVERIFY(w.prompts.shown.empty());
}

void SettingsTreeTest::everyLanguageOpensEachPageFromTreeAndMenu() {
    for (const UiLanguage& language : kUiLanguages) {
        // Installed before the window is made, so that the tree and the menu are built with this
        // language's texts.
        QVERIFY(InstallUiLanguage(*qApp, QString::fromLatin1(language.code)));
        {
            TestFolder folder;
            ScriptedPrompts prompts;
            auto window = MakeWindow(prompts, folder);
            QList<int> ran;
            // Set before anything is clicked. Each recorder notes its own index, copied into the
            // lambda, and answers Rejected, so no dialog has to be closed.
            for (std::size_t index = 0; index < window->settingsPages.size(); ++index)
                window->settingsPages[index].run = [&ran, index](CEeprom&, QWidget*) {
                    ran << int(index);
                    return int(QDialog::Rejected);
                };
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            for (int index = 0; index < int(window->settingsPages.size()); ++index) {
                const SettingsPage& page = window->settingsPages[std::size_t(index)];
                const QString where =
                    QStringLiteral("%1, page %2").arg(QLatin1String(language.code)).arg(index);
                // The node the user sees under this language's caption.
                QTreeWidget* tree = window->tree();
                // Recursive because the pages are not top-level items. Two pages translated to the
                // same caption would give two nodes here and fail, as the user could not tell them
                // apart.
                const QList<QTreeWidgetItem*> nodes =
                    tree->findItems(SettingsPageTitle(page.caption), Qt::MatchExactly | Qt::MatchRecursive);
                QVERIFY2(nodes.size() == 1, qPrintable(where));
                ran.clear();
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                                  tree->visualItemRect(nodes[0]).center());
                QVERIFY2(QTest::qWaitFor([&] { return !ran.isEmpty(); }), qPrintable(where));
                // The list must hold this index alone, so both a wrong page and a page run twice
                // fail.
                QCOMPARE(ran, QList<int>{index});
                // The Set menu's item under this language's text.
                QList<QAction*> items;
                for (QAction* action : window->menuBar()->findChildren<QAction*>())
                    if (action->text() == SettingsPageMenuText(page))
                        items << action;
                QVERIFY2(items.size() == 1, qPrintable(where));
                ran.clear();
                // trigger() runs the connected handler before it returns, so unlike the mouse
                // click this needs no wait.
                items[0]->trigger();
                QCOMPARE(ran, QList<int>{index});
            }
        }
        // Runs after the block above has destroyed the window. A translator left installed would
        // still supply the texts that the next language lacks, and captions of two languages would
        // mix.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

QTEST_MAIN(SettingsTreeTest)
#include "settings_tree_test.moc"
