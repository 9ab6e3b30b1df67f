#include "files/document_files.h"

void DocumentFiles::SetCurrent(const std::string& path) {
    filePath = path;
    lastFilePath = path;
    fileName = BaseName(path);
    ForgetRecent(path);
    recentFiles.insert(recentFiles.begin(), path);
    if (recentFiles.size() > kRecentFileCount)
        recentFiles.resize(kRecentFileCount);
}

void DocumentFiles::ForgetRecent(const std::string& path) {
    std::erase(recentFiles, path);
}

std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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
