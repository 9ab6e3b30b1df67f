// Runs on a display: the end of the user's session reaches only windows the system can see, so
// the application here has real ones (Qt's windows platform). The application is this program
// started again with an edit made; the session is ended as the system ends it, and as Wine's own
// end of session does.
#include "files/ui/recovery_test_support.h"

#include <QFileInfo>
#include <algorithm>
#include <windows.h>

namespace {

// The top-level windows of process `pid`, which the system tells when the session ends.
std::vector<HWND> TopLevelWindowsOf(qint64 pid) {
    struct Search {
        DWORD pid;
        std::vector<HWND> found;
    } search{static_cast<DWORD>(pid), {}};
    EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            if (owner == s->pid)
                s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Sends one of the session's messages to each window that still exists, as the system does at a
// logoff; the answers of those that took it. A program that ends at the first leaves the others
// unanswered.
std::vector<LRESULT> SendToEach(const std::vector<HWND>& windows, UINT message, WPARAM wParam) {
    std::vector<LRESULT> answers;
    for (HWND hwnd : windows) {
        DWORD_PTR answer = 0;
        if (IsWindow(hwnd) &&
            SendMessageTimeoutW(hwnd, message, wParam, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer))
            answers.push_back(static_cast<LRESULT>(answer));
    }
    return answers;
}

enum class Ending { InTurn, AtOnce, Wineboot };

} // namespace

Q_DECLARE_METATYPE(Ending)

class SessionEndWinTest : public QObject {
    Q_OBJECT
  private slots:
    void theChangesAndTheIniAreKept_data();
    void theChangesAndTheIniAreKept();
};

void SessionEndWinTest::theChangesAndTheIniAreKept_data() {
    QTest::addColumn<Ending>("ending");
    QTest::newRow("the system's messages in turn") << Ending::InTurn;
    QTest::newRow("the end while the program still reads its messages") << Ending::AtOnce;
    QTest::newRow("wineboot --end-session") << Ending::Wineboot;
}

// What SIGTERM and SIGHUP do on POSIX: the edit in the recovery copy, the INI file written, the
// copy offered at the next start.
void SessionEndWinTest::theChangesAndTheIniAreKept() {
    QFETCH(Ending, ending);
    Folders f;
    Child child(f, true, "windows");
    QVERIFY(child.Edited());
    const qint64 pid = child.process.processId();
    std::vector<HWND> windows;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     windows = TopLevelWindowsOf(pid);
                     return std::any_of(windows.begin(), windows.end(), IsWindowVisible);
                 },
                 20000),
             "the application shows no window");

    // At once, well before the copy would be written on its own.
    if (ending == Ending::InTurn) {
        // May the session end? Then: it ends. The system ends the process once it has read that.
        const std::vector<LRESULT> answers = SendToEach(windows, WM_QUERYENDSESSION, 0);
        QVERIFY(!answers.empty());
        for (LRESULT answer : answers)
            QCOMPARE(answer, LRESULT(TRUE));
        SendToEach(windows, WM_ENDSESSION, TRUE);
        QVERIFY2(child.process.waitForFinished(20000), child.process.readAllStandardError().constData());
        // It ended itself, as on a hang-up.
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process.exitCode(), 129);
    } else if (ending == Ending::AtOnce) {
        // The end reaches the program before it has left its event loop (as when it reads its
        // messages while it ends): Qt then closes the windows, which must not ask anything.
        for (HWND hwnd : windows) {
            QVERIFY(SendNotifyMessageW(hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
            QVERIFY(SendNotifyMessageW(hwnd, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF));
        }
        QVERIFY2(child.process.waitForFinished(20000), child.process.readAllStandardError().constData());
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process.exitCode(), 129);
    } else {
        // Every program of this Wine prefix that has a window gets the two messages; one that has
        // not ended itself after them is ended by wineboot.
        QProcess wineboot;
        wineboot.start(QStringLiteral("wineboot.exe"), {QStringLiteral("--end-session")});
        QVERIFY2(wineboot.waitForFinished(60000), qPrintable(wineboot.errorString()));
        QCOMPARE(wineboot.exitCode(), 0);
        QVERIFY2(child.process.waitForFinished(20000), child.process.readAllStandardError().constData());
        // Ended itself, or by wineboot after the messages (status 0).
        QVERIFY2(child.process.exitCode() == 129 || child.process.exitCode() == 0,
                 qPrintable(QString::number(child.process.exitCode())));
    }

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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kChildArg) == 0)
        return RunEditedApplication();
    SessionEndWinTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "session_end_win_test.moc"
