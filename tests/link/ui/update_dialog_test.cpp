// The Update Software dialog: the file label, Read File, and updates against the simulated radio.
#include "link/ui/link_ui_test_support.h"

#include "link/ui/update_dlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Intel HEX data records of 16 bytes for `data`, then the end-of-file record.
QByteArray HexFile(const std::vector<std::uint8_t>& data) {
    // Walks the data in steps of 16 and emits one record per step; the last is shorter when the
    // size is not a multiple of 16. The address field has two bytes, so data beyond 65536 bytes
    // would wrap around to address 0.
    QByteArray text;
    for (std::size_t at = 0; at < data.size(); at += 16) {
        const std::size_t n = std::min<std::size_t>(16, data.size() - at);
        // The header is the byte count, the address with its high byte first, and type 00 for
        // data.
        std::vector<std::uint8_t> record{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(at >> 8),
                                         static_cast<std::uint8_t>(at), 0x00};
        record.insert(record.end(), data.begin() + at, data.begin() + at + n);
        unsigned sum = 0;
        for (std::uint8_t b : record)
            sum += b;
        // The checksum is the two's complement of the sum, so that all bytes of a record add up to
        // 0 modulo 256. For the first record of TwoBlocks() the sum is 16 + 856 = 872, or 0x68 in
        // the low byte, and the checksum is 0x98.
        record.push_back(static_cast<std::uint8_t>(-sum));
        text += ':' +
                QByteArray(reinterpret_cast<const char*>(record.data()), record.size()).toHex().toUpper() +
                "\r\n";
    }
    return text + ":00000001FF\r\n";
}

// 128 bytes: blocks 0 and 1, so the update sends exactly those two.
std::vector<std::uint8_t> TwoBlocks() {
    // The multiplier 7 is odd, so the 128 values are all different and a byte that lands in the
    // wrong place is noticed. The last one is 127 * 7 + 1 = 890, stored as 0x7A, which cannot be
    // mistaken for the 0xFF of empty firmware.
    std::vector<std::uint8_t> data(128);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return data;
}

// Holds what a CUpdate needs for as long as the dialog lives. The order of the members matters:
// relay is built from port, so port must be declared before it.
struct UpdateFixture {
    ConfigFolder config;
    ProgressNotingPrompts prompts;
    RecordingPort port;
    CRelay relay{port};
    FirmwareImage firmware = RadioLink::EmptyFirmware();
    std::string path;

    UpdateFixture() {
        config.folder.WriteText("fw.hex", HexFile(TwoBlocks()));
        path = config.Path("fw.hex");
    }
};

} // namespace

// An update runs asynchronously: a click on the update button asks, starts the transfer and
// returns, and updateFinished reports the end. The tests therefore create their signal spy before
// the click and wait on it before checking results.
class UpdateDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void opensWithTheRememberedFile_data();
    void opensWithTheRememberedFile();
    void readFileKeepsThePathOnlyWhenTheFileReads();
    void updateWithoutAFileAsksForOne();
    void updateAsksFirst();
    void updateSendsTheFirmware();
    void failedBlockStopsBeforeTheEndCommand();
    void timeOutSaysWhatToCheck();
};

// Three rows cannot give firmware, each for a different reason: the path of a first run, a file
// that does not exist, and a path that is a folder. The dialog must treat them alike.
void UpdateDialogTest::opensWithTheRememberedFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("first run") << QStringLiteral("C:\\") << false;
    QTest::newRow("file gone") << QStringLiteral("gone.hex") << false;
    QTest::newRow("a folder") << QStringLiteral("/") << false;
    QTest::newRow("file there") << QStringLiteral("fw.hex") << true;
}

