/*
 * Turns change notices into writes and removals of one recovery copy. Each notice restarts a
 * one-shot timer; its timeout formats the copy on the GUI thread and queues the text to a pool
 * with a single thread. Removals go through the same queue, so a removal cannot overtake an
 * earlier write. The lock belongs to the writer thread until the destructor has waited for it. At
 * start-up, AskToRestore() goes through the copies found in the folder and deals with them by the
 * user's answers.
 */
#include "files/ui/recovery_keeper.h"

#include "files/private_files.h"
#include "files/safe_file.h"
#include "ui/user_prompts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <system_error>

// Members are initialised in the order they are declared, so `folder_` and `id_` must stay
// declared before `copyPath_`, which is built from both.
RecoveryKeeper::RecoveryKeeper(const ImageBuffers& buffers, const DocumentFiles& files, std::string folder,
                               QObject* parent)
    : QObject(parent), buffers_(buffers), files_(files), folder_(std::move(folder)), id_(NewRecoveryId()),
      copyPath_(RecoveryCopyPath(folder_, id_)) {
    // Each start() begins the delay anew: changes at 0, 400 and 800 ms lead to one write at about
    // 1800 ms.
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::Write);
    // One writer: the copies reach the disk in the order they were taken.
    writer_.setMaxThreadCount(1);
}

// The order matters: no new write may start, the removal runs behind the queued writes, and the
// wait comes before the members those tasks use are destroyed. The lock goes last, so that no copy
// is being written or removed without it.
RecoveryKeeper::~RecoveryKeeper() {
    timer_.stop();
    if (!keepOnExit_ && copyQueued_)
        QueueRemove();
    writer_.waitForDone();
    if (lock_)
        lock_->RemoveAndRelease();
}

// Also handles a change that brings the memory back to the saved state: the pending write is
// dropped and a copy queued earlier is removed.
void RecoveryKeeper::Changed() {
    if (buffers_.modified()) {
        timer_.start();
        return;
    }
    timer_.stop();
    if (copyQueued_)
        QueueRemove();
}

// Stopping the timer avoids a second write of the same state. The call also returns when the write
// failed; that is told only through CopyFailed.
void RecoveryKeeper::WriteNow() {
    timer_.stop();
    Write();
    writer_.waitForDone();
}

void RecoveryKeeper::Write() {
    if (!buffers_.modified())
        return;
    const RecoveryInfo info{files_.filePath, static_cast<std::int64_t>(std::time(nullptr))};
    // The task gets its own finished text, so later edits on the GUI thread cannot change what the
    // writer is saving.
    QByteArray text = QByteArray::fromStdString(FormatRecoveryCopy(buffers_.image, info));
    // Set on queueing, not on success. After a failed write the removal may find no file, and
    // QFile::remove() then just returns false.
    copyQueued_ = true;
    writer_.start([this, text = std::move(text)] {
        // A failed attempt leaves the lock empty, so the next write tries the folder and the lock
        // again.
        if (!lock_) {
            int error = CreatePrivateFolder(folder_);
            if (const FolderTrust trust = CheckPrivateFolder(folder_);
                error == 0 && trust != FolderTrust::Trusted) {
                ReportUntrusted(trust);
                return;
            }
            if (error == 0)
                lock_ = RecoveryLock::TryTake(RecoveryLockPath(folder_, id_), &error);
            // Without its lock a copy would look left behind to another instance: better none.
            if (!lock_) {
                ReportFailure(error);
                return;
            }
        }
        // A failed write keeps the previous copy. The copy is the user's alone, as backups are.
        if (const int error = SaveFileContents(copyPath_, text.toStdString(), 0600); error != 0)
            ReportFailure(error);
    });
}

void RecoveryKeeper::ReportFailure(int error) {
    // exchange() returns the old value, so only the first caller goes on. ReportUntrusted() shares
    // the flag, which makes it one message for both kinds of failure.
    if (failureReported_.exchange(true))
        return;
    emit CopyFailed(tr("Unsaved changes are not protected against a crash: the recovery copy cannot be "
                       "written in %1 (%2).")
                        .arg(QString::fromStdString(folder_),
                             QString::fromStdString(std::system_category().message(error))));
}

void RecoveryKeeper::ReportUntrusted(FolderTrust trust) {
    if (failureReported_.exchange(true))
        return;
    const QString folder = QString::fromStdString(folder_);
    emit CopyFailed(
        trust == FolderTrust::OtherOwner
            ? tr("Unsaved changes are not protected against a crash: the recovery folder %1 is not "
                 "used, it belongs to another user.")
                  .arg(folder)
            : tr("Unsaved changes are not protected against a crash: the recovery folder %1 is not "
                 "used, others may write to it.")
                  .arg(folder));
}

void RecoveryKeeper::QueueRemove() {
    copyQueued_ = false;
    // The path is captured by value. The lock is kept, since a later change may write the same
    // copy again.
    writer_.start([path = QString::fromStdString(copyPath_)] { QFile::remove(path); });
}

std::optional<LeftCopy> RecoveryKeeper::AskToRestore(UserPrompts& prompts, QWidget* parent) {
    // Copies in a folder another user may write could have been planted there.
    if (CheckPrivateFolder(folder_) != FolderTrust::Trusted)
        return std::nullopt;
    for (LeftCopy& copy : FindLeftCopies(folder_)) {
        if (!copy.readable) {
            const QString text = tr("A recovery copy that cannot be read was found: %1. Remove it?")
                                     .arg(QString::fromStdString(copy.path));
            // Yes removes the file, No leaves it and moves on to the next copy, and Cancel ends
            // the questions altogether.
            const UserPrompts::Answer answer = prompts.YesNo(parent, text);
            if (answer == UserPrompts::Answer::Cancel)
                return std::nullopt;
            if (answer == UserPrompts::Answer::Yes)
                DiscardLeftCopy(copy);
            continue;
        }
        const QString when = QDateTime::fromSecsSinceEpoch(copy.info.writtenAt)
                                 .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const QString file = copy.info.filePath.empty() ? QString::fromLatin1(kUntitled)
                                                        : QString::fromStdString(copy.info.filePath);
        // The file was saved again after the copy was made (by this or another program): the user
        // decides knowing that the copy does not hold those later changes.
        const QFileInfo onDisk(file);
        // Compared in whole seconds: for a copy written at 1000, a file time of 1000.9 counts as
        // unchanged and 1001 as changed. An untitled copy has no file to compare with.
        const bool changedSince = !copy.info.filePath.empty() && onDisk.exists() &&
                                  onDisk.lastModified().toSecsSinceEpoch() > copy.info.writtenAt;
        const QString text =
            changedSince
                ? tr("Changes that were not saved were found from %1 (%2). The file has changed on "
                     "disk since then, and the changes do not hold what it holds now. Restore them?")
                      .arg(when, file)
                : tr("Changes that were not saved were found from %1 (%2). Restore them?").arg(when, file);
        switch (prompts.YesNo(parent, text)) {
        case UserPrompts::Answer::Yes:
            // The copies after this one are not asked about and stay on disk.
            return std::move(copy);
        case UserPrompts::Answer::No:
            DiscardLeftCopy(copy);
            break;
        default:
            // Closed without an answer: the copy stays for the next start.
            return std::nullopt;
        }
    }
    return std::nullopt;
}
