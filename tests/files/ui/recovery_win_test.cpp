// The recovery copy where a Windows user's goes: under %LOCALAPPDATA%\TQ-7440, locked by a handle
// opened without sharing, which the system closes however its owner ends. The owner is real: this
// program started again as the application, ended with TerminateProcess.
#include "files/ui/recovery_test_support.h"

#include <QFileInfo>

namespace {

// The folder as the environment names it, apart from the code that finds it.
QString LocalAppDataFolder() {
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    return local.isEmpty() ? QString() : QDir::fromNativeSeparators(local) + QStringLiteral("/TQ-7440");
}

QString FolderOf(const std::string& path) {
    return QFileInfo(QDir::fromNativeSeparators(QString::fromStdString(path))).absolutePath();
}

// The copies in `folder` whose file name holds the process id `pid`.
std::vector<LeftCopy> CopiesOf(const std::vector<LeftCopy>& copies, qint64 pid) {
    std::vector<LeftCopy> found;
    const QString mark = QStringLiteral("recovery-%1-").arg(pid);
    for (const LeftCopy& copy : copies)
        if (QFileInfo(QString::fromStdString(copy.path)).fileName().startsWith(mark))
            found.push_back(LeftCopy{copy.path, copy.readable, copy.info, copy.image, {}});
    return found;
}

} // namespace

class RecoveryWinTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { qunsetenv("TQ7440_DATA_DIR"); }
    void theCopyIsUnderLocalAppData();
    void aRunningApplicationKeepsItsCopyUntilItIsEnded();
};

void RecoveryWinTest::theCopyIsUnderLocalAppData() {
    const QString expected = LocalAppDataFolder();
    QVERIFY2(!expected.isEmpty(), "LOCALAPPDATA is not set");
    Folders f;
    ScriptedPrompts prompts;
    auto window = std::make_unique<CZenorDlg>(prompts, f.folder.Ini());
    const std::string copy = window->recovery().copyPath();
    QCOMPARE(FolderOf(copy).compare(expected, Qt::CaseInsensitive), 0);

    Edit(*window);
    // Generous: under Wine, beside many other tests, the timer can be late.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QString::fromStdString(copy)), 10000);
    RadioImage onDisk{};
    int readOnly = 0;
    QCOMPARE(LoadDataFile(copy, onDisk, readOnly), 1);
    QVERIFY(onDisk == EditedImage());
    window->OnSave();
    window->recovery().Flush();
    QVERIFY(!QFile::exists(QString::fromStdString(copy)));
    QVERIFY(prompts.shown.empty());
}

void RecoveryWinTest::aRunningApplicationKeepsItsCopyUntilItIsEnded() {
    const std::string folder = QDir::toNativeSeparators(LocalAppDataFolder()).toStdString();
    QVERIFY(!folder.empty());
    Folders f;
    Child child(f, false);
    QVERIFY(child.Edited());
    const qint64 pid = child.process.processId();
    const QString mark = QStringLiteral("recovery-%1-*.dat").arg(pid);
    QTRY_COMPARE_WITH_TIMEOUT(QDir(LocalAppDataFolder()).entryList({mark}, QDir::Files).size(), 1, 10000);
    const QString name = QDir(LocalAppDataFolder()).entryList({mark}, QDir::Files).at(0);
    const std::string id = name.mid(9, name.size() - 13).toStdString(); // recovery-ID.dat

    // While it runs, its lock cannot be taken and its copy is not found by another start.
    int error = 0;
    QVERIFY(!RecoveryLock::TryTake(RecoveryLockPath(folder, id), &error));
    QVERIFY(error != 0);
    QVERIFY(CopiesOf(FindLeftCopies(folder), pid).empty());

    child.process.kill(); // TerminateProcess: no chance to clean up
    QVERIFY(child.process.waitForFinished(5000));
    std::vector<LeftCopy> left = FindLeftCopies(folder);
    std::vector<LeftCopy> mine = CopiesOf(left, pid);
    QCOMPARE(int(mine.size()), 1);
    QVERIFY(mine[0].readable);
    QVERIFY(mine[0].image == EditedImage());
    QCOMPARE(mine[0].info.filePath, f.file);
    // Found, it is held by this start until it is dealt with.
    QVERIFY(CopiesOf(FindLeftCopies(folder), pid).empty());
    for (LeftCopy& copy : left)
        if (copy.path == mine[0].path)
            DiscardLeftCopy(copy);
    QVERIFY(!QFile::exists(QString::fromStdString(RecoveryCopyPath(folder, id))));
    QVERIFY(!QFile::exists(QString::fromStdString(RecoveryLockPath(folder, id))));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kChildArg) == 0)
        return RunEditedApplication();
    RecoveryWinTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_win_test.moc"