void UpdateDialogTest::opensWithTheRememberedFile() {
    QFETCH(QString, path);
    QFETCH(bool, loaded);
    UpdateFixture f;
    // Names ending in .hex are placed in the test's own folder, where the fixture has written
    // fw.hex but not gone.hex. Other paths are used as they are.
    std::string remembered = path.endsWith(".hex") ? f.config.Path(path) : path.toStdString();
    CUpdate dialog(f.relay, f.firmware, remembered, 1, f.prompts);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update Software"));
    QCOMPARE(dialog.fileLabel()->text(), loaded
                                             ? QStringLiteral("FILE : ") + QString::fromStdString(remembered)
                                             : QStringLiteral("FILE : Non"));
    // Byte 127 is the last of the two blocks, so finding 0x7A there shows that the file was read
    // to its end; 0xFF means that the firmware is still empty.
    QCOMPARE(f.firmware[127], loaded ? TwoBlocks()[127] : std::uint8_t{0xFF});
    // A remembered file that cannot be loaded is no reason for a message when the dialog opens.
    QVERIFY(f.prompts.shown.empty());
}

void UpdateDialogTest::readFileKeepsThePathOnlyWhenTheFileReads() {
    UpdateFixture f;
    QByteArray bad = HexFile(TwoBlocks());
    // The character before the first line end is the last digit of that checksum. Flipping its
    // lowest bit turns 98 into 99, still valid hexadecimal, so the reader must fail on the
    // checksum and not on the format.
    bad[bad.indexOf("\r\n") - 1] ^= 1; // first record's checksum
    f.config.folder.WriteText("bad.hex", bad);
    std::string remembered = "C:\\";
    CUpdate dialog(f.relay, f.firmware, remembered, 1, f.prompts);

    f.prompts.files = {QString::fromStdString(f.path)};
    dialog.readFileButton()->click();
    QCOMPARE(f.prompts.shown.back().kind, QStringLiteral("open"));
    QCOMPARE(f.prompts.shown.back().text, QStringLiteral("hex Files(*.hex)"));
    QCOMPARE(f.prompts.shown.back().suffix, QStringLiteral("hex"));
    // The dialog writes the chosen path back into the caller's string, which must therefore
    // outlive the dialog.
    QCOMPARE(remembered, f.path);
    QCOMPARE(dialog.fileLabel()->text(), QStringLiteral("FILE : ") + QString::fromStdString(f.path));
    // What will be flashed; zlib's crc32 of the 128 bytes is 0x5C1E1A51.
    QCOMPARE(dialog.dataBytesLabel()->text(), QStringLiteral("128"));
    // The end of the range is the last address used, not one past it: 128 bytes from 0 end at
    // 0x7F.
    QCOMPARE(dialog.addressRangeLabel()->text(), QStringLiteral("0x00000000 \u2013 0x0000007F"));
    QCOMPARE(dialog.blocksLabel()->text(), QStringLiteral("0\u20131 (2 blocks)"));
    QCOMPARE(dialog.crcLabel()->text(), QStringLiteral("0x5C1E1A51"));
    QCOMPARE(dialog.crcLabel()->accessibleName(), QStringLiteral("CRC-32: 0x5C1E1A51"));

    f.prompts.files = {std::nullopt}; // cancelled: nothing changes
    dialog.readFileButton()->click();
    QCOMPARE(remembered, f.path);
    QCOMPARE(dialog.fileLabel()->text(), QStringLiteral("FILE : ") + QString::fromStdString(f.path));

    f.prompts.files = {QString::fromStdString(f.config.Path("bad.hex"))};
    dialog.readFileButton()->click();
    // The list has grown over all three clicks, and the error belongs to the last one alone.
    QCOMPARE(f.prompts.Kinds(), (QStringList{"open", "open", "open", "error"}));
    QCOMPARE(f.prompts.shown.back().text, QStringLiteral("File read error."));
    QCOMPARE(f.prompts.shown.back().detail, QStringLiteral("Line 1: the checksum does not match"));
    QCOMPARE(f.prompts.shown.back().title, QStringLiteral("TQ-7440"));
    // A file that fails to read also unloads the earlier one from the display, so the label and
    // the CRC are emptied while the remembered path stays on the good file.
    QCOMPARE(dialog.fileLabel()->text(), QStringLiteral("FILE : Non"));
    QCOMPARE(dialog.crcLabel()->text(), QString());
    QCOMPARE(remembered, f.path);
}

