// Open, Save, Save As, the save-changes question and read-only files, through the main window.
#include "shell/ui/app_test_support.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <sys/stat.h>

namespace {

using Answer = UserPrompts::Answer;

// Changes one channel so that the window has unsaved changes.
void Edit(CZenorDlg& window, int row = 12) {
    // The record is changed directly, not through the editor, so the follow-up is done by hand:
    // EncodeChannels carries it into buffers.image, which is what gets saved and compared, then
    // the list row and the title are refreshed. The value is fixed at 150.0, so a second Edit of
    // the same row after a save would change nothing; later edits in a test therefore take another
    // row, such as 13 or 14.
    window.eeprom.channels[row].frequency = 150.0;
    window.eeprom.channels[row].invalid = 0;
    window.eeprom.EncodeChannels();
    window.FillChannelList(row);
    window.UpdateTitle();
}

QString Title(const char* rest) {
    return QStringLiteral("Vexmor_TQ-7440 - ") + QLatin1String(rest);
}

} // namespace

// Qt Test calls a slot once for each row its _data slot adds, and every call builds its own
// TestFolder, so neither files nor INI settings carry over.
class FileCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void openLoadsTheFileWithoutAskingWhenUnmodified();
    void openOfABrokenFileChangesNothing_data();
    void openOfABrokenFileChangesNothing();
    void fileNotInTheWrittenFormLoadsWithOneWarning();
    void rememberedFifoIsForgottenWithoutWaiting();
    void saveAsThenSaveWriteTheImageAndClearTheMark();
    void saveAndOpenRestoreEveryRow();
    void failedSaveShowsTheErrorAndKeepsTheData_data();
    void failedSaveShowsTheErrorAndKeepsTheData();
    void readOnlyFileIsShownAndSavedUnderANewName();
    void questionBeforeOpen_data();
    void questionBeforeOpen();
    void aFileChangedOnDiskIsNotOverwrittenUnasked_data();
    void aFileChangedOnDiskIsNotOverwrittenUnasked();
    void yesThenNoSaveStopsEveryCommand_data();
    void yesThenNoSaveStopsEveryCommand();
    void recentFilesAndTheDialogsFolder();
};

void FileCommandsTest::openLoadsTheFileWithoutAskingWhenUnmodified() {
    TestFolder folder;
    ScriptedPrompts prompts;
    // The space in the name checks that the title and the INI file keep the path whole.
    const std::string path = WriteImage(folder, "radio one.dat", SampleImage());
    auto window = MakeWindow(prompts, folder);
    prompts.files = {QString::fromStdString(path)};
    window->OnOpen();
    QCOMPARE(prompts.Kinds(), QStringList{"open"});
    QCOMPARE(prompts.shown[0].text, QStringLiteral("DAT Files(*.dat)"));
    QCOMPARE(prompts.shown[0].suffix, QString());
    QCOMPARE(window->windowTitle(), Title("radio one.dat"));
    QCOMPARE(window->files.filePath, path);
    QCOMPARE(window->files.lastFilePath, path);
    QCOMPARE(Cell(*window, 5, 2), QStringLiteral("145.5000"));
    QCOMPARE(window->eeprom.channels[6].frequency, 146.0);
    QVERIFY(!window->buffers.modified());
    // The window is destroyed first, so that anything it writes to the INI file on its way out is
    // there to read.
    window.reset();
    QVERIFY(
        folder.ReadText("TQ-7440.ini").contains(QByteArray("TQ-7440=") + QByteArray::fromStdString(path)));
}

void FileCommandsTest::openOfABrokenFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // One line is 16 two-digit values, 15 commas and a newline, 48 bytes, so whole lines can be
    // cut or replaced by offset.
    QByteArray good = QByteArray::fromStdString(FormatDataFile(SampleImage()));
    // Dropping the last 48 bytes leaves 2047 of the 2048 lines.
    QTest::newRow("2,047 lines") << good.left(good.size() - 48) << "not a data file: 2047 lines";
    QByteArray shortLine = good;
    shortLine.replace(48 * 100, 48, "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E\n");
    QTest::newRow("a line of 15 fields") << shortLine << "line 101 has 15 values";
    QTest::newRow("empty file") << QByteArray() << "not a data file: 0 lines";
    QTest::newRow("a CSV file") << QByteArray("Location,Name,Frequency\n0,A,146.52\n1,B,146.55\n")
                                << "line 1 has 3 values";
}

