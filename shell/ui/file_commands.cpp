/*
 * Carries the channel data between disk and the window's buffers. Open and OpenPath end in Load,
 * which reads a file into the image and decodes that into eeprom_; saving goes the other way and
 * encodes eeprom_ into the image before each write. Both ways of opening pass QuerySaveChanges
 * before the load replaces the data. files_ holds the current path, the read-only state and the
 * stamp by which a save notices that the file has changed on disk.
 */
#include "shell/ui/file_commands.h"

#include "files/data_file.h"
#include "memory/eeprom.h"
#include "ui/file_status_text.h"
#include "ui/local_paths.h"
#include "ui/user_prompts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The secondary text of an open or save error: which file, and what is wrong.
QString FileErrorDetail(const std::string& path, const DataFileStatus& status) {
    return FromLocal(path) + QLatin1Char(' ') + FileStatusText(status);
}

} // namespace

UserPrompts::Answer FileCommands::AskChangedOnDisk() {
    return prompts_.Choice(parent_,
                           QCoreApplication::translate(
                               "FileCommands", "%1 has changed on disk since it was opened or last saved "
                                               "(by another program, or another TQ-7440). Overwrite it?")
                               .arg(FromLocal(files_.filePath)),
                           QCoreApplication::translate("FileCommands", "&Overwrite"),
                           QCoreApplication::translate("FileCommands", "Save &As\u2026"));
}

// Binds references and copies none of the state, so the buffers, the EEPROM, the files and the
// prompts must outlive this object.
FileCommands::FileCommands(const CommandState& state)
    : buffers_(state.buffers), eeprom_(state.eeprom), files_(state.files), prompts_(state.prompts),
      parent_(state.parent) {}

// Unlike Load, this stops at the image: it neither decodes into eeprom_ nor marks the buffers
// saved, and a failure is reported by the return value alone.
int FileCommands::LoadLastFile() {
    // Opened by the application itself, so a FIFO or a device left under that name must not hold
    // up the start.
    if (LoadDataFile(files_.lastFilePath, buffers_.image, files_.readOnly, nullptr, FileKinds::RegularOnly) ==
        1) {
        files_.filePath = files_.lastFilePath;
        files_.fileName = BaseName(files_.lastFilePath);
        files_.TakeStamp();
        return 1;
    }
    // Forgotten, so that the next start does not look for it again.
    files_.fileName.clear();
    files_.lastFilePath.clear();
    return 0;
}

// Without unsaved edits the command goes on and no question is shown. Yes leads to the save dialog
// even when there is a current file, and only a result of 1 lets the command continue; 0 (failed)
// and 2 (cancelled) both abort it.
int FileCommands::QuerySaveChanges() {
    if (!buffers_.modified())
        return kContinueCommand;
    const QString text = files_.fileName.empty()
                             ? QCoreApplication::translate("FileCommands", "Do you want to save?")
                             : QCoreApplication::translate("FileCommands", "Save changes to %1")
                                   .arg(FromLocal(files_.fileName));
    switch (prompts_.Question(parent_, text, kMessageTitle)) {
    case UserPrompts::Answer::Yes:
        // The user chose to keep the edits: a cancelled save dialog or a failed save stops the
        // command, so that nothing is lost unsaved.
        return SaveDataFileAs() == 1 ? kContinueCommand : kAbortCommand;
    case UserPrompts::Answer::No:
        return kContinueCommand;
    case UserPrompts::Answer::Cancel:
        break;
    }
    return kAbortCommand;
}

