// The channel editor as the main window opens it from the list: a double click or Enter on a row
// edits that channel; after OK the row, the image and the title follow and the row stays
// selected; Cancel changes nothing.
#include "editing/ui/edit_history.h"
#include "shell/ui/app_test_support.h"
#include "ui/dialog_test_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <functional>

namespace {

// window is declared last, so it is destroyed first, while the prompts and the folder it was built
// over still exist.
struct Window {
    TestFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<CZenorDlg> window;
    // The INI file must name e.dat before MakeWindow, because the window loads the remembered file
    // as it is built. qFatal ends the whole run: a failed QVERIFY would only leave this
    // constructor and let the test go on with a list that takes no keys.
    Window() {
        folder.RememberFile(WriteImage(folder, "e.dat", SampleImage()));
        window = MakeWindow(prompts, folder);
        if (!FocusList(*window))
            qFatal("list not focused");
    }
    void DoubleClick(int row) {
        const QModelIndex index = window->listModel()->index(row, 2);
        // visualRect gives viewport coordinates, so a row out of view has to be scrolled in before
        // its centre can be clicked.
        window->list()->scrollTo(index);
        QTest::mouseDClick(window->list()->viewport(), Qt::LeftButton, {},
                           window->list()->visualRect(index).center());
    }
    // The star ends the title only for a writable file; a read-only one has a suffix after it.
    // e.dat is writable.
    bool Starred() const { return window->windowTitle().endsWith(QLatin1Char('*')); }
};

} // namespace

class EditorFromListTest : public QObject {
    Q_OBJECT
  private slots:
    void doubleClickEditsTheRow();
    void enterOnAnEmptyRowThenCancel();
    void okWithoutChangeLeavesTheImage();
    void pageDownAndPageUpStoreAndMove();
    void pageDownAtTheLastChannelStays();
};

// The handler is registered before the double click, since it has to work on the dialog while that
// is open; QTRY_COMPARE then waits for it to have run. Row 7 is CH2 because CH0 sits in row 5.
void EditorFromListTest::doubleClickEditsTheRow() {
    Window w;
    QString group;
    WhenDialogOpens([&](QDialog* dialog) {
        group = Control<QGroupBox>(dialog, "channelGroup")->title();
        auto* name = Control<QLineEdit>(dialog, "nameEdit");
        name->selectAll();
        // Typed in lower case on purpose: the list and the image are both expected to hold
        // capitals.
        QTest::keyClicks(name, "new 1");
        auto* frequency = Control<QLineEdit>(dialog, "frequencyEdit");
        frequency->setFocus();
        frequency->selectAll();
        QTest::keyClicks(frequency, "147.3");
        QTest::keyClick(frequency, Qt::Key_Return);
    });
    w.DoubleClick(7);
    QTRY_COMPARE(group, QStringLiteral("CH2 Data"));
    QCOMPARE(Cell(*w.window, 7, 3).trimmed(), QStringLiteral("NEW 1"));
    QCOMPARE(Cell(*w.window, 7, 2), QStringLiteral("147.3000"));
    QCOMPARE(w.window->list()->SelectedRow(), 7);
    QVERIFY(w.Starred());
    // The image holds the edit: decoding it again gives the edited channel.
    RadioImage image = w.window->buffers.image;
    CEeprom decoded(image);
    decoded.DecodeImage();
    QCOMPARE(decoded.channels[7].frequency, 147.3);
    QCOMPARE(decoded.channels[7].nameView().substr(0, 5), std::string_view("NEW 1"));
}

// Row 20 lies outside rows 5 to 10 that SampleImage fills. The click only selects it; Enter opens
// the editor. The defaults it shows must stay in the dialog: after Cancel the channel is still
// empty and the image is byte for byte the same.
void EditorFromListTest::enterOnAnEmptyRowThenCancel() {
    Window w;
    const RadioImage saved = w.window->buffers.image;
    ClickRow(*w.window, 20);
    QString frequency;
    WhenDialogOpens([&](QDialog* dialog) {
        frequency = Control<QLineEdit>(dialog, "frequencyEdit")->text();
        Control<QPushButton>(dialog, "cancelButton")->click();
    });
    QTest::keyClick(w.window->list(), Qt::Key_Return);
    QTRY_COMPARE(frequency, QStringLiteral("155.00000")); // a new channel's defaults
    // Opening the editor moves selectedChannel to the row, and Cancel does not move it back.
    QCOMPARE(w.window->eeprom.selectedChannel, 20);
    QVERIFY(w.window->eeprom.channels[20].isEmpty());
    QCOMPARE(Cell(*w.window, 20, 2), QString());
    QVERIFY(w.window->buffers.image == saved);
    QVERIFY(!w.Starred());
}