// Update Software asks first, naming the file and its CRC, with No as the default; No sends nothing.
void UpdateDialogTest::updateAsksFirst() {
    UpdateFixture f;
    // A radio that would answer is running, so the empty record at the end is due to the answer No
    // and not to a missing port.
    auto sim = StartSim(1);
    CUpdate dialog(f.relay, f.firmware, f.path, 1, f.prompts);
    f.prompts.answers = {UserPrompts::Answer::No};
    dialog.updateButton()->click();
    QCOMPARE(f.prompts.Kinds(), QStringList{"question"});
    QVERIFY(f.prompts.shown[0].text.contains(QStringLiteral("fw.hex")));
    QVERIFY(f.prompts.shown[0].text.contains(QStringLiteral("CRC-32 0x5C1E1A51")));
    QCOMPARE(f.prompts.shown[0].byDefault, UserPrompts::Answer::No);
    QVERIFY(!dialog.updating());
    QVERIFY(f.port.written.empty());
}

void UpdateDialogTest::updateWithoutAFileAsksForOne() {
    UpdateFixture f;
    auto sim = StartSim(1);
    std::string remembered = "C:\\";
    CUpdate dialog(f.relay, f.firmware, remembered, 1, f.prompts);
    // The dialog is shown because the test goes on to set and check the keyboard focus.
    dialog.show();
    dialog.updateButton()->setFocus();
    QCOMPARE(dialog.focusWidget(), dialog.updateButton());
    dialog.updateButton()->click();
    // The missing file is reported in place of the usual question, so the user is not asked to
    // confirm an update that cannot start.
    QCOMPARE(f.prompts.Kinds(), QStringList{"information"});
    QCOMPARE(f.prompts.shown[0].text, QStringLiteral("Please select file."));
    QCOMPARE(f.prompts.shown[0].title, QStringLiteral("MESSAGE"));
    QCOMPARE(dialog.focusWidget(), dialog.exitButton()); // a second Enter closes the dialog
    QVERIFY(!dialog.updating());
    QVERIFY(f.port.written.empty());
}

void UpdateDialogTest::updateSendsTheFirmware() {
    UpdateFixture f;
    auto sim = StartSim(1, {"--firmware-out", f.config.Path("received.bin")});
    CUpdate dialog(f.relay, f.firmware, f.path, 1, f.prompts);
    // Set before the click, so that the bar's value is noted when the result box opens.
    f.prompts.bar = dialog.progressBar();
    dialog.show();
    QList<int> positions;
    connect(dialog.progressBar(), &QProgressBar::valueChanged, this, [&](int v) { positions << v; });
    QSignalSpy finished(&dialog, &CUpdate::updateFinished);

    f.prompts.answers = {UserPrompts::Answer::Yes};
    dialog.updateButton()->click();
    // The click has returned while the transfer is still under way, which lets the test look at
    // the dialog in the middle of an update.
    QVERIFY(dialog.updating());
    for (QPushButton* b : {dialog.updateButton(), dialog.readFileButton(), dialog.exitButton()})
        QVERIFY(!b->isEnabled());
    // Escape and the close box wait for the update.
    dialog.reject();
    dialog.close();
    QVERIFY(dialog.isVisible());
    // The wait runs the event loop, which the update needs to make progress, and gives up after 10
    // seconds.
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QCOMPARE(f.prompts.Kinds(), (QStringList{"question", "information"}));
    QCOMPARE(f.prompts.shown[1].text, QStringLiteral("Update Software OK"));
    for (QPushButton* b : {dialog.updateButton(), dialog.readFileButton(), dialog.exitButton()})
        QVERIFY(b->isEnabled());
    QCOMPARE(dialog.focusWidget(), dialog.exitButton());
    // Enter never starts another update, whichever button has the focus.
    const std::size_t requests = f.port.written.size();
    for (QPushButton* b : {dialog.exitButton(), dialog.updateButton()}) {
        // Return may close the dialog when the exit button has the focus, so the dialog is shown
        // again on each pass.
        dialog.show();
        b->setFocus();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.updating());
    }
    QCOMPARE(f.prompts.Kinds(), (QStringList{"question", "information"}));
    QCOMPARE(f.port.written.size(), requests);
    // Two blocks and the end phase make three steps.
    QCOMPARE(dialog.progressBar()->maximum(), 3);
    QCOMPARE(positions, (QList<int>{1, 2, 3, 0}));   // start, after each block, end phase, idle
    QCOMPARE(f.prompts.barAtMessage, QList<int>{3}); // the result shows over the full bar
    QVERIFY(f.port.Sent(0xFD, '2'));
    // The simulator is stopped first, so that it has finished with received.bin before the file is
    // read.
    QCOMPARE(sim->Stop(), 0);
    const QByteArray received = f.config.folder.ReadText("received.bin");
    const std::vector<std::uint8_t> sent = TwoBlocks();
    QCOMPARE(received, QByteArray(reinterpret_cast<const char*>(sent.data()), sent.size()));
}