// Callers must act on the result: after a 1, Save and SaveAs mark the buffers saved and clear
// readOnly, which this method does not do itself.
int FileCommands::SaveDataFileAs() {
    UserPrompts::FileDialog dialog;
    dialog.filter = QCoreApplication::translate("FileCommands", "Dat Files(*.dat)");
    dialog.defaultSuffix = QStringLiteral("dat");
    // A read-only file's name is not suggested, so that the dialog does not steer the user back to
    // a file that should not be overwritten.
    if (!files_.fileName.empty() && files_.readOnly == 0)
        dialog.initialName = FromLocal(files_.fileName);
    std::string path;
    // Repeats until a path is settled. Say the current a.dat has changed on disk: choosing it asks
    // about overwriting, No returns to the dialog, and choosing b.dat then leaves the loop without
    // a question.
    for (;;) {
        const std::optional<QString> chosen = prompts_.SaveFile(parent_, dialog);
        if (!chosen)
            return 2;
        path = LocalPath(*chosen);
        // The same file, changed since: the dialog's own question did not say so.
        if (path != files_.filePath || !files_.ChangedOnDisk())
            break;
        const UserPrompts::Answer answer = AskChangedOnDisk();
        if (answer == UserPrompts::Answer::Yes)
            break;
        if (answer == UserPrompts::Answer::Cancel)
            return 2;
    }
    // The edits live in eeprom_ while the writer takes the image, so without this step the file
    // would get the old data.
    eeprom_.EncodeImage();
    DataFileStatus status;
    if (WriteDataFile(path, buffers_.image, &status) != 1) {
        prompts_.Error(parent_, QCoreApplication::translate("FileCommands", "File Save As Error"),
                       FileErrorDetail(path, status));
        return 0;
    }
    files_.SetCurrent(path);
    return 1;
}

bool FileCommands::Open() {
    if (QuerySaveChanges() == kAbortCommand)
        return false;
    UserPrompts::FileDialog dialog;
    dialog.filter = QCoreApplication::translate("FileCommands", "DAT Files(*.dat)");
    const std::optional<QString> chosen = prompts_.OpenFile(parent_, dialog);
    if (!chosen)
        return false;
    return Load(LocalPath(*chosen));
}

bool FileCommands::OpenPath(const std::string& path) {
    // Checked before the question about unsaved changes, so that a missing file does not make the
    // user decide about edits that stay in place anyway.
    if (!QFileInfo::exists(FromLocal(path))) {
        files_.ForgetRecent(path);
        prompts_.Information(
            parent_, QCoreApplication::translate(
                         "FileCommands", "%1 is no longer there; it has been taken off the recent files.")
                         .arg(FromLocal(path)));
        return false;
    }
    if (QuerySaveChanges() == kAbortCommand)
        return false;
    return Load(path);
}

bool FileCommands::Load(const std::string& path) {
    DataFileStatus status;
    if (LoadDataFile(path, buffers_.image, files_.readOnly, &status) != 1) {
        // Nothing changes, but the user learns why: which file, and what is wrong with it.
        prompts_.Error(parent_, QCoreApplication::translate("FileCommands", "File Open Error"),
                       FileErrorDetail(path, status));
        return false;
    }
    eeprom_.DecodeImage();
    files_.SetCurrent(path);
    buffers_.markSaved();
    // A non-zero line number is a warning and not a failure: the file is already loaded and
    // current, and the result is still true.
    if (status.unusualLine != 0)
        prompts_.Warning(parent_, QCoreApplication::translate(
                                      "FileCommands", "%1 is not in the form TQ-7440 writes (line %2): its "
                                                      "values may differ from what was meant.")
                                      .arg(FromLocal(path))
                                      .arg(status.unusualLine));
    return true;
}

bool FileCommands::Save() {
    // Stays Yes when no question is needed, so that an unchanged, writable current file goes
    // straight to the direct write below.
    UserPrompts::Answer changed = UserPrompts::Answer::Yes;
    if (!files_.filePath.empty() && files_.readOnly != 1 && files_.ChangedOnDisk()) {
        changed = AskChangedOnDisk();
        if (changed == UserPrompts::Answer::Cancel)
            return false;
    }
    // Everything else goes to the save dialog: no current path, a read-only file, or the answer
    // No. Choosing the same changed file again in that dialog repeats the overwrite question, as
    // its stamp has not been renewed.
    if (!files_.filePath.empty() && files_.readOnly != 1 && changed == UserPrompts::Answer::Yes) {
        eeprom_.EncodeImage();
        DataFileStatus status;
        if (WriteDataFile(files_.filePath, buffers_.image, &status) != 1) {
            prompts_.Error(parent_, QCoreApplication::translate("FileCommands", "File Save Error"),
                           FileErrorDetail(files_.filePath, status));
            return false;
        }
        // Renews the stamp after our own write, which the next save would otherwise take for a
        // change by another program.
        files_.TakeStamp();
    } else if (SaveDataFileAs() != 1) {
        return false;
    }
    buffers_.markSaved();
    // The current file has just been written, so the next Save may write to it directly instead of
    // going to the dialog.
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
