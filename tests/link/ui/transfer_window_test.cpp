// Read From Radio and Write To Radio from the main window, and the READ / WRITE window, against
// tq7440-radio-sim on a pseudo-terminal.
#include "link/ui/link_ui_test_support.h"

#include "editing/ui/edit_history.h"
#include "link/ui/communication_dlg.h"
#include "link/ui/radio_port.h"
#include "memory/memory_map.h"
#include "shell/version.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>

namespace {

// Both ends of the range are included, so the end iterator stands at last + 1: rows 1 to 15 cover
// the bytes from kRowSize up to, but not including, 16 * kRowSize. Nothing checks the range, so
// last must stay below the number of rows in both images.
bool SameRows(const RadioImage& a, const RadioImage& b, int first, int last) {
    return std::equal(a.begin() + first * kRowSize, a.begin() + (last + 1) * kRowSize,
                      b.begin() + first * kRowSize);
}

} // namespace

// The slots work at two levels. Some drive the main window from MakeWindow, where a confirmation
// comes before the transfer. Others build CCommunication themselves and run it with exec(), which
// skips that confirmation and gives direct access to the bar, the labels and the port. The
// scripted prompts answer the boxes from a list and record them in shown, so no test waits for a
// user.
class TransferWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void readFillsTheListAndForgetsTheFile();
    void readFromASilentRadioRestoresTheImage();
    void transferLogAndProblemReport();
    void readAsksAboutUnsavedEditsFirst_data();
    void readAsksAboutUnsavedEditsFirst();
    void cancelledConfirmationSendsNothing_data();
    void cancelledConfirmationSendsNothing();
    void writeSendsAnEditedChannel();
    void restrictedBandRefusalSendsNoStartCommand();
    void writeShowsTheProgressPositions();
    void progressTextTellsPercentAndTimeLeft();
    void errorShowsWhileTheBarKeepsItsPosition_data();
    void errorShowsWhileTheBarKeepsItsPosition();
    void eventLoopRunsAndKeysAreSwallowedDuringATransfer();
    void portWithoutDeviceShowsOpenError();
};

void TransferWindowTest::readFillsTheListAndForgetsTheFile() {
    ConfigFolder config;
    const RadioImage radio = SampleImage();
    WriteImage(config.folder, "radio.dat", radio);
    // The window starts from a file of its own, which the read must forget.
    RadioImage open = DefaultImage();
    open[0] = 0x5A; // row 0 is not read: it must survive
    const std::string openPath = WriteImage(config.folder, "open.dat", open);
    // The INI file has to be in place before MakeWindow, because the window takes the file to open
    // from it at construction.
    config.folder.WriteText("TQ-7440.ini", QByteArray("[FILE]\nTQ-7440=") + openPath.c_str() + "\n");
    auto sim = StartSim(1, {"--image", config.Path("radio.dat")});

    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    // Checks the starting point: without an open file, the later checks that the read forgets it
    // would prove nothing.
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - open.dat"));
    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnReadFromRadio();

    QCOMPARE(prompts.Kinds(), QStringList{"confirm"});
    QCOMPARE(prompts.shown[0].title, QStringLiteral("MESSAGE"));
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Read data from radio.\nDo you wish continue?"));
    // Rows 16 to 31 are left out of both comparisons, and row 0 is checked separately below, so
    // the test does not claim that the whole image matches the radio.
    QVERIFY(SameRows(window->buffers.image, radio, 1, 15));
    QVERIFY(SameRows(window->buffers.image, radio, 32, 1091));
    QCOMPARE(window->buffers.image[0], std::uint8_t{0x5A});
    // The same channel is checked in the list cell and in the decoded model, so the read must have
    // both decoded the new image and refreshed the view.
    QCOMPARE(Cell(*window, 5, 2), QStringLiteral("145.5000"));
    QCOMPARE(window->eeprom.channels[5].frequency, 145.5);
    // The name falls back to Untitled.dat, and the star is there because the image now differs
    // from buffers.saved.
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - Untitled.dat*"));
    // The current path is cleared while lastFilePath keeps the old one, so the two must not be
    // treated as one value.
    QVERIFY(window->files.filePath.empty());
    QCOMPARE(window->files.lastFilePath, openPath);
    QVERIFY2(window->buffers.saved == open, "a read leaves the saved image alone");
}

