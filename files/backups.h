#pragma once
// Automatic backups of radio memories: every complete read saves what was read, every write what
// it is about to send. They are data files named YYYYMMDD-HHMMSS-mmm-KIND-PORT.dat (local time) in
// the backup folder; the newest 200 are kept.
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
    std::string time; // "YYYY-MM-DD HH:MM:SS"
};

struct BackupResult {
    bool saved = false;
    std::string path;  // the backup written
    std::string error; // why it was not: "PATH reason"
};

// Writes the image crash-safe as a new backup, then removes all but the newest 200.
BackupResult SaveBackup(const RadioImage& image, BackupKind kind, const std::string& portName,
                        const std::string& folder = BackupFolder(),
                        std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

// The backups in `folder`, newest first; other files are ignored.
std::vector<BackupEntry> ListBackups(const std::string& folder = BackupFolder());
