#pragma once
// Keeps the recovery copy (files/recovery_copy.h) of the main window's memory: written a moment
// after the last change while the memory differs from the saved image, removed once they are
// equal again and when the application ends normally. The copy is formatted on the GUI thread
// (a memory copy and a little text) and written on a worker of its own, one write at a time and
// in order, so that the disk never holds the window up.
#include "files/document_files.h"
#include "files/private_files.h"
#include "files/recovery_copy.h"
#include "memory/image.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <optional>
#include <string>

class QWidget;
class UserPrompts;

class RecoveryKeeper : public QObject {
    Q_OBJECT
  public:
    // Within 2 s of the last change: a quiet second, then the write.
    static constexpr int kDelayMs = 1000;

    // Nothing is created in `folder` before the first write.
    RecoveryKeeper(const ImageBuffers& buffers, const DocumentFiles& files, std::string folder,
                   QObject* parent = nullptr);
    // Waits for the writes under way; removes the copy unless KeepOnExit() was called.
    ~RecoveryKeeper() override;

    // After every change of the memory or of the saved image.
    void Changed();
    // Writes the copy now when there are changes, and waits until it is on disk.
    void WriteNow();
    // The application is ending without the user's say (a signal): the copy stays.
    void KeepOnExit() { keepOnExit_ = true; }
    // Waits for the writes and removals queued so far.
    void Flush() { writer_.waitForDone(); }

    const std::string& folder() const { return folder_; }
    // This application's own copy.
    const std::string& copyPath() const { return copyPath_; }

    // At start-up: asks about the copies left by runs that did not end normally, newest first.
    // No removes a copy and asks about the next; the copy chosen with Yes is returned, still
    // on disk (the caller restores it, has it written as its own, then discards it).
    // A copy that cannot be read is offered for removal.
    std::optional<LeftCopy> AskToRestore(UserPrompts& prompts, QWidget* parent);

  signals:
    // The copy could not be written, so a crash would lose the changes: `message` names the folder
    // and the reason. Sent once per run, from the writer's thread.
    void CopyFailed(const QString& message);

  private:
    // On the writer: tells of the first failure only.
    void ReportFailure(int error);
    void ReportUntrusted(FolderTrust trust);

    void Write();
    void QueueRemove();

    const ImageBuffers& buffers_;
    const DocumentFiles& files_;
    std::string folder_;
    std::string id_;
    std::string copyPath_;
    QTimer timer_;
    QThreadPool writer_;
    bool copyQueued_ = false; // GUI thread: a write was queued after the last removal
    bool keepOnExit_ = false;
    std::optional<RecoveryLock> lock_; // taken by the first write, on the writer
    std::atomic<bool> failureReported_{false};
};
