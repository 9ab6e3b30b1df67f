#pragma once
// Open, Save, Save As, the save-changes question and the start-up load of the remembered file.
// Works on the main window's state, which it borrows; the window refreshes its list and title
// from the results.
#include "files/document_files.h"
#include "memory/image.h"
#include "ui/command_state.h"
#include "ui/user_prompts.h"

class FileCommands {
  public:
    explicit FileCommands(const CommandState& state);

    // What QuerySaveChanges answers about the command that asked.
    enum SaveChangesAnswer : int { kAbortCommand = 0, kContinueCommand = 1 };

    // 1 when the file named by lastFilePath was loaded into the image (names set), else 0 (names
    // cleared). Shows nothing.
    int LoadLastFile();
    // kContinueCommand or kAbortCommand (also when Yes was answered and the save was cancelled or
    // failed).
    int QuerySaveChanges();
    // 1 saved, 0 failed (the error has been shown), 2 cancelled.
    int SaveDataFileAs();

    // True when a file was loaded: the image is decoded and marked saved; the caller refills the
    // list and the title. False changes nothing.
    bool Open();
    // Open without the dialog, for a recent file: asks about unsaved changes first. A file that
    // is no longer there is taken off the recent files and said so.
    bool OpenPath(const std::string& path);
    // True when the data were saved; the caller refreshes the title. Save and Save As over the
    // current file when it changed on disk since it was read or written first ask whether to
    // overwrite it, save under another name, or cancel.
    bool Save();
    bool SaveAs();

  private:
    // The current file changed on disk: Yes overwrites it, No saves under another name.
    UserPrompts::Answer AskChangedOnDisk();
    bool Load(const std::string& path);

    ImageBuffers& buffers_;
    CEeprom& eeprom_;
    DocumentFiles& files_;
    UserPrompts& prompts_;
    QWidget* parent_;
};
