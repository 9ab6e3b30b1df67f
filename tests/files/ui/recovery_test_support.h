#pragma once
// Shared by the recovery copy's tests: the edit they make, folders of their own, and this test
// program started again as the application with that edit made.
#include "shell/ui/app_test_support.h"

#include "files/app_ini.h"
#include "files/config_location.h"
#include "files/recovery_copy.h"
#include "shell/ui/zenor_app.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <cstdio>

namespace {

constexpr const char* kChildArg = "--run-edited-application";

// The edit every test makes: channel 5 renamed, and a COM port that only the INI file keeps.
void Edit(CZenorDlg& window) {
    window.eeprom.channels[5].setName("EDITED");
    window.eeprom.EncodeChannels();
    window.FillChannelList(5);
    window.UpdateTitle();
    window.comPort = 7;
}

RadioImage EditedImage() {
    RadioImage image = SampleImage();
    CEeprom eeprom(image);
    eeprom.DecodeImage();
    eeprom.channels[5].setName("EDITED");
    eeprom.EncodeChannels();
    return image;
}

// The application as a user runs it, over the folders the parent's environment names; the edit
// is made once the window is up, and "edited" printed.
int RunEditedApplication() {
    ScriptedPrompts prompts; // no answers: a question would end the run
    return RunMainWindow(prompts, ConfigDirectory() + "/" + kIniFileName, [](CZenorDlg& window) {
        Edit(window);
        std::printf("edited\n");
        std::fflush(stdout);
    });
}

// A config folder whose INI file names s.dat (the sample image), and a data folder.
struct Folders {
    TestFolder folder;
    QString data = folder.dir.filePath(QStringLiteral("data"));
    std::string file = WriteImage(folder, "s.dat", SampleImage());
    Folders() { folder.RememberFile(file); }
    QStringList Copies() const {
        return QDir(data).entryList({QStringLiteral("recovery-*.dat")}, QDir::Files);
    }
    // A window of this process over its own INI file (no file remembered) and the data folder.
    std::unique_ptr<CZenorDlg> Window(ScriptedPrompts& prompts) const {
        return std::make_unique<CZenorDlg>(prompts, folder.Path("other.ini"), nullptr, data.toStdString());
    }
};

struct Child {
    QProcess process;
    // With `ownDataFolder` false the copy goes where a user's would: the per-user data folder.
    // `platform` is Qt's: "windows" gives the child real windows that the system can reach.
    explicit Child(const Folders& folders, bool ownDataFolder = true, const char* platform = "offscreen") {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TQ7440_CONFIG_DIR"), folders.folder.dir.path());
        if (ownDataFolder)
            env.insert(QStringLiteral("TQ7440_DATA_DIR"), folders.data);
        else
            env.remove(QStringLiteral("TQ7440_DATA_DIR"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArg)});
    }
    bool Edited() {
        return QTest::qWaitFor(
            [&] {
                process.waitForReadyRead(100);
                return process.peek(64).contains("edited");
            },
            10000);
    }
};

} // namespace
