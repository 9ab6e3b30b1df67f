#pragma once
// The main window's data file names and the title built from them.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t kRecentFileCount = 6;

// A file on disk as the window last read or wrote it, to tell whether something else (another
// program, another TQ-7440) changed it since.
struct DiskStamp {
    bool exists = false;
    std::int64_t modified = 0; // the modification time's count of the file clock
    std::uintmax_t size = 0;
    bool operator==(const DiskStamp&) const = default;
};
DiskStamp StampOf(const std::string& path);

inline constexpr const char* kTitlePrefix = "Vexmor_TQ-7440 - ";
inline constexpr const char* kUntitled = "Untitled.dat";

struct DocumentFiles {
    std::string fileName;     // the current file without its folder; empty = none
    std::string filePath;     // the current file's full path; empty = none
    std::string lastFilePath; // the file remembered for the next start
    int readOnly = 0;         // 1 when the current file was loaded from a read-only file
    DiskStamp onDisk;         // the current file when it was last read or written
    // The files last opened or saved, newest first, each once, at most kRecentFileCount.
    std::vector<std::string> recentFiles;

    // After a successful Open or Save As: all three names follow the file, which heads the
    // recent files, and its stamp is taken.
    void SetCurrent(const std::string& path);
    // After the current file was read or written.
    void TakeStamp() { onDisk = StampOf(filePath); }
    // The current file is there and is not as it was last read or written.
    bool ChangedOnDisk() const;
    // Takes `path` off the recent files (it is no longer there).
    void ForgetRecent(const std::string& path);
};

// The part after the last "/" (on Windows also "\"); the whole path when it has none.
std::string BaseName(const std::string& path);
// "Vexmor_TQ-7440 - " + name or "Untitled.dat" + "*" when modified + " (Read only)".
std::string MainWindowTitle(const std::string& fileName, bool modified, bool readOnly);
