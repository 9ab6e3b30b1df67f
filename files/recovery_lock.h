#pragma once
// The lock that marks a recovery copy as its running application's. The system drops it whenever
// the process ends, however it ends, so a lock that can be taken belongs to no running
// application.
#include <memory>
#include <optional>
#include <string>

class RecoveryLock {
  public:
    RecoveryLock();
    RecoveryLock(RecoveryLock&& other) noexcept;
    RecoveryLock& operator=(RecoveryLock&& other) noexcept;
    RecoveryLock(const RecoveryLock&) = delete;
    RecoveryLock& operator=(const RecoveryLock&) = delete;
    ~RecoveryLock();

    // Creates the file when missing; nothing when another process holds it, or when the file
    // cannot be opened (`error`, when given, then says why; a link is never followed).
    static std::optional<RecoveryLock> TryTake(const std::string& path, int* error = nullptr);
    bool held() const { return file_ != nullptr; }
    // Removes the lock file, then lets go.
    void RemoveAndRelease();

  private:
    struct File; // the platform's open, locked file
    std::unique_ptr<File> file_;
};

// A name no other running or earlier instance uses: the process id and the start time.
std::string NewRecoveryId();
