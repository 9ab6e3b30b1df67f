// The channel editor as the main window opens it from the list: a double click or Enter on a row
// edits that channel; after OK the row, the image and the title follow and the row stays
// selected; Cancel changes nothing.
#include "shell/ui/app_test_support.h"
#include "ui/dialog_test_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// folder and prompts are declared before window, and members are destroyed in reverse order, so
// both are still alive while the window is destroyed.
struct Window {
    TestFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<CZenorDlg> window;
    Window() {
        folder.RememberFile(WriteImage(folder, "e.dat", SampleImage()));
        window = MakeWindow(prompts, folder);
        // qFatal ends the whole run, so no test goes on sending keys to a list without the focus.
        if (!FocusList(*window))
            qFatal("list not focused");
    }
    void DoubleClick(int row) {
        const QModelIndex index = window->listModel()->index(row, 2);
        // The row has to be scrolled into view first, because the click goes to the middle of the
        // cell's rectangle in the viewport.
        window->list()->scrollTo(index);
        QTest::mouseDClick(window->list()->viewport(), Qt::LeftButton, {},
                           window->list()->visualRect(index).center());
    }
    bool Starred() const { return window->windowTitle().endsWith(QLatin1Char('*')); }
};

} // namespace

class EditorFromListTest : public QObject {
    Q_OBJECT
  private slots:
    void doubleClickEditsTheRow();
    void enterOnAnEmptyRowThenCancel();
    void okWithoutChangeLeavesTheImage();
};

void EditorFromListTest::doubleClickEditsTheRow() {
    Window w;
    QString group;
    // The callback is set up before the click that opens the dialog. The title is copied out and
    // compared later, since a failed QCOMPARE in the lambda would leave the lambda and not the
    // test.
    WhenDialogOpens([&](QDialog* dialog) {
        group = Control<QGroupBox>(dialog, "channelGroup")->title();
        auto* name = Control<QLineEdit>(dialog, "nameEdit");
        name->selectAll();
        QTest::keyClicks(name, "new 1");
        auto* frequency = Control<QLineEdit>(dialog, "frequencyEdit");
        frequency->setFocus();
        frequency->selectAll();
        QTest::keyClicks(frequency, "147.3");
        QTest::keyClick(frequency, Qt::Key_Return);
    });
    w.DoubleClick(7);
    // Row 7 is CH2 because CH0 sits at row 5. QTRY_COMPARE keeps trying while events run, until
    // the callback has filled group.
    QTRY_COMPARE(group, QStringLiteral("CH2 Data"));
    QCOMPARE(Cell(*w.window, 7, 3).trimmed(), QStringLiteral("NEW 1"));
    QCOMPARE(Cell(*w.window, 7, 2), QStringLiteral("147.3000"));
    QCOMPARE(w.window->list()->SelectedRow(), 7);
    QVERIFY(w.Starred());
    // The image holds the edit: decoding it again gives the edited channel.
    RadioImage image = w.window->buffers.image;
    // A second CEeprom on a copy shows what the bytes hold, apart from the window's own model.
    CEeprom decoded(image);
    decoded.DecodeImage();
    QCOMPARE(decoded.channels[7].frequency, 147.3);
    QCOMPARE(decoded.channels[7].nameView().substr(0, 5), std::string_view("NEW 1"));
}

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
    QCOMPARE(w.window->eeprom.selectedChannel, 20);
    // The dialog showed defaults for the empty channel; cancelling must not leave them in the
    // record.
    QVERIFY(w.window->eeprom.channels[20].isEmpty());
    QCOMPARE(Cell(*w.window, 20, 2), QString());
    QVERIFY(w.window->buffers.image == saved);
    QVERIFY(!w.Starred());
}

void EditorFromListTest::okWithoutChangeLeavesTheImage() {
    Window w;
    const RadioImage saved = w.window->buffers.image;
    bool opened = false;
    WhenDialogOpens([&](QDialog* dialog) {
        opened = true;
        Control<QPushButton>(dialog, "okButton")->click();
    });
    w.DoubleClick(5);
    // Without this check the test would also pass when no dialog came up at all.
    QTRY_VERIFY(opened);
    QVERIFY(w.window->buffers.image == saved);
    QVERIFY(!w.Starred());
    QCOMPARE(w.window->list()->SelectedRow(), 5);
}

// The class has Q_OBJECT in a source file, so the moc output has to be included below.
QTEST_MAIN(EditorFromListTest)
#include "editor_from_list_test.moc"