void FileCommandsTest::openOfABrokenFileChangesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    TestFolder folder;
    ScriptedPrompts prompts;
    // Row 6 holds 147.0 here, while the broken contents made from SampleImage() have 146.0 there,
    // so a load that stopped half way would show in the list.
    const std::string known = WriteImage(folder, "known.dat", SampleImage(147.0));
    folder.RememberFile(known);
    folder.WriteText("broken.dat", content);
    auto window = MakeWindow(prompts, folder);
    Edit(*window);
    const RadioImage image = window->buffers.image;
    const RadioImage saved = window->buffers.saved;
    const QString title = window->windowTitle();
    // Edit left unsaved changes, so the question comes first. No lets the open go on, but it must
    // not drop the edit yet: when the file proves unreadable, image, saved image, title and row 12
    // are all as before.
    prompts.answers = {Answer::No};
    prompts.files = {QString::fromStdString(folder.Path("broken.dat"))};
    window->OnOpen();
    QCOMPARE(prompts.Kinds(), (QStringList{"question", "open", "error"}));
    QCOMPARE(prompts.shown[2].text, QStringLiteral("File Open Error"));
    QCOMPARE(prompts.shown[2].title, QStringLiteral("ERR MESSAGE"));
    QCOMPARE(prompts.shown[2].detail, QString::fromStdString(folder.Path("broken.dat")) + ' ' + reason);
    QVERIFY(window->buffers.image == image);
    QVERIFY(window->buffers.saved == saved);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->files.filePath, known);
    QCOMPARE(Cell(*window, 6, 2), QStringLiteral("147.0000"));
    QCOMPARE(Cell(*window, 12, 2), QStringLiteral("150.0000"));
}

// A FIFO under the remembered name would wait for a writer before the window ever showed.
void FileCommandsTest::rememberedFifoIsForgottenWithoutWaiting() {
    TestFolder folder;
    ScriptedPrompts prompts;
    const std::string fifo = folder.Path("pipe.dat");
    QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
    folder.RememberFile(fifo);
    auto window = MakeWindow(prompts, folder);
    // With the remembered file refused, the window starts as if none had been named: default
    // image, untitled, and an empty lastFilePath, which drops the name. No message is shown.
    QVERIFY(window->buffers.image == DefaultImage());
    QCOMPARE(window->windowTitle(), Title("Untitled.dat"));
    QVERIFY(window->files.lastFilePath.empty());
    QVERIFY(prompts.shown.empty());
}

// ", " separators load as the lenient reader reads them, and the user is told once, with the line.
void FileCommandsTest::fileNotInTheWrittenFormLoadsWithOneWarning() {
    TestFolder folder;
    ScriptedPrompts prompts;
    QList<QByteArray> lines = QByteArray::fromStdString(FormatDataFile(SampleImage())).split('\n');
    for (int i : {6, 9})
        lines[i].replace(",", ", ");
    folder.WriteText("spaced.dat", lines.join('\n'));
    auto window = MakeWindow(prompts, folder);
    prompts.files = {QString::fromStdString(folder.Path("spaced.dat"))};
    window->OnOpen();
    QCOMPARE(prompts.Kinds(), (QStringList{"open", "warning"}));
    QCOMPARE(prompts.shown[1].text, QString::fromStdString(folder.Path("spaced.dat")) +
                                        " is not in the form TQ-7440 writes (line 7): its values may differ "
                                        "from what was meant.");
    QCOMPARE(window->windowTitle(), Title("spaced.dat"));
    // The file as written loads without a word.
    prompts.files = {QString::fromStdString(WriteImage(folder, "plain.dat", SampleImage()))};
    // No question appears before this second open: loading the spaced file left the window
    // unmodified.
    window->OnOpen();
    QCOMPARE(prompts.Kinds(), (QStringList{"open", "warning", "open"}));
}

