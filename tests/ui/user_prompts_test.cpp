// The application's message boxes and file dialogs: titles, icons, buttons and filters as the
// user meets them. Each box is answered from a timer, as a user would click it.
#include "ui/user_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs `inspect` on the modal window that `show` opens, once it is up.
template <class Box> void WhenShown(std::function<void(Box*)> inspect) {
    // The prompt call that follows blocks in its own event loop, so this must be armed first: the
    // zero timer fires once that loop runs. `inspect` is captured by value because the parameter
    // is gone by then; the test's locals it refers to live on while the prompt blocks.
    QTimer::singleShot(0, [inspect] {
        Box* box = nullptr;
        // Polls while events are processed. A modal window of another type casts to null, so the
        // wait goes on until a `Box` is up or the time runs out.
        const bool shown = QTest::qWaitFor(
            [&] { return (box = qobject_cast<Box*>(QApplication::activeModalWidget())) != nullptr; });
        // A failed QVERIFY returns from this lambda, which keeps `inspect` from being called with
        // a null box.
        QVERIFY(shown);
        inspect(box);
    });
}

// Clicks the standard button `button`, or with -1 presses Escape.
void Answer(QMessageBox* box, int button) {
    // The box must hold `button`, since QMessageBox::button() gives null for one it lacks. Escape
    // goes by key because it has no StandardButton value.
    if (button < 0)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->button(QMessageBox::StandardButton(button))->click();
}

} // namespace

// The tests arm WhenShown, call the blocking prompt, then compare. Where a lambda copies
// properties into locals, the comparisons need no box after the call, and a failed QCOMPARE ends
// the test itself and not just the lambda. Qt Test runs the private slots, and a `_data` slot
// feeds its rows to the slot of the same name.
class UserPromptsTest : public QObject {
    Q_OBJECT
  private slots:
    void questionHasYesNoCancel_data();
    void questionHasYesNoCancel();
    void yesNoHasYesAndNo_data();
    void yesNoHasYesAndNo();
    void errorAndInformationHaveTheirIcons();
    void questionCanDefaultToNo();
    void boxesFitTheirTitleAndAPathOnOneLine();
    void aLineWithAPathIsNotWrapped();
    void openDialogWantsAnExistingDatFile();
    void saveDialogOffersTheNameAndSuffix();
};

void UserPromptsTest::questionHasYesNoCancel_data() {
    // The columns are ints so that -1 can stand beside real button values; the test casts the enum
    // result to int to match.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << int(UserPrompts::Answer::Yes);
    QTest::newRow("No") << int(QMessageBox::No) << int(UserPrompts::Answer::No);
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << int(UserPrompts::Answer::Cancel);
    QTest::newRow("Escape") << -1 << int(UserPrompts::Answer::Cancel);
}

void UserPromptsTest::questionHasYesNoCancel() {
    QFETCH(int, button);
    QFETCH(int, answer);
    QtUserPrompts prompts;
    QString title, text;
    QMessageBox::Icon icon{};
    QMessageBox::StandardButtons buttons{};
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        Answer(box, button);
    });
    // Returns only after Answer has closed the box, so the locals are filled by the time they are
    // compared.
    QCOMPARE(int(prompts.Question(nullptr, "Save changes to a.dat")), answer);
    QCOMPARE(title, QStringLiteral("MESSAGE"));
    QCOMPARE(text, QStringLiteral("Save changes to a.dat"));
    QCOMPARE(icon, QMessageBox::Question);
    // The whole set is compared, so a button too many fails as well as one too few.
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

void UserPromptsTest::yesNoHasYesAndNo_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << int(UserPrompts::Answer::Yes);
    QTest::newRow("No") << int(QMessageBox::No) << int(UserPrompts::Answer::No);
    // The box has no Cancel button, yet Escape must come back as Cancel and not as No, so that a
    // dismissed question differs from a refused one.
    QTest::newRow("Escape is no answer") << -1 << int(UserPrompts::Answer::Cancel);
}

