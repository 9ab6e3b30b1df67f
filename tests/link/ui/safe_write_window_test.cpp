// Safe writes in the application: the warning after an unverified write, the partly-written
// detail, Read Before Write's preview, Backups -> Open and the compare window, against
// tq7440-radio-sim on a pseudo-terminal.
#include "link/ui/link_ui_test_support.h"

#include "editing/ui/edit_history.h"
#include "files/backups.h"
#include "files/ui/backups_dlg.h"
#include "support/image_fixture.h"
#include "ui/compare_dlg.h"
#include "ui/dialog_test_helpers.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>

namespace {

QStringList Kinds(const std::string& folder) {
    QStringList kinds;
    for (const BackupEntry& e : ListBackups(folder + "/backups"))
        kinds << QString::fromStdString(e.kind);
    return kinds;
}

// A window over `image`, loaded as its data file.
std::unique_ptr<CZenorDlg> WindowOver(ConfigFolder& config, ScriptedPrompts& prompts, const RadioImage& image,
                                      const QByteArray& extraIni = {}) {
    const std::string path = WriteImage(config.folder, "open.dat", image);
    config.folder.WriteText("TQ-7440.ini", QByteArray("[Initialize]\n") + extraIni +
                                               "[FILE]\nTQ-7440=" + path.c_str() + "\n");
    return MakeWindow(prompts, config.folder);
}

// Works on the modal dialog called `name` once it is up (the transfer window comes first).
void WhenDialogNamed(const QString& name, std::function<void(QDialog*)> work) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, work] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name)
            return;
        timer->stop();
        timer->deleteLater();
        work(dialog);
    });
    timer->start();
}

} // namespace

class SafeWriteWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // The English plural forms ("1 row").
    void initTestCase() { QVERIFY(InstallEnglishPlurals()); }
    void unverifiedWriteWarnsAndShowsWhatTheRadioHolds();
    void writeThatStopsPartWayExplainsTheRadio();
    void readBeforeWritePreviewsAndWritesOnlyOnWrite();
    void readBeforeWriteRefusesWhatTheWriteWouldRefuse();
    void readBeforeWriteOnARadioThatHoldsTheMemory();
    void backupsOpenLoadsABackupAsARead();
    void compareWithListsTheDifference();
};

void SafeWriteWindowTest::unverifiedWriteWarnsAndShowsWhatTheRadioHolds() {
    ConfigFolder config;
    auto sim = StartSim(1, {"--weak-row", "80"}); // the VFO record: byte 5 is in its offset
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, SampleImage());
    const QString offsetBefore = Cell(*window, 0, 5);
    // OK for the write, then the warning's offer: the compare window, sent -> radio.
    prompts.answers = {UserPrompts::Answer::Yes, UserPrompts::Answer::Yes};
    QString caption, sentTitle, radioTitle, listed, offsetShown;
    WhenDialogNamed(QStringLiteral("compareDialog"), [&](QDialog* dialog) {
        auto* compare = static_cast<CCompareDlg*>(dialog);
        caption = compare->windowTitle();
        sentTitle = compare->table()->model()->headerData(2, Qt::Horizontal).toString();
        radioTitle = compare->table()->model()->headerData(3, Qt::Horizontal).toString();
        listed = compare->Text();
        offsetShown = Cell(*window, 0, 5);
        dialog->reject();
    });
    window->OnWriteToRadio();
    QCOMPARE(prompts.Kinds(), (QStringList{"confirm", "warning"}));
    QCOMPARE(prompts.shown[1].title, QStringLiteral("MESSAGE"));
    QCOMPARE(prompts.shown[1].text,
             QStringLiteral(
                 "The radio stored 1 row differently from what was sent.\n\nThe list now shows what the "
                 "radio holds. Edit \u2192 Undo Refill From Radio brings back the memory that was written."));
    QCOMPARE(prompts.shown[1].detail, QStringLiteral("&Show Differences\u2026"));
    QCOMPARE(caption, QStringLiteral("Write Verification"));
    QCOMPARE(sentTitle, QStringLiteral("Sent"));
    QCOMPARE(radioTitle, QStringLiteral("Radio"));
    // In the list's terms, while the list already shows what the radio holds.
    QVERIFY2(listed.startsWith(QStringLiteral("VFO: Offset ")), qPrintable(listed));
    QVERIFY(offsetShown != offsetBefore);
    // The list shows what the radio holds, and the title that it is not what the file holds.
    QVERIFY(Cell(*window, 0, 5) != offsetBefore);
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("open.dat*")));
    QCOMPARE(Kinds(config.folder.dir.path().toStdString()), QStringList{"write"});
    // The memory that was written is one Undo away, byte for byte.
    QUndoStack& history = window->editHistory().stack();
    QCOMPARE(history.undoText(), QStringLiteral("Refill From Radio"));
    history.undo();
    QCOMPARE(Cell(*window, 0, 5), offsetBefore);
    QVERIFY(window->buffers.image == SampleImage());
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("open.dat")));
}

