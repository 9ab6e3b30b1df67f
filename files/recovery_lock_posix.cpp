#include "files/recovery_lock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// An flock: the kernel drops it when the process ends, however it ends.
struct RecoveryLock::File {
    int fd = -1;
    std::string path;
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(fd); }
};

RecoveryLock::RecoveryLock() = default;
RecoveryLock::RecoveryLock(RecoveryLock&& other) noexcept = default;
RecoveryLock& RecoveryLock::operator=(RecoveryLock&& other) noexcept = default;
RecoveryLock::~RecoveryLock() = default;

std::optional<RecoveryLock> RecoveryLock::TryTake(const std::string& path, int* error) {
    // A link planted where the lock belongs must not make us create or lock a file elsewhere.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (error)
            *error = errno;
        ::close(fd);
        return std::nullopt;
    }
    RecoveryLock lock;
    lock.file_ = std::make_unique<File>();
    lock.file_->fd = fd;
    lock.file_->path = path;
    return lock;
}

void RecoveryLock::RemoveAndRelease() {
    if (!file_)
        return;
    // Unlinked while still held, so that no other process can take it in between.
    ::unlink(file_->path.c_str());
    file_.reset();
}

std::string NewRecoveryId() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return std::to_string(::getpid()) + "-" + std::to_string(now);
}