void TransferWindowTest::readFromASilentRadioRestoresTheImage() {
    ConfigFolder config;
    const std::string openPath = WriteImage(config.folder, "open.dat", SampleImage());
    config.folder.WriteText("TQ-7440.ini", QByteArray("[FILE]\nTQ-7440=") + openPath.c_str() + "\n");
    auto sim = StartSim(1, {"--silent"});
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    // A model edit that was never encoded: decoding the restored image must drop it.
    window->eeprom.channels[5].frequency = 150.0;
    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnReadFromRadio(); // the real 3 x 500 ms at row 1

    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // a list with one entry does not need them.
    QCOMPARE(prompts.Kinds(), (QStringList{"confirm", "error"}));
    QCOMPARE(prompts.shown[1].text, QStringLiteral("Comm Timeout Error"));
    QCOMPARE(prompts.shown[1].title, QStringLiteral("ERR MESSAGE"));
    // The detail says what the radio sent and what to check, naming the port and its device.
    QVERIFY2(
        prompts.shown[1].detail.startsWith(QStringLiteral("The radio answered nothing within three tries. "
                                                          "Check that the radio is switched on")),
        qPrintable(prompts.shown[1].detail));
    QVERIFY(prompts.shown[1].detail.contains(QStringLiteral("COM1 (") + QString::fromStdString(sim->pty())));
    // The rows already replaced, if any, must be put back too, so the whole image is compared and
    // not just the row that failed.
    QVERIFY(window->buffers.image == SampleImage());
    QCOMPARE(window->eeprom.channels[5].frequency, 145.5);
    QCOMPARE(Cell(*window, 5, 2), QStringLiteral("145.5000"));
    // A failed read still drops the file name. There is no star this time, because the restored
    // image equals the saved one.
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - Untitled.dat"));
}

// Program -> Save Transfer Log… and Help -> Report a Problem… save what a helper needs, after
// saying that the file holds the memory's bytes; nothing before the first transfer.
void TransferWindowTest::transferLogAndProblemReport() {
    ConfigFolder config;
    config.folder.WriteText("TQ-7440.ini", "[Initialize]\nCOM_PORT=1\n");
    // One reply is dropped, so the read needs a repeat but still succeeds. That puts a time-out
    // and a second try into the log without an error box, as the list of prompts below confirms.
    auto sim = StartSim(1, {"--drop", "2"});
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    // Triggered before any transfer, the action must stop at the information box: no confirmation
    // and no file prompt may follow.
    window->findChild<QAction*>("saveTransferLogAction")->trigger();
    QCOMPARE(prompts.Kinds(), QStringList{"information"});
    QCOMPARE(prompts.shown[0].text,
             QStringLiteral("No read, write or update has run since the program started."));

    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnReadFromRadio();
    const QString logPath = QString::fromStdString(config.Path("transfer.txt"));
    // The answer and the file name are set again before each action, since each action asks for
    // its own confirmation and its own path.
    prompts.answers = {UserPrompts::Answer::Yes};
    prompts.files = {logPath};
    window->findChild<QAction*>("saveTransferLogAction")->trigger();
    // Kinds() covers everything shown since the window was made: the early information box, the
    // read's confirmation, then the confirmation and file prompt of the saved log.
    QCOMPARE(prompts.Kinds(), (QStringList{"information", "confirm", "confirm", "save"}));
    QVERIFY(prompts.shown[2].text.contains(QStringLiteral("bytes as they crossed the wire")));
    const QByteArray log = config.folder.ReadText("transfer.txt");
    QVERIFY2(log.startsWith("# read COM1 " + QByteArray::fromStdString(sim->pty()) + "\n"),
             log.left(200).constData());
    // The number in front is the try: the first one timed out, and the second sent the command
    // again. The control bytes appear as escaped text, hence the doubled backslashes here.
    QVERIFY(log.contains("1 --    time-out\n"));
    QVERIFY(log.contains("2 sent  \\xF00020\\x0D\\x0A\n"));
    QVERIFY(log.contains("\\x0D\\x0A  accepted\n"));

    prompts.answers = {UserPrompts::Answer::Yes};
    prompts.files = {QString::fromStdString(config.Path("report.txt"))};
    window->findChild<QAction*>("reportProblemAction")->trigger();
    // The first four prompts were checked above, so mid(4) leaves those of the report alone.
    QCOMPARE(prompts.Kinds().mid(4), (QStringList{"confirm", "save"}));
    const QByteArray report = config.folder.ReadText("report.txt");
    // The last part is the complete log saved earlier, so the report must carry it unchanged. The
    // loop names the part that is missing when a check fails.
    for (const QByteArray& part :
         {QByteArray("Program: tq7440 ") + ProgramVersion() + "\n", QByteArray("Operating system: "),
          QByteArray("Qt: ") + qVersion(), "COM port: COM1 -> " + QByteArray::fromStdString(sim->pty()),
          QByteArray("INI file (as last saved): "), QByteArray("  COM_PORT=1\n"), log})
        QVERIFY2(report.contains(part), part.constData());
}