void FileCommandsTest::saveAsThenSaveWriteTheImageAndClearTheMark() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    Edit(*window);
    QCOMPARE(window->windowTitle(), Title("Untitled.dat*"));

    const std::string path = folder.Path("new.dat");
    prompts.files = {QString::fromStdString(path)};
    window->OnSave(); // no file yet: Save asks for a name
    QCOMPARE(prompts.Kinds(), QStringList{"save"});
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Dat Files(*.dat)"));
    QCOMPARE(prompts.shown[0].suffix, QStringLiteral("dat"));
    QCOMPARE(prompts.shown[0].detail, QString()); // no initial name for an untitled window
    QCOMPARE(window->windowTitle(), Title("new.dat"));
    QCOMPARE(folder.ReadText("new.dat"), QByteArray::fromStdString(FormatDataFile(window->buffers.image)));

    Edit(*window, 13);
    QCOMPARE(window->windowTitle(), Title("new.dat*"));
    window->OnSave(); // now straight to the file
    QCOMPARE(prompts.shown.size(), 1u);
    QCOMPARE(window->windowTitle(), Title("new.dat"));
    QCOMPARE(folder.ReadText("new.dat"), QByteArray::fromStdString(FormatDataFile(window->buffers.image)));

    prompts.files = {QString::fromStdString(folder.Path("copy.dat"))};
    window->OnSaveAs();
    QCOMPARE(prompts.shown.back().detail, QStringLiteral("new.dat")); // offered as the initial name
    QCOMPARE(window->windowTitle(), Title("copy.dat"));
    QCOMPARE(window->files.lastFilePath, folder.Path("copy.dat"));

    // nullopt plays the user who cancels the dialog. The edit in row 14 then has to stay marked as
    // unsaved under the old name.
    prompts.files = {std::nullopt};
    Edit(*window, 14);
    window->OnSaveAs(); // cancelled: nothing changes
    QCOMPARE(window->windowTitle(), Title("copy.dat*"));
    QVERIFY(prompts.Drained());
}

void FileCommandsTest::saveAndOpenRestoreEveryRow() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    // Rows beyond what the radio holds travel only in the file.
    for (std::size_t addr = 1092 * 16; addr < kImageSize; addr += 7)
        window->buffers.image[addr] = static_cast<std::uint8_t>(addr * 31);
    // The loop above writes straight into the image, from byte 17472 on and at every seventh byte;
    // 7 and 16 share no factor, so all 16 columns of a line are reached. At 17472 the value is
    // 17472 * 31 cut to 8 bits, 192. The channel records are not told, so the bytes survive only
    // if saving and opening carry the image itself.
    const RadioImage before = window->buffers.image;
    const QString path = QString::fromStdString(folder.Path("all.dat"));
    prompts.files = {path};
    window->OnSaveAs();
    auto second = MakeWindow(prompts, folder);
    prompts.files = {path};
    second->OnOpen();
    QVERIFY(second->buffers.image == before);
}

void FileCommandsTest::failedSaveShowsTheErrorAndKeepsTheData_data() {
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("message");
    QTest::newRow("Save") << false << "File Save Error";
    QTest::newRow("Save As") << true << "File Save As Error";
}

void FileCommandsTest::failedSaveShowsTheErrorAndKeepsTheData() {
    QFETCH(bool, saveAs);
    QFETCH(QString, message);
    TestFolder folder;
    ScriptedPrompts prompts;
    // The data file gets a folder of its own, so that the folder can be removed later without
    // touching the INI file's folder.
    QVERIFY(QDir(folder.dir.path()).mkdir("sub"));
    const std::string path = WriteImage(folder, "sub/a.dat", SampleImage());
    prompts.files = {QString::fromStdString(path)};
    auto window = MakeWindow(prompts, folder);
    window->OnOpen();
    Edit(*window);
    const RadioImage image = window->buffers.image;
    // The folder is gone: no file can be made there, whoever we are.
    QVERIFY(QDir(folder.dir.filePath("sub")).removeRecursively());
    if (saveAs) {
        prompts.files = {QString::fromStdString(path)};
        window->OnSaveAs();
    } else {
        window->OnSave();
    }
    QCOMPARE(prompts.shown.back().kind, QStringLiteral("error"));
    QCOMPARE(prompts.shown.back().text, message);
    QCOMPARE(prompts.shown.back().title, QStringLiteral("ERR MESSAGE"));
    QVERIFY(prompts.shown.back().detail.contains(QString::fromStdString(path)));
    // A failed save must not look like a finished one: star, edit, modified state and path all
    // stay, so the user can try again elsewhere.
    QCOMPARE(window->windowTitle(), Title("a.dat*"));
    QVERIFY(window->buffers.image == image);
    QVERIFY(window->buffers.modified());
    QCOMPARE(window->files.filePath, path);
}

