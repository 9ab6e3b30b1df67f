#include "shell/ui/file_commands.h"

#include "files/data_file.h"
#include "memory/eeprom.h"
#include "ui/file_status_text.h"
#include "ui/local_paths.h"
#include "ui/user_prompts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The secondary text of a save error: which file, and what the system said.
QString SaveErrorDetail(const std::string& path, const DataFileStatus& status) {
    return FromLocal(path) + QLatin1Char(' ') + FileStatusText(status);
}

} // namespace

FileCommands::FileCommands(ImageBuffers& buffers, CEeprom& eeprom, DocumentFiles& files, UserPrompts& prompts,
                           QWidget* parent)
    : buffers_(buffers), eeprom_(eeprom), files_(files), prompts_(prompts), parent_(parent) {}

int FileCommands::LoadLastFile() {
    if (LoadDataFile(files_.lastFilePath, buffers_.image, files_.readOnly) == 1) {
        files_.filePath = files_.lastFilePath;
        files_.fileName = BaseName(files_.lastFilePath);
        return 1;
    }
    // Forgotten, so that the next start does not look for it again.
    files_.fileName.clear();
    files_.lastFilePath.clear();
    return 0;
}

int FileCommands::QuerySaveChanges() {
    if (!buffers_.modified())
        return 1;
    const QString text = files_.fileName.empty()
                             ? QCoreApplication::translate("FileCommands", "Do you want to save?")
                             : QCoreApplication::translate("FileCommands", "Save changes to %1")
                                   .arg(FromLocal(files_.fileName));
    switch (prompts_.Question(parent_, text, kMessageTitle)) {
    case UserPrompts::Answer::Yes:
        // A cancelled save dialog lets the command go on unsaved; only a failed save stops it.
        return SaveDataFileAs() == 0 ? 0 : 1;
    case UserPrompts::Answer::No:
        return 1;
    case UserPrompts::Answer::Cancel:
        break;
    }
    return 0;
}

int FileCommands::SaveDataFileAs() {
    UserPrompts::FileDialog dialog;
    dialog.filter = QCoreApplication::translate("FileCommands", "Dat Files(*.dat)");
    dialog.defaultSuffix = QStringLiteral("dat");
    if (!files_.fileName.empty() && files_.readOnly == 0)
        dialog.initialName = FromLocal(files_.fileName);
    const std::optional<QString> chosen = prompts_.SaveFile(parent_, dialog);
    if (!chosen)
        return 2;
    const std::string path = LocalPath(*chosen);
    eeprom_.EncodeImage();
    DataFileStatus status;
    if (WriteDataFile(path, buffers_.image, &status) != 1) {
        prompts_.Error(parent_, QCoreApplication::translate("FileCommands", "File Save As Error"),
                       SaveErrorDetail(path, status));
        return 0;
    }
    files_.SetCurrent(path);
    return 1;
}

bool FileCommands::Open() {
    if (QuerySaveChanges() == 0)
        return false;
    UserPrompts::FileDialog dialog;
    dialog.filter = QCoreApplication::translate("FileCommands", "DAT Files(*.dat)");
    const std::optional<QString> chosen = prompts_.OpenFile(parent_, dialog);
    if (!chosen)
        return false;
    return Load(LocalPath(*chosen));
}

bool FileCommands::OpenPath(const std::string& path) {
    if (!QFileInfo::exists(FromLocal(path))) {
        files_.ForgetRecent(path);
        prompts_.Information(
            parent_, QCoreApplication::translate(
                         "FileCommands", "%1 is no longer there; it has been taken off the recent files.")
                         .arg(FromLocal(path)));
        return false;
    }
    if (QuerySaveChanges() == 0)
        return false;
    return Load(path);
}

bool FileCommands::Load(const std::string& path) {
    if (LoadDataFile(path, buffers_.image, files_.readOnly) != 1)
        return false;
    eeprom_.DecodeImage();
    files_.SetCurrent(path);
    buffers_.markSaved();
    return true;
}

bool FileCommands::Save() {
    if (!files_.filePath.empty() && files_.readOnly != 1) {
        eeprom_.EncodeImage();
        DataFileStatus status;
        if (WriteDataFile(files_.filePath, buffers_.image, &status) != 1) {
            prompts_.Error(parent_, QCoreApplication::translate("FileCommands", "File Save Error"),
                           SaveErrorDetail(files_.filePath, status));
            return false;
        }
    } else if (SaveDataFileAs() != 1) {
        return false;
    }
    buffers_.markSaved();
    files_.readOnly = 0;
    return true;
}

bool FileCommands::SaveAs() {
    if (SaveDataFileAs() != 1)
        return false;
    buffers_.markSaved();
    files_.readOnly = 0;
    return true;
}