// The column read tells whether the transfer goes on after the answer. No discards the edit and
// continues; Yes adds a save prompt before the confirmation; Cancel leaves the question as the
// last prompt.
void TransferWindowTest::readAsksAboutUnsavedEditsFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("read");
    QTest::newRow("cancel") << int(UserPrompts::Answer::Cancel) << QStringList{"question"} << false;
    QTest::newRow("no") << int(UserPrompts::Answer::No) << QStringList{"question", "confirm"} << true;
    QTest::newRow("yes") << int(UserPrompts::Answer::Yes) << QStringList{"question", "save", "confirm"}
                         << true;
}

// Read From Radio replaces the memory and the undo history as Open does, so it asks first as Open
// does; Cancel ends it before the port is opened, keeping the edit and its undo step.
void TransferWindowTest::readAsksAboutUnsavedEditsFirst() {
    QFETCH(int, answer);
    QFETCH(QStringList, kinds);
    QFETCH(bool, read);
    ConfigFolder config;
    const std::string openPath = WriteImage(config.folder, "open.dat", SampleImage());
    config.folder.WriteText("TQ-7440.ini", QByteArray("[FILE]\nTQ-7440=") + openPath.c_str() + "\n");
    auto sim = StartSim(1);
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    // The edit goes through the list model and not straight into eeprom, because that route makes
    // an undo step and encodes the change into the image. The checks below need both.
    QVERIFY(window->listModel()->setData(window->listModel()->index(6, 4), 0));
    const RadioImage edited = window->buffers.image;
    QVERIFY(edited != SampleImage());
    // The second answer is for the read's confirmation. It stays unused in the Cancel row, as the
    // file name does unless the answer is Yes.
    prompts.answers = {UserPrompts::Answer(answer), UserPrompts::Answer::Yes};
    prompts.files = {QString::fromStdString(config.Path("kept.dat"))};
    window->OnReadFromRadio();

    QCOMPARE(prompts.Kinds(), kinds);
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Save changes to open.dat"));
    // One flag settles both checks: a read clears the undo history and replaces the image, while
    // Cancel must leave the two as they were.
    QCOMPARE(window->editHistory().stack().canUndo(), !read);
    QCOMPARE(window->buffers.image == edited, !read);
    // The saved file must hold the edited image, which shows that saving happened before the read
    // replaced the memory.
    if (UserPrompts::Answer(answer) == UserPrompts::Answer::Yes) {
        RadioImage kept{};
        int readOnly = 0;
        QCOMPARE(LoadDataFile(config.Path("kept.dat"), kept, readOnly), 1);
        QVERIFY(kept == edited);
    }
}

// Read and write share one test body, since cancelling has to leave the same state behind in both
// directions.
void TransferWindowTest::cancelledConfirmationSendsNothing_data() {
    QTest::addColumn<bool>("write");
    QTest::newRow("read") << false;
    QTest::newRow("write") << true;
}