void UpdateDialogTest::failedBlockStopsBeforeTheEndCommand() {
    UpdateFixture f;
    // Request 1 is the update start command, 2 block 0, 3 block 1.
    auto sim = StartSim(1, {"--bad-status-at", "3"});
    CUpdate dialog(f.relay, f.firmware, f.path, 1, f.prompts);
    f.prompts.bar = dialog.progressBar();
    QSignalSpy finished(&dialog, &CUpdate::updateFinished);
    // One answer for each of the two presses below, since a retry asks again.
    f.prompts.answers = {UserPrompts::Answer::Yes, UserPrompts::Answer::Yes};
    dialog.updateButton()->click();
    QVERIFY(finished.wait(10000));

    QCOMPARE(f.prompts.Kinds(), (QStringList{"question", "error"}));
    QCOMPARE(f.prompts.barAtMessage, QList<int>{1}); // where block 0 left it: block 1 was refused
    QCOMPARE(f.prompts.shown[1].text, QStringLiteral("Comm Data Error"));
    QCOMPARE(f.prompts.shown[1].title, QStringLiteral("ERR MESSAGE"));
    // The radio took the start command: it now holds a partly written firmware, and the box says so.
    QCOMPARE(f.prompts.shown[1].detail,
             QStringLiteral(
                 "The radio now holds a partly written firmware. Loading the firmware again restores it."));
    // The start command went out and the end command did not, so the radio is never told that an
    // incomplete update is finished.
    QVERIFY(f.port.Sent(0xFD, '0'));
    QVERIFY(!f.port.Sent(0xFD, '2'));
    QVERIFY(!f.port.IsOpen());
    for (QPushButton* b : {dialog.updateButton(), dialog.readFileButton(), dialog.exitButton()})
        QVERIFY(b->isEnabled());
    QCOMPARE(dialog.progressBar()->value(), 0);
    // Enter after a failed update starts nothing either.
    dialog.show();
    dialog.updateButton()->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(f.prompts.Kinds(), (QStringList{"question", "error"}));

    // The next press starts again from the update start command.
    f.port.written.clear();
    dialog.updateButton()->click();
    QVERIFY(finished.wait(10000));
    // Checked before front(), which must not be called on an empty list.
    QVERIFY(!f.port.written.empty());
    QCOMPARE(f.port.written.front()[0], std::uint8_t{0xFD});
}

// "Comm Timeout Error" keeps its text; the detail says what the radio sent and names the port.
void UpdateDialogTest::timeOutSaysWhatToCheck() {
    UpdateFixture f;
    auto sim = StartSim(1, {"--silent"});
    CUpdate dialog(f.relay, f.firmware, f.path, 1, f.prompts);
    QSignalSpy finished(&dialog, &CUpdate::updateFinished);
    f.prompts.answers = {UserPrompts::Answer::Yes};
    dialog.updateButton()->click();
    QVERIFY(finished.wait(10000));
    QCOMPARE(f.prompts.shown[1].text, QStringLiteral("Comm Timeout Error"));
    // The whole text is compared, so it also shows that the note about partly written firmware is
    // absent: here the radio never answered the start command.
    QCOMPARE(
        f.prompts.shown[1].detail,
        QStringLiteral("The radio answered nothing within three tries. Check that the radio is switched on "
                       "and its programming cable seated, that COM1 (%1) is the port the cable uses, and "
                       "that no other program holds it.")
            .arg(QString::fromStdString(sim->pty())));
}

// This makes the test a program of its own, with its own main(), separate from the transfer window
// test.
QTEST_MAIN(UpdateDialogTest)
#include "update_dialog_test.moc"
