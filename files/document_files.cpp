/*
 * Tracks the data file the main window has open, the recent files and the window title. SetCurrent
 * moves the names to a new path and stamps the file; ChangedOnDisk later compares that stamp with
 * a fresh one.
 */
#include "files/document_files.h"
#include "files/utf8_path.h"

#include <filesystem>

DiskStamp StampOf(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p = Utf8Path(path);
    DiskStamp stamp;
    const auto modified = std::filesystem::last_write_time(p, ec);
    // A file whose time cannot be read gives the default stamp, with `exists` false.
    if (path.empty() || ec)
        return stamp;
    stamp.exists = true;
    stamp.modified = modified.time_since_epoch().count();
    stamp.size = std::filesystem::file_size(p, ec);
    return stamp;
}

bool DocumentFiles::ChangedOnDisk() const {
    if (filePath.empty())
        return false;
    const DiskStamp now = StampOf(filePath);
    // A file that has since vanished does not count as changed.
    return now.exists && now != onDisk;
}

void DocumentFiles::SetCurrent(const std::string& path) {
    filePath = path;
    lastFilePath = path;
    fileName = BaseName(path);
    TakeStamp();
    // Removing the path first keeps it from appearing twice: opening B in the list A, B, C gives
    // B, A, C.
    ForgetRecent(path);
    recentFiles.insert(recentFiles.begin(), path);
    if (recentFiles.size() > kRecentFileCount)
        recentFiles.resize(kRecentFileCount);
}

void DocumentFiles::ForgetRecent(const std::string& path) {
    std::erase(recentFiles, path);
}

std::string BaseName(const std::string& path) {
    // The system's own rule: on Windows "\" ends a folder's name as "/" does.
    return Utf8String(Utf8Path(path).filename());
}

std::string MainWindowTitle(const std::string& fileName, bool modified, bool readOnly) {
    std::string title = kTitlePrefix;
    title += fileName.empty() ? kUntitled : fileName;
    if (modified)
        title += "*";
    if (readOnly)
        title += " (Read only)";
    return title;
}