void TransferWindowTest::cancelledConfirmationSendsNothing() {
    QFETCH(bool, write);
    ConfigFolder config;
    WriteImage(config.folder, "radio.dat", SampleImage());
    // The simulator starts from a known image and writes its memory to saved.dat, so a single row
    // sent by mistake would show up as a difference.
    auto sim = StartSim(1, {"--image", config.Path("radio.dat"), "--save", config.Path("saved.dat")});
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    window->eeprom.channels[6].frequency = 150.0; // not encoded unless the write goes on
    const RadioImage before = window->buffers.image;
    prompts.answers = {UserPrompts::Answer::Cancel};
    write ? window->OnWriteToRadio() : window->OnReadFromRadio();

    QCOMPARE(prompts.Kinds(), QStringList{"confirm"});
    QCOMPARE(prompts.shown[0].text, write ? QStringLiteral("Write data from radio.\nDo you wish continue?")
                                          : QStringLiteral("Read data from radio.\nDo you wish continue?"));
    QVERIFY(window->buffers.image == before);
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexmor_TQ-7440 - Untitled.dat"));
    // The simulator is stopped before saved.dat is loaded, so that it has finished with the file.
    // LoadDataFile returning 1 then shows that a complete image was there to compare.
    QCOMPARE(sim->Stop(), 0);
    RadioImage saved{};
    int readOnly = 0;
    QCOMPARE(LoadDataFile(config.Path("saved.dat"), saved, readOnly), 1);
    QVERIFY2(saved == SampleImage(), "the radio's memory is untouched");
}

void TransferWindowTest::writeSendsAnEditedChannel() {
    ConfigFolder config;
    auto sim = StartSim(1, {"--save", config.Path("saved.dat")});
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    // Copying the VFO record gives channel 5 a complete set of valid fields, so the test has to
    // change just the two it checks later.
    ChannelRecord edited = window->eeprom.channels[kVfo];
    edited.frequency = 146.52;
    edited.setName("SIMPLEX");
    window->eeprom.channels[5] = edited; // as the channel editor leaves it, before encoding
    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnWriteToRadio();

    QCOMPARE(prompts.Kinds(), QStringList{"confirm"});
    QCOMPARE(sim->Stop(), 0);
    RadioImage saved{};
    int readOnly = 0;
    QCOMPARE(LoadDataFile(config.Path("saved.dat"), saved, readOnly), 1);
    // What the radio received is decoded by a second CEeprom, independent of the window's model.
    // QCOMPARE compares doubles with a small tolerance, so rounding in the stored frequency does
    // not matter.
    CEeprom radio(saved);
    radio.DecodeImage();
    QCOMPARE(radio.channels[5].frequency, 146.52);
    QCOMPARE(QString::fromStdString(std::string(radio.channels[5].nameView())), QStringLiteral("SIMPLEX"));
    QVERIFY2(window->buffers.modified(), "the write encoded the edit into the image");
}

void TransferWindowTest::restrictedBandRefusalSendsNoStartCommand() {
    ConfigFolder config;
    // With this edition the radio accepts 144 to 146 MHz, so the default image's 155 MHz must be
    // refused once the edition is known.
    auto sim = StartSim(1, {"--edition", "8"});
    ImageBuffers buffers;
    buffers.image = DefaultImage(); // VFO and CALL at 155 MHz: outside 144-146 MHz
    CEeprom eeprom(buffers.image);
    // A write encodes the model back into the image, so the model has to be filled from the image
    // first.
    eeprom.DecodeImage();
    RecordingPort port;
    CRelay relay(port);
    ScriptedPrompts prompts;
    CCommunication window(CCommunication::kWrite, relay, eeprom, buffers, ResolveRadioPort(1), prompts);
    QCOMPARE(window.exec(), int(QDialog::Rejected));

    QCOMPARE(prompts.Kinds(), QStringList{"error"});
    QCOMPARE(prompts.shown[0].text,
             QStringLiteral("Frequency is not appropriate\nTQ-7440XE : 144MHz - 146MHz"));
    QCOMPARE(prompts.shown[0].title, QStringLiteral("ERR MESSAGE"));
    // The edition has to be asked before the frequencies can be judged, so these two commands do
    // go out. The count of two below then rules out anything further, including commands not named
    // here.
    QVERIFY(port.Sent(0xFA, '4'));
    QVERIFY(port.Sent(0xFA, '6'));
    QVERIFY(!port.Sent(0xFA, '0'));
    QVERIFY(!port.Sent(0xF2, '0'));
    QCOMPARE(port.written.size(), std::size_t{2});
    // The refusal ends the transfer early, and the port must be closed on that path as well.
    QVERIFY(!port.IsOpen());
}

