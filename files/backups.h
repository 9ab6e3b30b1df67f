#pragma once
// Automatic backups of radio memories: every complete read saves what was read, every write what
// it is about to send. They are data files named YYYYMMDD-HHMMSS-mmmZ-KIND-PORT.dat (the time in
// UTC; YYYYMMDD-HHMMSS-mmmZ-N-KIND-PORT.dat, N = 2, 3 ..., when that name is taken) in the backup
// folder, which only the user may enter (mode 0700); the 200 modified last are kept. Names of
// earlier versions, YYYYMMDD-HHMMSS-mmm-KIND-PORT.dat in local time, are listed and pruned alike.
#include "files/private_files.h"
#include "memory/image.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

inline constexpr std::size_t kBackupsKept = 200;

enum class BackupKind { Read, Write, BeforeWrite };
// "read", "write", "before-write".
const char* BackupKindName(BackupKind kind);

// $TQ7440_DATA_DIR/backups when set, else $XDG_DATA_HOME/TQ-7440/backups (default
// ~/.local/share/TQ-7440/backups). No trailing slash.
std::string BackupFolder();
// PORT of a backup's name: "COM3" as it is, a device path by its file name.
std::string BackupPortName(const std::string& portName);

struct BackupEntry {
    std::string path;
    std::string kind; // "read", "write", "before-write"
    std::string port;
    std::string time; // "YYYY-MM-DD HH:MM:SS" in the user's time zone
};

struct BackupResult {
    bool saved = false;
    std::string path;  // the backup written
    std::string error; // why it was not: "PATH reason" (PATH the backup, or the folder it needs)
    // The same for a window to say in its own words: what could not be made, and errno.
    // Untrusted: the folder belongs to another user or others may write it (`trust` says which).
    enum class Failure { None, Folder, File, Untrusted } failure = Failure::None;
    std::string failedPath;
    int sysError = 0;
    FolderTrust trust = FolderTrust::Trusted;
};

// Writes the image as a new backup under a name nothing else has, then removes all but the 200
// modified last. Whatever the clock did, the backup just written and the newest backup of each
// kind for each port are never removed, and backups modified in the future (while the clock was
// ahead) count as modified now. A folder another user owns or may write is not used. Temporary
// files that a crash left in the folder over an hour ago are removed.
BackupResult SaveBackup(const RadioImage& image, BackupKind kind, const std::string& portName,
                        const std::string& folder = BackupFolder(),
                        std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

// The backups in `folder`, the one modified last first; other entries, and anything but a
// regular file, are ignored. None from a folder another user owns or may write.
std::vector<BackupEntry> ListBackups(const std::string& folder = BackupFolder());
