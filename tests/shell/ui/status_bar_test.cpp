// The status bar: the port and the channels in use, and how the last action ended.
#include "link/ui/link_ui_test_support.h"

#include "editing/ui/edit_commands.h"
#include "ui/status_note.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>

namespace {

// Both files have to be on disk before MakeWindow runs: the tests rely on the window coming up
// with open.dat as its file, which is how a later OnSave can report "Saved open.dat".
std::unique_ptr<CZenorDlg> WindowOver(ConfigFolder& config, ScriptedPrompts& prompts,
                                      const RadioImage& image) {
    const std::string path = WriteImage(config.folder, "open.dat", image);
    config.folder.WriteText("TQ-7440.ini", QByteArray("[FILE]\nTQ-7440=") + path.c_str() + "\n");
    return MakeWindow(prompts, config.folder);
}

// The name must be the object name of a QLabel under the status bar; findChild returns null for
// any other, and text() needs a real label.
QString Field(CZenorDlg& window, const char* name) {
    return window.statusBar()->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

// Qt Test runs each private slot as one test. There is no init or cleanup slot, so each test
// builds its own folder, prompts and window.
class StatusBarTest : public QObject {
    Q_OBJECT
  private slots:
    void showsThePortAndTheChannelsInUse();
    void readSaysHowManyRowsFromWhereAndHowLong();
    void verifiedWriteSaysSo();
    void exportAndSaveNameTheFile();
};

void StatusBarTest::showsThePortAndTheChannelsInUse() {
    ConfigFolder config;
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, SampleImage());
    // A port whose device is gone (a link left by an adapter or a stopped simulator) says so.
    const QString ports = config.folder.dir.path() + QStringLiteral("/ports");
    QVERIFY(QDir().mkpath(ports));
    // The link's target is never created, so com9 exists as a name that leads nowhere.
    QVERIFY(QFile::link(config.folder.dir.path() + QStringLiteral("/gone"), ports + QStringLiteral("/com9")));
    window->comPort = 9;
    window->UpdateStatusFields();
    QCOMPARE(Field(*window, "portField"), QStringLiteral("COM9: not present"));
    // The sample has CH0..CH5 in use.
    QCOMPARE(Field(*window, "channelsField"), QStringLiteral("6 channels in use"));
    // UpdateStatusFields is not called here: deleting a channel has to refresh the count by
    // itself, from 6 to 5.
    window->list()->SelectRow(5);
    window->editCommands().Delete();
    QCOMPARE(Field(*window, "channelsField"), QStringLiteral("5 channels in use"));
    window->comPort = 200; // no device behind it
    window->UpdateStatusFields();
    QCOMPARE(Field(*window, "portField"), QStringLiteral("COM200: no device"));
}

void StatusBarTest::readSaysHowManyRowsFromWhereAndHowLong() {
    ConfigFolder config;
    // The simulator has to be up before the window is built, because the port field is compared
    // straight afterwards with no refresh in between.
    auto sim = StartSim(1);
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, DefaultImage());
    QCOMPARE(Field(*window, "portField"), QStringLiteral("COM1: ") + QString::fromStdString(sim->pty()));
    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnReadFromRadio();
    const QString note = window->statusBar()->currentMessage();
    // The duration differs from run to run, so only its form is fixed: "in 3.2 s" matches, "in 3
    // s" does not. The row count and the port must match exactly.
    QVERIFY2(QRegularExpression(QStringLiteral("^Read 505 rows from COM1 in \\d+\\.\\d s$"))
                 .match(note)
                 .hasMatch(),
             qPrintable(note));
}

void StatusBarTest::verifiedWriteSaysSo() {
    ConfigFolder config;
    ScriptedPrompts prompts;
    {
        // The inner scope ends this window, and then its simulator, before a second simulator is
        // started for the same COM1.
        auto sim = StartSim(1);
        auto window = WindowOver(config, prompts, SampleImage());
        prompts.answers = {UserPrompts::Answer::Yes};
        window->OnWriteToRadio();
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Written to COM1 and verified"));
        // It holds past the few seconds of other notes, until the memory changes.
        QTest::qWait(kStatusNoteMs + 300);
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Written to COM1 and verified"));
        // Once a channel is deleted the memory is no longer what was verified, so the note has to
        // go; an empty string means that no message is showing.
        window->list()->SelectRow(5);
        window->editCommands().Delete();
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }
    // A radio that stores a row differently: the warning says so, the bar never says "verified".
    auto sim = StartSim(1, {"--weak-row", "80"});
    auto window = WindowOver(config, prompts, SampleImage());
    prompts.answers = {UserPrompts::Answer::Yes, UserPrompts::Answer::No}; // no compare window
    window->OnWriteToRadio();
    // Only the word is ruled out, so an empty bar or another note passes as well.
    QVERIFY(!window->statusBar()->currentMessage().contains(QStringLiteral("verified")));
}

void StatusBarTest::exportAndSaveNameTheFile() {
    ConfigFolder config;
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, SampleImage());
    // The scripted path must be set before the call that asks for it. It is a full path, while the
    // note shows just the last part.
    prompts.files = {QString::fromStdString(config.Path("plan.csv"))};
    window->OnExportCsv();
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Exported 6 channels to plan.csv"));
    // No path is scripted for this step: the export to plan.csv must leave open.dat as the
    // window's file.
    window->OnSave();
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saved open.dat"));
    prompts.files = {QString::fromStdString(config.Path("plan.dat"))};
    window->OnSaveAs();
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saved plan.dat"));
    // One channel left in use: the singular text still names the file.
    for (int i = kFirstMemoryChannel + 1; i < kChannelCount; ++i)
        window->eeprom.channels[i].invalid = 1;
    prompts.files = {QString::fromStdString(config.Path("one.csv"))};
    window->OnExportCsv();
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Exported 1 channel to one.csv"));
}

QTEST_MAIN(StatusBarTest)
#include "status_bar_test.moc"