void TransferWindowTest::writeShowsTheProgressPositions() {
    ConfigFolder config;
    auto sim = StartSim(1);
    ImageBuffers buffers;
    buffers.image = DefaultImage();
    CEeprom eeprom(buffers.image);
    eeprom.DecodeImage();
    CComm port;
    CRelay relay(port);
    ScriptedPrompts prompts;
    CCommunication window(CCommunication::kWrite, relay, eeprom, buffers, ResolveRadioPort(1), prompts);
    QCOMPARE(window.windowTitle(), QStringLiteral("WRITE"));
    QCOMPARE(window.findChild<QLabel*>("transferText")->text(),
             QStringLiteral("Write data from PC -> Radio"));
    // The maximum is one above the last position, 1091, so the bar is not yet full while the last
    // row is being handled.
    QCOMPARE(window.progressBar()->maximum(), 1092);
    QList<int> positions;
    QStringList texts;
    auto* progressText = window.findChild<QLabel*>("progressText");
    // The connection is made after construction and before exec(), so it records the transfer
    // alone. valueChanged fires when the value differs from the one before, so repeated positions
    // would not appear. The label is read at the same moment, which pairs each text with a
    // position.
    connect(window.progressBar(), &QProgressBar::valueChanged, this, [&](int v) {
        positions << v;
        texts << progressText->text();
    });
    QCOMPARE(window.exec(), int(QDialog::Accepted));
    // Beside the bar: the percentage from the first row to the last (the time left, which
    // depends on the pace, in progressTextTellsPercentAndTimeLeft).
    QCOMPARE(texts.front(), QStringLiteral("0%"));
    // The last text belongs to the bar's return to 0, when the label still shows the last row:
    // 1091 * 100 / 1092 is 99.9, cut to 99.
    QVERIFY2(texts.back().startsWith(QStringLiteral("99%")), qPrintable(texts.back()));

    // The positions have gaps: 1, 4, 9 to 16 and 33 to 1091. That makes 1 + 1 + 8 + 1059 = 1069
    // steps, the same number as the row requests 4 to 1072 counted in the error test's data. The
    // final 0 is the reset after the transfer.
    QList<int> expected{1, 4};
    for (int k = 9; k <= 16; ++k)
        expected << k;
    for (int k = 33; k <= 1091; ++k)
        expected << k;
    expected << 0;
    QCOMPARE(positions, expected);
    QVERIFY(prompts.shown.empty());
    QCOMPARE(window.transferResult(), 0);
}

// Calls the text function directly with fixed times, so the result does not depend on how fast the
// simulator answers.
void TransferWindowTest::progressTextTellsPercentAndTimeLeft() {
    struct Case {
        int position;
        qint64 elapsedMs;
        const char* text;
    };
    // The time left fits elapsed * remaining / done: at 273 of 1092 after 1000 ms it is 1000 * 819
    // / 273 = 3000 ms, so 3 s. It is withheld below a twentieth of the rows, here 54.6, and when
    // too little time has passed. At 1091 about 8 ms remain, shown as 1 s.
    const Case cases[] = {
        {1, 10, "0%"},     // too early to tell the pace
        {50, 5000, "4%"},  // fewer than a twentieth of the rows
        {546, 300, "50%"}, // under half a second
        {546, 2000, "50%, 2 s left"},
        {273, 1000, "25%, 3 s left"},
        {1091, 9000, "99%, 1 s left"}, // rounded up: never "0 s" while rows remain
        {1092, 9000, "100%"},
    };
    for (const Case& c : cases)
        QCOMPARE(TransferProgressText(c.position, 1092, c.elapsedMs), QString::fromLatin1(c.text));
}

// The two rows fail at opposite ends of a transfer, one at its first row and one after its last,
// so position is near 0 in one case and near the maximum in the other.
void TransferWindowTest::errorShowsWhileTheBarKeepsItsPosition_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("position");
    QTest::newRow("read, no reply at row 1")
        << int(CCommunication::kRead) << QStringList{"--silent"} << "Comm Timeout Error" << 1;
    // Requests 1-3 are the status, edition and start commands, 4-1072 the rows: 1073 is the end.
    QTest::newRow("write, end command garbled")
        << int(CCommunication::kWrite) << QStringList{"--bad-status-at", "1073"} << "Data Error" << 1091;
}

