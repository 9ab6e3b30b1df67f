// Import CSV, Export CSV and the PDF through the main window, and tq7440 --print-to-pdf.
#include "exchange/ui/channel_print.h"
#include "exchange/ui/import_report_dlg.h"
#include "shell/ui/app_test_support.h"

#include "editing/ui/edit_history.h"
#include "settings/ui/settings_snapshot.h"
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTableView>

#include <QUndoStack>

namespace {

using Answer = UserPrompts::Answer;

// Runs a poppler tool on a PDF and returns its standard output.
QString Poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    // A tool that cannot start, takes over 30 seconds or ends with a non-zero code gives a null
    // string, which PageCount turns into -1 and PdfText passes on as empty text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    // pdfinfo prints one property per line; the six characters of "Pages:" are cut off and the
    // padding trimmed, so "Pages:   2" gives 2. The -1 for a missing line matches no real page
    // count.
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Under Wine the Linux poppler tools cannot be started from the program under test:
// tools/windows/test-windows.sh checks the Windows program's PDF with them from outside.
bool PopplerRuns() {
    // The exit code is left out of the decision: it is enough that the tool starts and ends
    // without crashing.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-v")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit;
}

// This has to be a macro, because QSKIP returns from the function it stands in; inside a helper
// function it would leave only the helper and the test would go on. Use it as the first statement
// of a test.
#define REQUIRE_POPPLER()                                                                                    \
    if (!PopplerRuns())                                                                                      \
    QSKIP("poppler's pdfinfo and pdftotext cannot be started here")

QString PdfText(const QString& pdf) {
    // The -layout option keeps the cells of a table row on one text line, which the row patterns
    // in the tests rely on. The final "-" sends the text to standard output, where Poppler picks
    // it up.
    return Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each as a test of its own. They
// share no members: each builds its own folder, prompts and window as needed, so none depends on
// what another left behind. A new test needs both a slot here and a body below. Expected dialogs
// are scripted before the command runs, and what was shown is checked after it.
class ExchangeCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void importAppliesTheRowsAsOneStepAndShowsTheReport();
    void importWithReplaceEmptiesTheOtherChannels();
    void cancelledOrUnreadableImportChangesNothing();
    void exportWritesTheChannelsInUse();
    void pdfHasTheChannelsAndTheSettingsPage();
    void pdfOfFiveHundredChannelsRunsOverSeveralPages();
    void printToPdfWorksWithoutADisplay();
    void pdfAndCsvAreSavedAsDataFilesAre();
    void exportsNeverReplaceTheDataFile();
    void reportWindowShowsTheCountAndEveryLine();
};

void ExchangeCommandsTest::importAppliesTheRowsAsOneStepAndShowsTheReport() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    // Memory channel 1, at index 6, gets a usable record from the VFO channel. The CSV does not
    // mention it, so it must still be there after the answer No.
    window->eeprom.channels[6] = window->eeprom.channels[kVfo];
    window->eeprom.channels[6].setName("KEEP");
    // Location 0 lands in index 5, the first memory channel. The row also shows two conversions:
    // "rpt" becomes RPT and NFM becomes NARROW. The second row is out of range and must be skipped
    // without stopping the import.
    folder.WriteText(QStringLiteral("plan.csv"),
                     "Location,Name,Frequency,Mode\n0,rpt,146.94,NFM\n2,x,200,FM\n");
    std::vector<std::string> reported;
    QString reportedFile;
    // Takes the place of the report window and keeps its lines as text. It holds references to the
    // two locals above, so they must outlive the command.
    window->exchangeCommands().showReport = [&](QWidget*, const CsvImport& r, const QString& file) {
        for (const CsvReportLine& l : r.report)
            reported.push_back(l.text());
        reportedFile = file;
    };
    prompts.files = {folder.dir.filePath(QStringLiteral("plan.csv"))};
    // No imports the rows and keeps the other channels; Yes would empty them, and Cancel drops the
    // import.
    prompts.answers = {Answer::No};
    window->OnImportCsv();
    QVERIFY(prompts.Drained());
    QCOMPARE(prompts.Kinds(), (QStringList{"open", "question"}));
    // Yes empties channels: Enter must not.
    QCOMPARE(prompts.shown[1].byDefault, Answer::No);
    QCOMPARE(prompts.shown[0].text, QStringLiteral("CSV Files(*.csv)"));
    QCOMPARE(reportedFile, QStringLiteral("plan.csv"));
    QCOMPARE(reported, std::vector<std::string>{
                           "line 3 (Location 2): skipped: Frequency 200 is outside 136.000-173.995 MHz"});
    // In the channel table, row is the channel index; column 2 is the frequency, 3 the name and 12
    // the bandwidth.
    QCOMPARE(Cell(*window, 5, 2), QStringLiteral("146.9400"));
    QCOMPARE(Cell(*window, 5, 3), QStringLiteral("RPT"));
    QCOMPARE(Cell(*window, 5, 12), QStringLiteral("NARROW"));
    QCOMPARE(window->eeprom.channels[6].nameView(), std::string_view("KEEP"));
    QVERIFY(window->buffers.modified());
    QVERIFY(window->windowTitle().endsWith(QLatin1Char('*')));
    // The image holds the import: decoding it again gives the same channel.
    CEeprom decoded(window->buffers.image);
    // Decoding a second model from the window's image bytes shows that the import reached the
    // image and not just the decoded channels on screen.
    decoded.DecodeImage();
    QCOMPARE(decoded.channels[5].frequency, 146.94);
    // One undo step takes the whole import back.
    QCOMPARE(window->editHistory().stack().count(), 1);
    // Undo empties the cell and also clears the modified state, so the window no longer counts as
    // changed.
    window->editHistory().stack().undo();
    QCOMPARE(Cell(*window, 5, 2), QString());
    QVERIFY(!window->buffers.modified());
}