void FileCommandsTest::readOnlyFileIsShownAndSavedUnderANewName() {
    TestFolder folder;
    ScriptedPrompts prompts;
    const std::string path = WriteImage(folder, "locked.dat", SampleImage());
    // No write bit: read-only even for root, who could write it anyway.
    QVERIFY(::chmod(path.c_str(), 0444) == 0);
    prompts.files = {QString::fromStdString(path)};
    auto window = MakeWindow(prompts, folder);
    window->OnOpen();
    QCOMPARE(window->windowTitle(), Title("locked.dat (Read only)"));
    Edit(*window);
    // The star goes between the file name and the read-only suffix, so a check for a trailing star
    // would miss it.
    QCOMPARE(window->windowTitle(), Title("locked.dat* (Read only)"));

    prompts.files = {QString::fromStdString(folder.Path("unlocked.dat"))};
    // Save on a read-only file behaves as Save As. The dialog offers no initial name, where a
    // writable file has its own name offered.
    window->OnSave();
    QCOMPARE(prompts.shown.back().kind, QStringLiteral("save"));
    QCOMPARE(prompts.shown.back().detail, QString()); // no initial name
    QCOMPARE(window->windowTitle(), Title("unlocked.dat"));
    // The read-only state goes with the old file: the new one is writable.
    QCOMPARE(window->files.readOnly, 0);
    QCOMPARE(folder.ReadText("locked.dat"), QByteArray::fromStdString(FormatDataFile(SampleImage())));
}

// Each row scripts one path through the question and names the prompts it must produce, in order.
// Yes leads to a save dialog although the window already has a.dat open.
void FileCommandsTest::questionBeforeOpen_data() {
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QList<int>>("files");  // 0 cancel, 1 the saved file, 2 the file to open, 3 bad folder
    QTest::addColumn<QStringList>("kinds"); // prompts shown
    QTest::addColumn<bool>("opened");       // the other file is now loaded
    QTest::addColumn<bool>("savedFileWritten");
    QTest::addColumn<QString>("title");
    QTest::newRow("Cancel stops") << QList<Answer>{Answer::Cancel} << QList<int>{} << QStringList{"question"}
                                  << false << false << "a.dat*";
    QTest::newRow("No opens") << QList<Answer>{Answer::No} << QList<int>{2} << QStringList{"question", "open"}
                              << true << false << "other.dat";
    QTest::newRow("Yes, save dialog cancelled, stops")
        << QList<Answer>{Answer::Yes} << QList<int>{0} << QStringList{"question", "save"} << false << false
        << "a.dat*";
    // The edits went to saved.dat, yet the title keeps a.dat and its star: a save made from the
    // question writes a copy and does not make it the window's file.
    QTest::newRow("Yes, saved, open cancelled")
        << QList<Answer>{Answer::Yes} << QList<int>{1, 0} << QStringList{"question", "save", "open"} << false
        << true << "a.dat*";
    // File 3 lies in a folder that is never created, so writing it fails, and the open dialog must
    // not follow.
    QTest::newRow("Yes, save fails, stops")
        << QList<Answer>{Answer::Yes} << QList<int>{3} << QStringList{"question", "save", "error"} << false
        << false << "a.dat*";
}

void FileCommandsTest::questionBeforeOpen() {
    QFETCH(QList<Answer>, answers);
    QFETCH(QList<int>, files);
    QFETCH(QStringList, kinds);
    QFETCH(bool, opened);
    QFETCH(bool, savedFileWritten);
    QFETCH(QString, title);
    TestFolder folder;
    ScriptedPrompts prompts;
    const std::string a = WriteImage(folder, "a.dat", SampleImage());
    // 148.0 against 146.0 in row 6 tells which of the two files is loaded at the end.
    const std::string other = WriteImage(folder, "other.dat", SampleImage(148.0));
    folder.RememberFile(a);
    auto window = MakeWindow(prompts, folder);
    Edit(*window);
    const RadioImage saved = window->buffers.saved;
    // The index is the code from the files column. Entry 0 is a filler, since code 0 is turned
    // into nullopt below; files {1, 0} gives saved.dat for the save dialog and a cancel for the
    // open dialog.
    const QStringList choices{QString(), QString::fromStdString(folder.Path("saved.dat")),
                              QString::fromStdString(other),
                              QString::fromStdString(folder.Path("missing/x.dat"))};
    prompts.answers.assign(answers.begin(), answers.end());
    for (int f : files)
        prompts.files.push_back(f == 0 ? std::nullopt : std::optional<QString>(choices[f]));
    window->OnOpen();
    QCOMPARE(prompts.Kinds(), kinds);
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Save changes to a.dat"));
    QCOMPARE(prompts.shown[0].title, QStringLiteral("MESSAGE"));
    QCOMPARE(window->eeprom.channels[6].frequency, opened ? 148.0 : 146.0);
    QCOMPARE(QFile::exists(choices[1]), savedFileWritten);
    // Saving from the question does not touch the saved image.
    if (!opened)
        QVERIFY(window->buffers.saved == saved);
    QCOMPARE(window->windowTitle(), Title(title.toLatin1().constData()));
    QVERIFY(prompts.Drained());
}

