#include "files/recovery_lock.h"
#include "files/utf16_win.h"

#include <cerrno>
#include <chrono>
#include <windows.h>

// A handle opened without sharing: the system closes it when the process ends, however it ends,
// and no other process can open the file while it is held.
struct RecoveryLock::File {
    HANDLE handle = INVALID_HANDLE_VALUE;
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { CloseHandle(handle); }
};

RecoveryLock::RecoveryLock() = default;
RecoveryLock::RecoveryLock(RecoveryLock&& other) noexcept = default;
RecoveryLock& RecoveryLock::operator=(RecoveryLock&& other) noexcept = default;
RecoveryLock::~RecoveryLock() = default;

std::optional<RecoveryLock> RecoveryLock::TryTake(const std::string& path, int* error) {
    // DELETE access so that the holder alone can remove it; FILE_SHARE_DELETE is not given, so
    // nobody else can remove it while it is held.
    // A link planted where the lock belongs is refused as POSIX refuses it (ELOOP); the flag below
    // keeps a link made in between from being followed.
    const DWORD attributes = GetFileAttributesW(Utf16(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        if (error)
            *error = ELOOP;
        return std::nullopt;
    }
    HANDLE h = CreateFileW(Utf16(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (error)
            *error = ErrnoFromWin32(GetLastError());
        return std::nullopt;
    }
    RecoveryLock lock;
    lock.file_ = std::make_unique<File>();
    lock.file_->handle = h;
    return lock;
}

void RecoveryLock::RemoveAndRelease() {
    if (!file_)
        return;
    // Marked for deletion through the held handle, so that no other process can take it in between.
    FILE_DISPOSITION_INFO disposition{TRUE};
    SetFileInformationByHandle(file_->handle, FileDispositionInfo, &disposition, sizeof disposition);
    file_.reset();
}

std::string NewRecoveryId() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return std::to_string(GetCurrentProcessId()) + "-" + std::to_string(now);
}