void SafeWriteWindowTest::writeThatStopsPartWayExplainsTheRadio() {
    ConfigFolder config;
    // Status, edition, start, 1,069 rows: the end command is request 1,073.
    auto sim = StartSim(1, {"--bad-status-at", "1073"});
    // A read of whatever radio sat on COM1 before: not this write's, so never named.
    const std::string folder = config.folder.dir.path().toStdString() + "/backups";
    QVERIFY(SaveBackup(DefaultImage(), BackupKind::Read, "COM1", folder).saved);
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, SampleImage());
    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnWriteToRadio();
    QCOMPARE(prompts.Kinds(), (QStringList{"confirm", "error"}));
    QCOMPARE(prompts.shown[1].text, QStringLiteral("Data Error"));
    const std::vector<BackupEntry> backups = ListBackups(folder);
    QCOMPARE(backups.size(), std::size_t{2});
    QCOMPARE(backups[0].kind, std::string("write"));
    QCOMPARE(prompts.shown[1].detail,
             QStringLiteral("The radio now holds a partly written memory. Writing again, or writing the "
                            "backup %1, restores it.")
                 .arg(QString::fromStdString(backups[0].path)));
}

void SafeWriteWindowTest::readBeforeWritePreviewsAndWritesOnlyOnWrite() {
    ConfigFolder config;
    auto sim = StartSim(1);
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, SampleImage(), "READ_BEFORE_WRITE=1\n");
    const std::string folder = config.folder.dir.path().toStdString();
    for (const char* button : {"cancelButton", "writeButton"}) {
        QString caption;
        int rows = 0;
        // The transfer window shows a read while it reads, then a write.
        QStringList directions;
        QTimer watch;
        watch.setInterval(2);
        QObject::connect(&watch, &QTimer::timeout, [&directions] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QStringLiteral("communicationDialog"))
                return;
            const QString shown =
                dialog->windowTitle() + QLatin1Char(' ') + dialog->findChild<QLabel*>("transferText")->text();
            if (directions.isEmpty() || directions.last() != shown)
                directions << shown;
        });
        watch.start();
        WhenDialogNamed(QStringLiteral("compareDialog"), [&](QDialog* dialog) {
            caption = dialog->windowTitle();
            rows = Control<QTableView>(dialog, "differencesTable")->model()->rowCount();
            Control<QPushButton>(dialog, button)->click();
        });
        prompts.answers = {UserPrompts::Answer::Yes};
        window->OnWriteToRadio();
        QCOMPARE(caption, QStringLiteral("Read Before Write"));
        QVERIFY(rows > 0);
        QStringList expected{QStringLiteral("READ Read data from Radio -> PC")};
        if (QLatin1String(button) == QLatin1String("writeButton"))
            expected << QStringLiteral("WRITE Write data from PC -> Radio");
        QCOMPARE(directions, expected);
        QCOMPARE(prompts.Kinds().last(), QStringLiteral("confirm"));
    }
    // Cancel saved what the radio held and wrote nothing; Write wrote, after its own backup.
    QCOMPARE(Kinds(folder), (QStringList{"write", "before-write", "before-write"}));
}