// Yes stands for Overwrite, No for Save As and Cancel for leaving the file on disk alone. With
// Save As the name is picked first, so the choice comes second.
void FileCommandsTest::aFileChangedOnDiskIsNotOverwrittenUnasked_data() {
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("Save, overwrite") << false << Answer::Yes << QStringList{"choice"} << true;
    QTest::newRow("Save, another name") << false << Answer::No << QStringList{"choice", "save"} << false;
    QTest::newRow("Save, cancel") << false << Answer::Cancel << QStringList{"choice"} << false;
    QTest::newRow("Save As the same file, overwrite")
        << true << Answer::Yes << QStringList{"save", "choice"} << true;
    QTest::newRow("Save As the same file, cancel")
        << true << Answer::Cancel << QStringList{"save", "choice"} << false;
}

// A second TQ-7440 saves the file this window has open; this window's save must not silently undo it.
void FileCommandsTest::aFileChangedOnDiskIsNotOverwrittenUnasked() {
    QFETCH(bool, saveAs);
    QFETCH(Answer, answer);
    QFETCH(QStringList, kinds);
    QFETCH(bool, overwritten);
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    // SampleWindow left s.dat in the INI file, so this window loads the same file. Both windows
    // share one prompts object, and kinds has no entry for the second window: its save must pass
    // without a prompt.
    auto second = MakeWindow(prompts, folder);
    // Row 20 here and row 12 below give the two windows different images, so the file contents
    // show whose save came last.
    Edit(*second, 20);
    QVERIFY(second->fileCommands().Save());
    const QByteArray theirs = folder.ReadText("s.dat");
    Edit(*window);
    const QString path = QString::fromStdString(folder.Path("s.dat"));
    const QString other = QString::fromStdString(folder.Path("other.dat"));
    prompts.answers = {answer};
    if (saveAs)
        prompts.files = {path};
    else if (answer == Answer::No)
        prompts.files = {other};
    saveAs ? window->OnSaveAs() : window->OnSave();
    QCOMPARE(prompts.Kinds(), kinds);
    const QString& asked = prompts.shown[saveAs ? 1 : 0].text;
    QCOMPARE(asked, path + " has changed on disk since it was opened or last saved (by another program, or "
                           "another TQ-7440). Overwrite it?");
    QCOMPARE(prompts.shown[saveAs ? 1 : 0].detail, QStringLiteral("&Overwrite|Save &As\u2026"));
    const QByteArray ours = QByteArray::fromStdString(FormatDataFile(window->buffers.image));
    QCOMPARE(folder.ReadText("s.dat"), overwritten ? ours : theirs);
    QCOMPARE(QFile::exists(other), answer == Answer::No);
    // Overwriting and saving under another name both clear the modified state; only Cancel leaves
    // it set.
    QCOMPARE(window->buffers.modified(), !overwritten && answer != Answer::No);
    // Once written, the file is as this window left it: the next save asks nothing.
    if (overwritten) {
        Edit(*window, 13);
        window->OnSave();
        QCOMPARE(prompts.Kinds(), kinds);
    }
    QVERIFY(prompts.Drained());
}

void FileCommandsTest::yesThenNoSaveStopsEveryCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("saveFails");
    for (const char* command : {"open", "read", "exit", "close"}) {
        QTest::newRow(QByteArray(command).append(", save cancelled").constData()) << command << false;
        QTest::newRow(QByteArray(command).append(", save fails").constData()) << command << true;
    }
}

