// The recovery copy: kept while there are unsaved changes, offered again after a run that did not
// end normally. The crash and the signal are real: this program starts itself as the application
// (RunMainWindow, as the real main does) with an edit made, then kills or signals it.
#include "files/ui/recovery_test_support.h"

#include <csignal>

class RecoveryTest : public QObject {
    Q_OBJECT
  private slots:
    void copyFollowsTheUnsavedChanges();
    void killedRunIsOfferedAtTheNextStart_data();
    void killedRunIsOfferedAtTheNextStart();
    void terminationKeepsTheChangesAndTheIni();
    void aCopyThatCannotBeWrittenIsReportedOnce();
    void aCopyWhoseFileChangedSinceSaysSo();
    void aCopyThatCannotBeReadIsOfferedForRemoval_data();
    void aCopyThatCannotBeReadIsOfferedForRemoval();
};

void RecoveryTest::copyFollowsTheUnsavedChanges() {
    Folders f;
    ScriptedPrompts prompts;
    auto window = std::make_unique<CZenorDlg>(prompts, f.folder.Ini(), nullptr, f.data.toStdString());
    const QString copy = QString::fromStdString(window->recovery().copyPath());
    QVERIFY(!QDir(f.data).exists()); // nothing on disk without a change

    Edit(*window);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 2000);
    // The folder is the user's alone.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(f.data).permissions() & others, QFileDevice::Permissions{});
    RadioImage onDisk{};
    int readOnly = 0;
    QCOMPARE(LoadDataFile(copy.toStdString(), onDisk, readOnly), 1);
    QVERIFY(onDisk == EditedImage());
    RecoveryInfo info;
    QVERIFY(ParseRecoveryCopy(f.folder.ReadText("data/" + QFileInfo(copy).fileName()).toStdString(), onDisk,
                              info));
    QCOMPARE(info.filePath, f.file);

    // Back to the saved image by hand: no changes, no copy.
    window->buffers.image = window->buffers.saved;
    window->eeprom.DecodeImage();
    window->UpdateTitle();
    window->recovery().Flush();
    QVERIFY(!QFile::exists(copy));

    Edit(*window);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 2000);
    window->OnSave();
    window->recovery().Flush();
    QVERIFY(!QFile::exists(copy));

    Edit(*window);
    window->eeprom.channels[6].setName("AGAIN");
    window->eeprom.EncodeChannels();
    window->UpdateTitle();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 2000);
    window.reset(); // a normal end: the user has had the save-changes question
    QCOMPARE(QDir(f.data).entryList(QDir::Files), QStringList{});
    QVERIFY(prompts.shown.empty());
}

void RecoveryTest::killedRunIsOfferedAtTheNextStart_data() {
    QTest::addColumn<UserPrompts::Answer>("answer");
    QTest::newRow("Yes") << UserPrompts::Answer::Yes;
    QTest::newRow("No") << UserPrompts::Answer::No;
    QTest::newRow("no answer") << UserPrompts::Answer::Cancel; // Escape, or the box closed
}

void RecoveryTest::killedRunIsOfferedAtTheNextStart() {
    QFETCH(UserPrompts::Answer, answer);
    const bool restore = answer == UserPrompts::Answer::Yes;
    Folders f;
    Child child(f);
    QVERIFY(child.Edited());
    QTRY_COMPARE_WITH_TIMEOUT(f.Copies().size(), 1, 5000);

    // A second application while the first still runs: its copy is not offered.
    ScriptedPrompts prompts;
    QVERIFY(f.Window(prompts)->recovery().AskToRestore(prompts, nullptr) == std::nullopt);
    QVERIFY(prompts.shown.empty());

    child.process.kill(); // SIGKILL
    QVERIFY(child.process.waitForFinished(5000));
    QCOMPARE(f.Copies().size(), 1);

    auto window = f.Window(prompts);
    window->show();
    prompts.answers = {answer};
    window->OfferRecovery();
    QCOMPARE(prompts.Kinds(), QStringList{"yesno"});
    QCOMPARE(prompts.shown[0].title, QStringLiteral("MESSAGE"));
    QVERIFY2(QRegularExpression(QStringLiteral("^Changes that were not saved were found from "
                                               "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\(%1\\)\\. "
                                               "Restore them\\?$")
                                    .arg(QRegularExpression::escape(QString::fromStdString(f.file))))
                 .match(prompts.shown[0].text)
                 .hasMatch(),
             qPrintable(prompts.shown[0].text));
    if (restore) {
        QVERIFY(window->buffers.image == EditedImage());
        QVERIFY2(window->buffers.saved == SampleImage(), "the saved image is the file's");
        QCOMPARE(window->files.filePath, f.file);
        QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - s.dat*"));
        QCOMPARE(Cell(*window, 5, 3).trimmed(), QStringLiteral("EDITED"));
        // The changes are now this application's: its own copy replaces the one left behind.
        QCOMPARE(f.Copies(),
                 QStringList{QFileInfo(QString::fromStdString(window->recovery().copyPath())).fileName()});
    } else {
        QVERIFY(window->buffers.image == DefaultImage());
        QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - Untitled.dat"));
        QCOMPARE(f.Copies().size(), answer == UserPrompts::Answer::No ? 0 : 1);
    }
    // Answered once: the next start finds nothing left. Without an answer it asks again.
    prompts.shown.clear();
    prompts.answers = {UserPrompts::Answer::No};
    window.reset();
    f.Window(prompts)->OfferRecovery();
    QCOMPARE(int(prompts.shown.size()), answer == UserPrompts::Answer::Cancel ? 1 : 0);
}