void EditorFromListTest::okWithoutChangeLeavesTheImage() {
    Window w;
    const RadioImage saved = w.window->buffers.image;
    // Without this flag the test would also pass if no dialog ever opened, as the image would be
    // unchanged then too.
    bool opened = false;
    WhenDialogOpens([&](QDialog* dialog) {
        opened = true;
        Control<QPushButton>(dialog, "okButton")->click();
    });
    w.DoubleClick(5);
    QTRY_VERIFY(opened);
    QVERIFY(w.window->buffers.image == saved);
    QVERIFY(!w.Starred());
    QCOMPARE(w.window->list()->SelectedRow(), 5);
}

// Each handler registers the next one before it sends the key that opens the next dialog, so the
// three are nested. groups records the order: row 6 is CH1, row 7 is CH2, then CH1 again.
void EditorFromListTest::pageDownAndPageUpStoreAndMove() {
    Window w;
    QStringList groups;
    QString focusOnSecond;
    // CH1: a new name, then Page Down; CH2 opens on the same field: Page Up back to CH1, then Cancel.
    WhenDialogOpens([&](QDialog* dialog) {
        groups << Control<QGroupBox>(dialog, "channelGroup")->title();
        // Shortcuts answer in the active window only.
        if (!QTest::qWaitForWindowActive(dialog))
            return;
        auto* name = Control<QLineEdit>(dialog, "nameEdit");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "moved");
        WhenDialogOpens([&](QDialog* second) {
            groups << Control<QGroupBox>(second, "channelGroup")->title();
            if (!QTest::qWaitForWindowActive(second))
                return;
            focusOnSecond = second->focusWidget() ? second->focusWidget()->objectName() : QString();
            // A drop-down list has the focus: Page Up still moves, it does not pick an item.
            auto* power = Control<QComboBox>(second, "powerCombo");
            power->setFocus();
            // A changed choice adds a fourth entry to groups, which makes the comparison with
            // three titles fail.
            const int powerIndex = power->currentIndex();
            WhenDialogOpens([&](QDialog* third) {
                groups << Control<QGroupBox>(third, "channelGroup")->title();
                Control<QPushButton>(third, "cancelButton")->click();
            });
            QTest::keyClick(power, Qt::Key_PageUp);
            if (power->currentIndex() != powerIndex)
                groups << QStringLiteral("power changed");
        });
        QTest::keyClick(name, Qt::Key_PageDown);
    });
    w.DoubleClick(6);
    QTRY_COMPARE(groups.size(), 3);
    QCOMPARE(groups, (QStringList{"CH1 Data", "CH2 Data", "CH1 Data"}));
    QCOMPARE(focusOnSecond, QStringLiteral("nameEdit"));
    // CH1 was stored as by OK, one undo step of its own; the row the editor ended on is selected.
    QCOMPARE(Cell(*w.window, 6, 3).trimmed(), QStringLiteral("MOVED"));
    // One step only: CH2 was left by Page Up without a change, and the last dialog was cancelled.
    QCOMPARE(w.window->editHistory().stack().count(), 1);
    QCOMPARE(w.window->editHistory().stack().undoText(), QStringLiteral("Edit CH1"));
    QCOMPARE(w.window->list()->SelectedRow(), 6);
    QVERIFY(w.Starred());
    CEeprom decoded(w.window->buffers.image);
    decoded.DecodeImage();
    QCOMPARE(decoded.channels[6].nameView().substr(0, 5), std::string_view("MOVED"));
}

void EditorFromListTest::pageDownAtTheLastChannelStays() {
    Window w;
    bool stayed = false;
    WhenDialogOpens([&](QDialog* dialog) {
        if (!QTest::qWaitForWindowActive(dialog))
            return;
        QTest::keyClick(Control<QLineEdit>(dialog, "nameEdit"), Qt::Key_PageDown);
        // Visible and still the active modal widget together mean that the dialog was neither
        // closed nor covered by a new one.
        stayed = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        Control<QPushButton>(dialog, "cancelButton")->click();
    });
    ClickRow(*w.window, kChannelCount - 1);
    QTest::keyClick(w.window->list(), Qt::Key_Return);
    QTRY_VERIFY(stayed);
    QCOMPARE(w.window->editHistory().stack().count(), 0);
}

QTEST_MAIN(EditorFromListTest)
#include "channel_editor_from_list_test.moc"