void UserPromptsTest::yesNoHasYesAndNo() {
    QFETCH(int, button);
    QFETCH(int, answer);
    QtUserPrompts prompts;
    QString title;
    QMessageBox::Icon icon{};
    QMessageBox::StandardButtons buttons{};
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        Answer(box, button);
    });
    QCOMPARE(int(prompts.YesNo(nullptr, "Restore them?")), answer);
    QCOMPARE(title, QStringLiteral("MESSAGE"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
}

void UserPromptsTest::errorAndInformationHaveTheirIcons() {
    QtUserPrompts prompts;
    QStringList seen;
    auto record = [&](QMessageBox* box) {
        // The three strings fill %1 to %3 in one call, then the two ints fill %4 and %5. The
        // second box gives "MESSAGE|Done||1|1024": no informative text, Information is 1 and Ok is
        // 0x400.
        seen << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(box->windowTitle(), box->text(), box->informativeText())
                    .arg(int(box->icon()))
                    .arg(int(box->standardButtons()));
        box->button(QMessageBox::Ok)->click();
    };
    // A timer serves one box, so `record` is armed anew before each prompt; `seen` then holds the
    // boxes in call order.
    WhenShown<QMessageBox>(record);
    prompts.Error(nullptr, "File Save Error", "/x/a.dat cannot be opened");
    WhenShown<QMessageBox>(record);
    prompts.Information(nullptr, "Done");
    QCOMPARE(seen, (QStringList{QStringLiteral("ERR MESSAGE|File Save Error|/x/a.dat cannot be opened|%1|%2")
                                    .arg(int(QMessageBox::Critical))
                                    .arg(int(QMessageBox::Ok)),
                                QStringLiteral("MESSAGE|Done||%1|%2")
                                    .arg(int(QMessageBox::Information))
                                    .arg(int(QMessageBox::Ok))}));
}

void UserPromptsTest::openDialogWantsAnExistingDatFile() {
    QtUserPrompts prompts;
    QStringList filters;
    QFileDialog::FileMode mode{};
    QFileDialog::AcceptMode accept{};
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        mode = dialog->fileMode();
        accept = dialog->acceptMode();
        // Dismissing the dialog lets OpenFile return, and the test expects std::nullopt for it.
        dialog->reject();
    });
    QCOMPARE(prompts.OpenFile(nullptr, {{}, "DAT Files(*.dat)", {}, {}}), std::nullopt);
    QCOMPARE(filters, QStringList{"DAT Files(*.dat)"});
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QCOMPARE(accept, QFileDialog::AcceptOpen);
}

void UserPromptsTest::saveDialogOffersTheNameAndSuffix() {
    QtUserPrompts prompts;
    QString suffix;
    QStringList selected;
    bool confirms = false;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        suffix = dialog->defaultSuffix();
        selected = dialog->selectedFiles();
        // The option is a negative, so it is inverted. `confirms` starts as false, which makes the
        // last check fail if this lambda never ran.
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->reject();
    });
    QCOMPARE(prompts.SaveFile(nullptr, {{}, "Dat Files(*.dat)", "dat", "radio.dat"}), std::nullopt);
    QCOMPARE(suffix, QStringLiteral("dat"));
    // Checked first, since constFirst() needs a list that is not empty.
    QCOMPARE(selected.size(), 1);
    // The folder depends on where the dialog opens, so only the end is compared; the slash refuses
    // a name such as "myradio.dat".
    QVERIFY(selected.constFirst().endsWith(QStringLiteral("/radio.dat")));
    QVERIFY(confirms);
}

void UserPromptsTest::questionCanDefaultToNo() {
    QtUserPrompts prompts;
    // Return presses the default button, so the answer shows which one that was. Both defaults are
    // tried: a box that ignored `byDefault` would fail one of the passes.
    for (UserPrompts::Answer byDefault : {UserPrompts::Answer::Yes, UserPrompts::Answer::No}) {
        WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(prompts.Question(nullptr, "Empty the channels that the file does not name?", kMessageTitle,
                                  byDefault),
                 byDefault);
    }
}

void UserPromptsTest::boxesFitTheirTitleAndAPathOnOneLine() {
    QtUserPrompts prompts;
    const QString path = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3D4E5-if00-port0");
    const QString title = QStringLiteral("A rather long window title that the box must not cut short");
    int width = 0;
    int needed = 0;
    int labelWidth = 0;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        width = box->width();
        needed = MessageBoxMinimumWidth(*box);
        // The label is recognised by its text. If none matches, labelWidth stays 0 and the final
        // check fails.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == box->informativeText())
                labelWidth = label->width();
        box->button(QMessageBox::Ok)->click();
    });
    // The line break puts the path on a line of its own, so the label is wide enough for it only
    // if it holds the path's full width.
    prompts.Error(nullptr, "Comm Open Error", "The port cannot be opened:\n" + path, title);
    const QFontMetrics metrics(QApplication::font());
    QVERIFY(needed >= metrics.horizontalAdvance(path));
    QVERIFY(needed >= metrics.horizontalAdvance(title));
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    QVERIFY2(labelWidth >= metrics.horizontalAdvance(path),
             qPrintable(QStringLiteral("%1 < %2").arg(labelWidth).arg(metrics.horizontalAdvance(path))));
}

// A path among other words: the line is kept whole rather than broken at a "/" of the path.
void UserPromptsTest::aLineWithAPathIsNotWrapped() {
    QtUserPrompts prompts;
    const QString line = QStringLiteral("Save changes to /home/user/radio plans/club/repeaters-2026.dat");
    int labelWidth = 0;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        // Information shows its message as the main text, so the label is sought by text() here
        // and not by informativeText().
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == box->text())
                labelWidth = label->width();
        box->button(QMessageBox::Ok)->click();
    });
    prompts.Information(nullptr, line);
    const int needed = QFontMetrics(QApplication::font()).horizontalAdvance(line);
    QVERIFY2(labelWidth >= needed, qPrintable(QStringLiteral("%1 < %2").arg(labelWidth).arg(needed)));
}

// Creates the QApplication that the widgets need and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(UserPromptsTest)
#include "user_prompts_test.moc"