void ExchangeCommandsTest::importWithReplaceEmptiesTheOtherChannels() {
    TestFolder folder;
    ScriptedPrompts prompts;
    const std::string path = WriteImage(folder, QStringLiteral("radio.dat"), SampleImage());
    auto window = MakeWindow(prompts, folder);
    prompts.files = {QString::fromStdString(path)};
    window->OnOpen();
    // Forgets the prompt of the open command, so that later checks see only what the import shows.
    prompts.shown.clear();
    // Row 6 must be in use beforehand, or finding it empty after the import would prove nothing.
    QCOMPARE(Cell(*window, 6, 3), QStringLiteral("CH6"));
    folder.WriteText(QStringLiteral("plan.csv"), "Location,Frequency\n0,146.52\n");
    window->exchangeCommands().showReport = nullptr;
    prompts.files = {folder.dir.filePath(QStringLiteral("plan.csv"))};
    prompts.answers = {Answer::Yes};
    window->OnImportCsv();
    QCOMPARE(Cell(*window, 5, 2), QStringLiteral("146.5200"));
    // Rows 6 to 10 are locations 1 to 5, the other channels the sample file has in use. The CSV
    // gives only location 0, so Yes must empty these five.
    for (int row = 6; row <= 10; ++row)
        QCOMPARE(Cell(*window, row, 2), QString());
    QCOMPARE(Cell(*window, kCall, 2), QStringLiteral("155.0000")); // special channels stay
}

void ExchangeCommandsTest::cancelledOrUnreadableImportChangesNothing() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    const RadioImage before = window->buffers.image;
    folder.WriteText(QStringLiteral("plan.csv"), "Location,Frequency\n0,146.52\n");
    folder.WriteText(QStringLiteral("bad.csv"), "Name,Frequency\nA,146.52\n");
    int reports = 0;
    window->exchangeCommands().showReport = [&](QWidget*, const CsvImport&, const QString&) { ++reports; };

    // The four attempts stop at different points: no file chosen, Cancel at the question, a file
    // without a Location column, and a file that does not exist.
    prompts.files = {std::nullopt};
    window->OnImportCsv();
    prompts.files = {folder.dir.filePath(QStringLiteral("plan.csv"))};
    prompts.answers = {Answer::Cancel};
    window->OnImportCsv();
    prompts.files = {folder.dir.filePath(QStringLiteral("bad.csv"))};
    prompts.answers = {Answer::No};
    window->OnImportCsv();
    prompts.files = {folder.dir.filePath(QStringLiteral("missing.csv"))};
    window->OnImportCsv();

    QVERIFY(prompts.Drained());
    // The order shows when each failure is found. A missing file fails before the question is
    // asked, while the bad header is reported only after the answer. The entries by attempt are
    // open; open, question; open, question, error; open, error, so index 5 is the error for
    // bad.csv.
    QCOMPARE(prompts.Kinds(),
             (QStringList{"open", "open", "question", "open", "question", "error", "open", "error"}));
    QCOMPARE(prompts.shown[5].text, QStringLiteral("CSV Import Error"));
    QVERIFY(prompts.shown[5].detail.endsWith(
        QLatin1String("bad.csv: the header on line 1 has no Location column")));
    // An import that stops early must not show a report either, not even an empty one.
    QCOMPARE(reports, 0);
    QVERIFY(window->buffers.image == before);
    QVERIFY(!window->windowTitle().endsWith(QLatin1Char('*')));
}