void TransferWindowTest::errorShowsWhileTheBarKeepsItsPosition() {
    QFETCH(int, mode);
    QFETCH(QStringList, simArgs);
    QFETCH(QString, message);
    QFETCH(int, position);
    ConfigFolder config;
    std::vector<std::string> args;
    for (const QString& a : simArgs)
        args.push_back(a.toStdString());
    auto sim = StartSim(1, args);
    ImageBuffers buffers;
    buffers.image = DefaultImage();
    CEeprom eeprom(buffers.image);
    eeprom.DecodeImage();
    CComm port;
    CRelay relay(port);
    ProgressNotingPrompts prompts;
    CCommunication window(CCommunication::Mode(mode), relay, eeprom, buffers, ResolveRadioPort(1), prompts);
    // The prompts note this bar's value whenever a box opens, so the pointer must be set before
    // exec(). Reading the bar afterwards would give 0 in both cases.
    prompts.bar = window.progressBar();
    QCOMPARE(window.exec(), int(QDialog::Rejected));

    QCOMPARE(prompts.Kinds(), QStringList{"error"});
    QCOMPARE(prompts.shown[0].text, message);
    QCOMPARE(prompts.barAtMessage, QList<int>{position});
    QCOMPARE(window.progressBar()->value(), 0); // back to 0 once the box is closed
}

void TransferWindowTest::eventLoopRunsAndKeysAreSwallowedDuringATransfer() {
    ConfigFolder config;
    auto sim = StartSim(1, {"--latency", "1"}); // about 1.5 s for the whole read
    ImageBuffers buffers;
    buffers.image = DefaultImage();
    CEeprom eeprom(buffers.image);
    CComm port;
    CRelay relay(port);
    ScriptedPrompts prompts;
    CCommunication window(CCommunication::kRead, relay, eeprom, buffers, ResolveRadioPort(1), prompts);
    QCOMPARE(window.windowTitle(), QStringLiteral("READ"));
    QCOMPARE(window.findChild<QLabel*>("transferText")->text(), QStringLiteral("Read data from Radio -> PC"));

    // Counts the timer events that arrive while the window is transferring. If the transfer
    // blocked the event loop, the second counter would stay at 0.
    int ticks = 0;
    int ticksWhileTransferring = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] {
        ++ticks;
        // A value above 0 means that the transfer has begun, so the keys are not sent before it
        // starts or after the bar has been reset.
        if (window.isVisible() && window.progressBar()->value() > 0) {
            ++ticksWhileTransferring;
            // In an ordinary dialog Escape and close() would reject, and Return could press a
            // default button. All three are tried on each such tick.
            QTest::keyClick(&window, Qt::Key_Escape);
            QTest::keyClick(&window, Qt::Key_Return);
            window.close();
        }
    });
    ticker.start(20);
    // Accepted shows that none of the attempts to close ended the dialog early, since a rejection
    // would return the other code.
    QCOMPARE(window.exec(), int(QDialog::Accepted));
    ticker.stop();

    // At 20 ms a tick, 1.5 s gives room for about 75 ticks. Asking for 5 leaves a wide margin for
    // a slow machine.
    QVERIFY2(ticksWhileTransferring >= 5,
             qPrintable(QStringLiteral("%1 of %2 ticks").arg(ticksWhileTransferring).arg(ticks)));
    QCOMPARE(window.transferResult(), 0);
    QVERIFY(prompts.shown.empty());
}

void TransferWindowTest::portWithoutDeviceShowsOpenError() {
    ConfigFolder config;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    window->comPort = 250; // a number that maps to no device
    const RadioImage before = window->buffers.image;
    // The confirmation comes before the port is opened, so an answer is needed even though the
    // transfer cannot start.
    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnReadFromRadio();

    QCOMPARE(prompts.Kinds(), (QStringList{"confirm", "error"}));
    QCOMPARE(prompts.shown[1].text, QStringLiteral("Comm Open Error"));
    QVERIFY2(prompts.shown[1].detail.contains("COM250"), qPrintable(prompts.shown[1].detail));
    QVERIFY(window->buffers.image == before);
}

// Supplies main() with the application object that widgets need. The moc file is included below it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TransferWindowTest)
#include "transfer_window_test.moc"
