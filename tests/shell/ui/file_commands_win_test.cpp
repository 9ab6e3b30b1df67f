// Save As and Open with a Windows path to a file named outside ASCII, in both forms a path
// reaches the window: with the forward slashes Qt's file dialog returns and with backslashes.
// The file gets its name, the title shows it, the INI file remembers it, the next start loads it
// and the next dialog opens in its folder.
#include "shell/ui/app_test_support.h"

#include <QDir>
#include <QFileInfo>

namespace {

void Edit(CZenorDlg& window) {
    window.eeprom.channels[12].frequency = 150.0;
    window.eeprom.channels[12].invalid = 0;
    window.eeprom.EncodeChannels();
    window.FillChannelList(12);
    window.UpdateTitle();
}

QString Title(const QString& rest) {
    return QStringLiteral("Vexmor_TQ-7440 - ") + rest;
}

bool SameFolder(const QString& a, const QString& b) {
    return QDir::cleanPath(QDir::fromNativeSeparators(a))
               .compare(QDir::cleanPath(QDir::fromNativeSeparators(b)), Qt::CaseInsensitive) == 0;
}

} // namespace

class FileCommandsWinTest : public QObject {
    Q_OBJECT
  private slots:
    void aNameOutsideAsciiIsSavedRememberedAndOpened_data();
    void aNameOutsideAsciiIsSavedRememberedAndOpened();
};

void FileCommandsWinTest::aNameOutsideAsciiIsSavedRememberedAndOpened_data() {
    QTest::addColumn<bool>("backslashes");
    QTest::newRow("as the file dialog gives it (C:/...)") << false;
    QTest::newRow("native (C:\\...)") << true;
}

void FileCommandsWinTest::aNameOutsideAsciiIsSavedRememberedAndOpened() {
    QFETCH(bool, backslashes);
    TestFolder folder;
    const QString plans = folder.dir.filePath(QStringLiteral("Pläne"));
    QVERIFY(QDir().mkpath(plans));
    const QString name = QStringLiteral("Küstenfunk ÄÖÜ 無線.dat");
    QString path = plans + QLatin1Char('/') + name;
    if (backslashes)
        path = QDir::toNativeSeparators(path);
    QVERIFY(path.at(1) == QLatin1Char(':')); // a drive letter: a Windows path

    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    Edit(*window);
    prompts.files = {path};
    window->OnSaveAs();
    QCOMPARE(prompts.Kinds(), QStringList{"save"});
    QCOMPARE(window->windowTitle(), Title(name));
    QFile saved(plans + QLatin1Char('/') + name); // through Qt's own UTF-16 file names
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(FormatDataFile(window->buffers.image)));
    saved.close();
    QCOMPARE(QDir(plans).entryList(QDir::Files), QStringList{name});
    const RadioImage image = window->buffers.image;
    window.reset();
    QVERIFY(folder.ReadText("TQ-7440.ini").contains("TQ-7440=" + path.toUtf8()));

    // The next start loads it, and its dialogs open in its folder.
    window = MakeWindow(prompts, folder);
    QCOMPARE(window->windowTitle(), Title(name));
    QVERIFY(window->buffers.image == image);
    QVERIFY(!window->buffers.modified());
    prompts.files = {std::nullopt};
    window->OnSaveAs();
    QCOMPARE(prompts.shown.back().detail, name); // offered as the initial name
    QVERIFY2(SameFolder(prompts.folders.back(), plans), qPrintable(prompts.folders.back()));

    // Opened again through Open, after another file.
    const std::string other = WriteImage(folder, QStringLiteral("other.dat"), SampleImage());
    prompts.files = {QString::fromStdString(other), path};
    window->OnOpen();
    QCOMPARE(window->windowTitle(), Title(QStringLiteral("other.dat")));
    window->OnOpen();
    QCOMPARE(window->windowTitle(), Title(name));
    QVERIFY(window->buffers.image == image);
    QCOMPARE(QString::fromStdString(window->files.filePath), path);
    QVERIFY(prompts.Drained());
}

QTEST_MAIN(FileCommandsWinTest)
#include "file_commands_win_test.moc"