// The band check of a TQ-7440XE runs before the read: what the write would refuse is refused
// before anything is read, saved or shown.
void SafeWriteWindowTest::readBeforeWriteRefusesWhatTheWriteWouldRefuse() {
    ConfigFolder config;
    auto sim = StartSim(1, {"--edition", "8"});
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, DefaultImage(), "READ_BEFORE_WRITE=1\n");
    bool previewed = false;
    QTimer watch; // a preview that should not come would wait for an answer
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == QStringLiteral("compareDialog")) {
            previewed = true;
            dialog->reject();
        }
    });
    watch.start(5);
    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnWriteToRadio();
    watch.stop();
    QCOMPARE(prompts.Kinds(), (QStringList{"confirm", "error"}));
    QCOMPARE(prompts.shown[1].text,
             QStringLiteral("Frequency is not appropriate\nTQ-7440XE : 144MHz - 146MHz"));
    QVERIFY(!previewed);
    QVERIFY(Kinds(config.folder.dir.path().toStdString()).isEmpty());
}

void SafeWriteWindowTest::readBeforeWriteOnARadioThatHoldsTheMemory() {
    ConfigFolder config;
    auto sim = StartSim(1);
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, DefaultImage(), "READ_BEFORE_WRITE=1\n");
    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnWriteToRadio();
    QCOMPARE(prompts.Kinds(), (QStringList{"confirm", "information"}));
    QCOMPARE(prompts.shown[1].text, QStringLiteral("The radio already holds this memory."));
    QCOMPARE(Kinds(config.folder.dir.path().toStdString()), QStringList{"before-write"});
}

void SafeWriteWindowTest::backupsOpenLoadsABackupAsARead() {
    ConfigFolder config;
    const std::string folder = config.folder.dir.path().toStdString() + "/backups";
    QVERIFY(SaveBackup(SampleImage(), BackupKind::Read, "COM1", folder).saved);
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, DefaultImage());
    QVERIFY(Cell(*window, 5, 2) != QStringLiteral("145.5000"));
    QString channels;
    WhenDialogOpens([&](QDialog* dialog) {
        QTableView* table = Control<QTableView>(dialog, "backupsTable");
        channels = table->model()->index(0, BackupListModel::kChannels).data().toString();
        Control<QPushButton>(dialog, "openButton")->click();
    });
    window->OnBackups();
    // Counted as the status bar counts: SampleImage's CH0..CH5, not the special channels.
    QCOMPARE(channels, QStringLiteral("6"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("channelsField"))->text(),
             QStringLiteral("6 channels in use"));
    QCOMPARE(Cell(*window, 5, 2), QStringLiteral("145.5000"));
    QVERIFY(window->windowTitle().contains(QStringLiteral("Untitled.dat")));
    QVERIFY(window->files.filePath.empty());

    // Unsaved edits: the save-changes question comes first, and Cancel keeps them.
    QVERIFY(window->listModel()->setData(window->listModel()->index(6, 4), 0));
    const RadioImage edited = window->buffers.image;
    prompts.answers = {UserPrompts::Answer::Cancel};
    WhenDialogOpens([&](QDialog* dialog) { Control<QPushButton>(dialog, "openButton")->click(); });
    window->OnBackups();
    QCOMPARE(prompts.Kinds(), QStringList{"question"});
    QVERIFY(window->buffers.image == edited);
    QVERIFY(window->editHistory().stack().canUndo());
}

void SafeWriteWindowTest::compareWithListsTheDifference() {
    ConfigFolder config;
    ScriptedPrompts prompts;
    auto window = WindowOver(config, prompts, DefaultImage());
    RadioImage other = DefaultImage();
    other[0x0202] ^= 1;                                       // beep
    setU32be(other, tqtest::RecordAddress(kCall), 146520000); // CALL's frequency
    prompts.files = {QString::fromStdString(WriteImage(config.folder, "other.dat", other))};
    QString count, text;
    WhenDialogOpens([&](QDialog* dialog) {
        count = Control<QLabel>(dialog, "differenceCount")->text();
        text = static_cast<CCompareDlg*>(dialog)->Text();
        dialog->reject();
    });
    window->OnCompareWith();
    QCOMPARE(count, QStringLiteral("2 differences"));
    QCOMPARE(text, QStringLiteral("CALL: Frequency 155.0000 -> 146.5200\nFunction Setup: Beep ON -> OFF\n"));
}

QTEST_MAIN(SafeWriteWindowTest)
#include "safe_write_window_test.moc"