void ExchangeCommandsTest::exportWritesTheChannelsInUse() {
    TestFolder folder;
    ScriptedPrompts prompts;
    const std::string path = WriteImage(folder, QStringLiteral("radio.dat"), SampleImage());
    auto window = MakeWindow(prompts, folder);
    prompts.files = {QString::fromStdString(path)};
    window->OnOpen();
    prompts.shown.clear();
    prompts.files = {folder.dir.filePath(QStringLiteral("out.csv"))};
    QVERIFY(window->exchangeCommands().ExportCsv());
    // The suggestion is the name of the open data file with its ending changed to csv.
    QCOMPARE(prompts.shown[0].detail, QStringLiteral("radio.csv")); // the suggested name
    QCOMPARE(prompts.shown[0].suffix, QStringLiteral("csv"));
    const QList<QByteArray> lines = folder.ReadText(QStringLiteral("out.csv")).split('\n');
    QCOMPARE(lines.size(), 8); // header, CH0..CH5, and the empty rest after the last line end
    // Location, name, then the frequency with six decimals; the location is the channel number 0,
    // not the index 5.
    QVERIFY(lines[1].startsWith("0,RPT,145.500000,"));

    // The folder does not exist, so the write must fail, return false and show an error.
    prompts.files = {folder.dir.filePath(QStringLiteral("no/such/folder/out.csv"))};
    QVERIFY(!window->exchangeCommands().ExportCsv());
    QCOMPARE(prompts.shown.back().text, QStringLiteral("CSV Export Error"));
}

void ExchangeCommandsTest::pdfHasTheChannelsAndTheSettingsPage() {
    REQUIRE_POPPLER();
    TestFolder folder;
    RadioImage image = SampleImage();
    CEeprom eeprom(image);
    // The model has to be decoded before the export, which reads its channels and settings from
    // it.
    eeprom.DecodeImage();
    const QString pdf = folder.dir.filePath(QStringLiteral("plan.pdf"));
    QVERIFY(ExportChannelPdf(pdf, eeprom, SettingsAsShown(eeprom), QStringLiteral("radio.dat"),
                             QDate(2026, 12, 15)));
    // The sample's few channels fit on one page, and the settings take the second.
    QCOMPARE(PageCount(pdf), 2);
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains(QLatin1String("radio.dat")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("Page 1 of 2")));
    // The card's columns: CH, Name, Rx MHz, Tx MHz, Shift, Squelch, Power, Bandwidth, Skip, Step.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral(
        "CH\\s+Name\\s+Rx MHz\\s+Tx MHz\\s+Shift\\s+Squelch\\s+Power\\s+Bandwidth\\s+Skip\\s+Step"))));
    // Shift, Squelch and Skip are blank for this channel, so the text goes straight from the
    // transmit frequency to the power, and from the bandwidth to the step.
    QVERIFY2(text.contains(QRegularExpression(
                 QStringLiteral("\\b0\\s+RPT\\s+145\\.5000\\s+145\\.5000\\s+HI\\s+WIDE\\s+12\\.5kHz"))),
             qPrintable(text));
    for (const char* group : {"Startup", "Function Setup", "VFO Setup", "Scan Setup", "DTMF", "2Tone Bank"})
        QVERIFY2(text.contains(QLatin1String(group)), group);
    QVERIFY(text.contains(QLatin1String("Page 2 of 2")));
    // A fresh sample serves as the reference: exporting must not write anything back into the
    // image.
    RadioImage unchanged = SampleImage();
    QVERIFY(image == unchanged);
}