void RecoveryTest::terminationKeepsTheChangesAndTheIni() {
    Folders f;
    Child child(f);
    QVERIFY(child.Edited());
    // At once, well before the copy would be written on its own.
    ::kill(static_cast<pid_t>(child.process.processId()), SIGTERM);
    QVERIFY(child.process.waitForFinished(5000));
    QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.process.exitCode(), 128 + SIGTERM);

    QVERIFY(f.folder.ReadText("TQ-7440.ini").contains("COM_PORT=7"));
    QCOMPARE(f.Copies().size(), 1);
    RadioImage onDisk{};
    int readOnly = 0;
    QCOMPARE(LoadDataFile((f.data + "/" + f.Copies().at(0)).toStdString(), onDisk, readOnly), 1);
    QVERIFY(onDisk == EditedImage());
    QCOMPARE(QDir(f.data).entryList({QStringLiteral("*.lock")}, QDir::Files), QStringList{});

    ScriptedPrompts prompts;
    prompts.answers = {UserPrompts::Answer::Yes};
    auto window = f.Window(prompts);
    window->OfferRecovery();
    QCOMPARE(prompts.Kinds(), QStringList{"yesno"});
    QVERIFY(window->buffers.image == EditedImage());
}

void RecoveryTest::aCopyThatCannotBeWrittenIsReportedOnce() {
    Folders f;
    // A file where the data folder should be: no copy can be written, even by root.
    f.folder.WriteText(QStringLiteral("data"), "x");
    ScriptedPrompts prompts;
    auto window = std::make_unique<CZenorDlg>(prompts, f.folder.Ini(), nullptr, f.data.toStdString());
    Edit(*window);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.Kinds(), QStringList{"warning"}, 3000);
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Unsaved changes are not protected against a crash: the "
                                                   "recovery copy cannot be written in %1 (Not a directory).")
                                        .arg(f.data));
    // Further changes fail the same way, and say nothing more.
    window->eeprom.channels[6].setName("AGAIN");
    window->eeprom.EncodeChannels();
    window->UpdateTitle();
    window->recovery().WriteNow();
    QTest::qWait(100);
    QCOMPARE(prompts.Kinds(), QStringList{"warning"});
}

// The file was saved again after the copy was made: restoring would put older changes over it.
void RecoveryTest::aCopyWhoseFileChangedSinceSaysSo() {
    Folders f;
    QVERIFY(QDir().mkpath(f.data));
    const auto now = QDateTime::currentSecsSinceEpoch();
    for (const bool changed : {true, false}) {
        const RecoveryInfo info{f.file, changed ? now - 3600 : now + 3600};
        f.folder.WriteText(QStringLiteral("data/recovery-left.dat"),
                           QByteArray::fromStdString(FormatRecoveryCopy(EditedImage(), info)));
        ScriptedPrompts prompts;
        prompts.answers = {UserPrompts::Answer::Cancel};
        auto window = f.Window(prompts);
        window->OfferRecovery();
        QCOMPARE(prompts.Kinds(), QStringList{"yesno"});
        QCOMPARE(prompts.shown[0].text.contains("The file has changed on disk since then"), changed);
    }
}

void RecoveryTest::aCopyThatCannotBeReadIsOfferedForRemoval_data() {
    QTest::addColumn<UserPrompts::Answer>("answer");
    QTest::newRow("Yes") << UserPrompts::Answer::Yes;
    QTest::newRow("No") << UserPrompts::Answer::No;
}

void RecoveryTest::aCopyThatCannotBeReadIsOfferedForRemoval() {
    QFETCH(UserPrompts::Answer, answer);
    Folders f;
    QVERIFY(QDir().mkpath(f.data));
    const QString broken = f.data + QStringLiteral("/recovery-1-2.dat");
    f.folder.WriteText(QStringLiteral("data/recovery-1-2.dat"), "no data file\n");
    ScriptedPrompts prompts;
    prompts.answers = {answer};
    auto window = f.Window(prompts);
    window->OfferRecovery();
    QCOMPARE(prompts.Kinds(), QStringList{"yesno"});
    QCOMPARE(prompts.shown[0].text,
             QStringLiteral("A recovery copy that cannot be read was found: %1. Remove it?").arg(broken));
    QCOMPARE(QFile::exists(broken), answer == UserPrompts::Answer::No);
    QVERIFY(window->buffers.image == DefaultImage());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kChildArg) == 0)
        return RunEditedApplication();
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