// Yes promises the edits are kept: when no file gets them, the command that asked does not run.
void FileCommandsTest::yesThenNoSaveStopsEveryCommand() {
    QFETCH(QString, command);
    QFETCH(bool, saveFails);
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    // The window has to be shown, or isVisible() below could not tell that exit and close were
    // stopped.
    window->show();
    Edit(*window);
    const RadioImage image = window->buffers.image;
    prompts.answers = {Answer::Yes};
    prompts.files = {saveFails ? std::optional<QString>(QString::fromStdString(folder.Path("missing/x.dat")))
                               : std::nullopt};
    // All four routes must ask the same question first. The last goes through the window's close
    // event, as the title bar button does.
    if (command == "open")
        window->OnOpen();
    else if (command == "read")
        window->OnReadFromRadio();
    else if (command == "exit")
        window->OnExit();
    else
        window->close();
    QCOMPARE(prompts.Kinds(),
             saveFails ? (QStringList{"question", "save", "error"}) : (QStringList{"question", "save"}));
    QVERIFY(window->isVisible());
    QVERIFY(window->buffers.image == image);
    QVERIFY(window->buffers.modified());
    QCOMPARE(window->windowTitle(), Title("s.dat*"));
    QVERIFY(prompts.Drained());
}

void FileCommandsTest::recentFilesAndTheDialogsFolder() {
    TestFolder folder;
    ScriptedPrompts prompts;
    const QString plans = folder.dir.path() + QStringLiteral("/plans");
    QVERIFY(QDir().mkpath(plans));
    const std::string first = WriteImage(folder, QStringLiteral("plans/first.dat"), SampleImage());
    const std::string second = folder.Path(QStringLiteral("second.dat"));
    auto window = MakeWindow(prompts, folder);
    prompts.files = {QString::fromStdString(first)};
    window->OnOpen();
    prompts.files = {QString::fromStdString(second)};
    window->OnSaveAs();
    // The save dialog opened where the current file lies.
    QCOMPARE(prompts.shown.back().kind, QStringLiteral("save"));
    QCOMPARE(prompts.folders.back(), plans);
    // Newest first: saving under a new name puts second.dat ahead of the file opened before it.
    QCOMPARE(window->files.recentFiles, (std::vector<std::string>{second, first}));
    auto* recent = window->findChild<QMenu*>(QStringLiteral("recentFilesMenu"));
    // No menu pops up in the test, so the signal that has it filled is sent by hand. The actions
    // are fetched again after each signal and not kept, as a refill may replace them.
    emit recent->aboutToShow();
    QStringList items;
    for (QAction* action : recent->actions())
        items << action->text();
    // Items carry a number as shortcut and the bare file name; the full path is in the tooltip,
    // which tells apart files of the same name in different folders.
    QCOMPARE(items, (QStringList{QStringLiteral("&1 second.dat"), QStringLiteral("&2 first.dat")}));
    QCOMPARE(recent->actions()[1]->toolTip(), QString::fromStdString(first));

    // A recent file that is gone is taken off the list, and the user is told.
    QVERIFY(QFile::remove(QString::fromStdString(first)));
    // The menu is not refilled here, so the item was built while the file still existed and the
    // check must happen when it is chosen.
    recent->actions()[1]->trigger();
    QCOMPARE(prompts.Kinds().back(), QStringLiteral("information"));
    QCOMPARE(prompts.shown.back().text,
             QString::fromStdString(first) +
                 QStringLiteral(" is no longer there; it has been taken off the recent files."));
    QCOMPARE(window->files.recentFiles, std::vector<std::string>{second});
    QCOMPARE(window->files.filePath, second);
    // One that is there opens.
    Edit(*window);
    // The edit brings the save question; No gives it up, and reloading second.dat, now the first
    // item, leaves the window unmodified.
    prompts.answers = {Answer::No};
    emit recent->aboutToShow();
    recent->actions()[0]->trigger();
    QVERIFY(!window->buffers.modified());

    // Kept in the INI file, with the folder of the last file chosen.
    window.reset();
    QFile ini(QString::fromStdString(folder.Ini()));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    // Entries are numbered from 1. On failure QVERIFY2 prints the whole INI text.
    QVERIFY2(text.contains(QStringLiteral("RECENT1=") + QString::fromStdString(second)), qPrintable(text));
    // The last file chosen was second.dat, which lies in the test folder itself, not in plans.
    QVERIFY2(text.contains(QStringLiteral("LAST_FOLDER=") + folder.dir.path()), qPrintable(text));
    auto again = MakeWindow(prompts, folder);
    QCOMPARE(again->files.recentFiles, std::vector<std::string>{second});
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