void ExchangeCommandsTest::pdfOfFiveHundredChannelsRunsOverSeveralPages() {
    REQUIRE_POPPLER();
    TestFolder folder;
    RadioImage image = DefaultImage();
    CEeprom eeprom(image);
    eeprom.DecodeImage();
    for (int n = 0; n < 500; ++n) {
        ChannelRecord c = NewChannelDefaults();
        // Each channel gets its own frequency, 12.5 kHz above the one before. The last, n = 499,
        // has 144.0 + 0.0125 * 499 = 150.2375, which is looked for in the text below to show that
        // the table was not cut short.
        c.frequency = 144.0 + 0.0125 * n;
        c.setName("N" + std::to_string(n));
        eeprom.channels[kFirstMemoryChannel + n] = c;
    }
    const QString pdf = folder.dir.filePath(QStringLiteral("all.pdf"));
    // The empty file name makes the page show "Untitled.dat".
    QVERIFY(ExportChannelPdf(pdf, eeprom, SettingsAsShown(eeprom), QString()));
    const int pages = PageCount(pdf);
    QVERIFY2(pages >= 6 && pages <= 20, qPrintable(QString::number(pages)));
    const QString text = PdfText(pdf);
    QVERIFY(text.contains(QLatin1String("Untitled.dat")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b499\\s+N499\\s+150\\.2375"))));
    // One arg call fills both places of %1, so with 8 pages this looks for "Page 8 of 8", the
    // footer of the last page.
    QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
}

void ExchangeCommandsTest::printToPdfWorksWithoutADisplay() {
    REQUIRE_POPPLER();
    TestFolder folder;
    const std::string path = WriteImage(folder, QStringLiteral("radio.dat"), SampleImage());
    const QString pdf = folder.dir.filePath(QStringLiteral("out.pdf"));
    // Returns the exit code of the program, or -1 when it hangs for a minute or crashes, so
    // neither can pass for one of the expected codes.
    auto run = [&](const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: a platform set by the test run would otherwise be inherited,
        // and the program has to manage without any such help.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TQ_BIN_DIR "/tq7440"), args);
        if (!p.waitForFinished(60000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QCOMPARE(run({QStringLiteral("--print-to-pdf"), QString::fromStdString(path), pdf}), 0);
    QCOMPARE(PageCount(pdf), 2);
    QVERIFY(PdfText(pdf).contains(QLatin1String("CH6")));
    // The exit codes tell the cases apart: 0 for a written PDF, 1 for an input that cannot be
    // read, and 2 for a missing argument. The failed run must not leave an output file.
    QCOMPARE(run({QStringLiteral("--print-to-pdf"), folder.dir.filePath(QStringLiteral("missing.dat")),
                  folder.dir.filePath(QStringLiteral("x.pdf"))}),
             1);
    QVERIFY(!QFile::exists(folder.dir.filePath(QStringLiteral("x.pdf"))));
    QCOMPARE(run({QStringLiteral("--print-to-pdf"), QString::fromStdString(path)}), 2);
}

// --print-to-pdf writes through the crash-safe save: a pipe is written and counts as success,
// the input is never replaced, a refused target is named with its reason and left as it was,
// and no temporary file stays behind.
void ExchangeCommandsTest::pdfAndCsvAreSavedAsDataFilesAre() {
    REQUIRE_POPPLER();
    TestFolder folder;
    const std::string path = WriteImage(folder, QStringLiteral("radio.dat"), SampleImage());
    const QString in = QString::fromStdString(path);
    // Filled by each call of run, so they hold the output of the latest one only.
    QByteArray out, err;
    auto run = [&](const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral(TQ_BIN_DIR "/tq7440"), {QStringLiteral("--print-to-pdf"), in, pdf});
        if (!p.waitForFinished(60000))
            return -1;
        out = p.readAllStandardOutput();
        err = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QCOMPARE(run(QStringLiteral("/dev/stdout")), 0); // stdout is a pipe here
    // The start and end marks together show that the whole PDF went through the pipe and that no
    // message was mixed in before or after it.
    QVERIFY(out.startsWith("%PDF"));
    QVERIFY(out.trimmed().endsWith("%%EOF"));

    const QByteArray data = folder.ReadText(QStringLiteral("radio.dat"));
    // Input and output are the same file here. The run must be refused, and the bytes read before
    // it must still be there.
    QCOMPARE(run(in), 1);
    QVERIFY2(err.endsWith(in.toUtf8() + " is the input file\n"), err.constData());
    QCOMPARE(folder.ReadText(QStringLiteral("radio.dat")), data);

    folder.WriteText(QStringLiteral("locked.pdf"), "old");
    // On POSIX systems, replacing a file by a rename asks for rights on the folder, not on the
    // file. A read-only target in a writable folder therefore tests that its own permissions are
    // respected.
    QFile::setPermissions(folder.dir.filePath(QStringLiteral("locked.pdf")), QFile::ReadOwner);
    QCOMPARE(run(folder.dir.filePath(QStringLiteral("locked.pdf"))), 1);
    QVERIFY2(err.endsWith("locked.pdf cannot be written: Permission denied\n"), err.constData());
    QCOMPARE(folder.ReadText(QStringLiteral("locked.pdf")), QByteArray("old"));

    QCOMPARE(run(folder.dir.filePath(QStringLiteral("new.pdf"))), 0);
    QCOMPARE(PageCount(folder.dir.filePath(QStringLiteral("new.pdf"))), 2);
    QDir dir(folder.dir.path());
    // Hidden files are listed as well, because a leftover temporary file could have a name
    // starting with a dot. The list covers all runs above, the refused ones included, and comes
    // sorted by name.
    QCOMPARE(
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList({QStringLiteral("locked.pdf"), QStringLiteral("new.pdf"), QStringLiteral("radio.dat")}));
}

// Choosing the open data file as the name of an export is refused, and the file stays as it was.
void ExchangeCommandsTest::exportsNeverReplaceTheDataFile() {
    REQUIRE_POPPLER();
    TestFolder folder;
    ScriptedPrompts prompts;
    const std::string path = WriteImage(folder, QStringLiteral("radio.dat"), SampleImage());
    auto window = MakeWindow(prompts, folder);
    prompts.files = {QString::fromStdString(path)};
    window->OnOpen();
    const QByteArray data = folder.ReadText(QStringLiteral("radio.dat"));
    // The save prompt answers with the very file that is open, first for the PDF and then for the
    // CSV.
    prompts.files = {QString::fromStdString(path)};
    QVERIFY(!window->exchangeCommands().ExportPdf());
    QCOMPARE(prompts.shown.back().text, QStringLiteral("PDF Export Error"));
    QCOMPARE(prompts.shown.back().detail,
             QString::fromStdString(path) + QStringLiteral(" is the data file being edited"));
    prompts.files = {QString::fromStdString(path)};
    QVERIFY(!window->exchangeCommands().ExportCsv());
    QCOMPARE(prompts.shown.back().text, QStringLiteral("CSV Export Error"));
    QCOMPARE(folder.ReadText(QStringLiteral("radio.dat")), data);

    // Another name in the same folder works, so the refusals above came from the chosen target and
    // not from the export itself.
    prompts.files = {folder.dir.filePath(QStringLiteral("plan.pdf"))};
    QVERIFY(window->exchangeCommands().ExportPdf());
    QCOMPARE(PageCount(folder.dir.filePath(QStringLiteral("plan.pdf"))), 2);
}

void ExchangeCommandsTest::reportWindowShowsTheCountAndEveryLine() {
    RadioImage image = DefaultImage();
    CEeprom eeprom(image);
    eeprom.DecodeImage();
    const CsvImport result =
        ImportCsv("Location,Frequency,Skip\n1,146.52,P\n2,146.53,\n3,300,\n", eeprom.channels, false);
    ImportReportDlg dialog(result, QStringLiteral("plan.csv"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("summaryLabel"))->text(),
             QStringLiteral("2 channels imported from plan.csv; 1 row skipped, 1 warning."));
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("reportTable"));
    QCOMPARE(table->accessibleName(), QStringLiteral("Report"));
    QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), 2);
    // Column 0 holds the line in the file, 1 the location and 2 the message.
    QCOMPARE(model->index(0, 0).data().toInt(), 2);
    QCOMPARE(model->index(0, 2).data().toString(),
             QStringLiteral("Skip P (priority) is not supported: not skipped"));
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("3"));
    QCOMPARE(model->index(1, 2).data().toString(),
             QStringLiteral("skipped: Frequency 300 is outside 136.000-173.995 MHz"));
    dialog.show();
    // Escape must close the window from the keyboard alone.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    // The picture is taken only on request. grab renders the widget itself, so it works although
    // the dialog has just been closed.
    if (qEnvironmentVariableIsSet("TQ7440_SHOT_DIR")) // a picture of the window, for a human to look at
        dialog.grab().save(qEnvironmentVariable("TQ7440_SHOT_DIR") + QStringLiteral("/import_report.png"));
}

// Supplies main with the application object that the widgets need. The moc output is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(ExchangeCommandsTest)
#include "exchange_commands_test.moc"
