/*
 * Turns a memory image plus its origin into one text and back, and finds, discards or restores the
 * copies that ended runs left in a folder. FindLeftCopies takes each copy's lock before reading it
 * and hands both over in a LeftCopy. The lock stays held until DiscardLeftCopy removes the files
 * or the LeftCopy is destroyed, which leaves the copy on disk for a later search. RestoreLeftCopy
 * only changes the buffers and file state, so discarding is a separate step.
 */
#include "files/recovery_copy.h"

#include "files/data_file.h"
#include "files/document_files.h"
#include "files/safe_file.h"
#include "files/utf8_path.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <tuple>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kTrailer = "[TQ-7440 recovery]\n";
constexpr std::string_view kFileKey = "FILE=";
constexpr std::string_view kTimeKey = "TIME=";
constexpr std::string_view kPrefix = "recovery-";
// Room for the trailer: its keys, the time and a path far longer than any the system allows.
constexpr std::size_t kMaxTrailerSize = 64 * 1024;
} // namespace

// Formats a blank image once and keeps its size, so the limit relies on no image formatting to
// more bytes than a blank one.
std::size_t MaxRecoveryCopySize() {
    static const std::size_t dataFileSize = FormatDataFile(RadioImage{}).size();
    return dataFileSize + kMaxTrailerSize;
}

std::string FormatRecoveryCopy(const RadioImage& image, const RecoveryInfo& info) {
    std::string text = FormatDataFile(image);
    text += kTrailer;
    text += kFileKey;
    text += info.filePath;
    text += '\n';
    text += kTimeKey;
    text += std::to_string(info.writtenAt);
    text += '\n';
    return text;
}

bool ParseRecoveryCopy(std::string_view content, RadioImage& image, RecoveryInfo& info) {
    if (!ParseDataFile(content, image))
        return false;
    // Reset first, so a missing trailer or key leaves an empty path and time 0.
    info = RecoveryInfo{};
    const auto at = content.find(kTrailer);
    if (at == std::string_view::npos)
        return true;
    std::string_view rest = content.substr(at + kTrailer.size());
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        // Without a final newline `end` is npos and substr takes the whole rest, so the last line
        // is still parsed before the loop stops.
        const std::string_view line = rest.substr(0, end);
        if (line.starts_with(kFileKey)) {
            info.filePath = std::string(line.substr(kFileKey.size()));
        } else if (line.starts_with(kTimeKey)) {
            const std::string_view digits = line.substr(kTimeKey.size());
            // Text that is no number, or one out of range, leaves the time at 0.
            std::from_chars(digits.data(), digits.data() + digits.size(), info.writtenAt);
        }
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return true;
}

std::string RecoveryCopyPath(const std::string& folder, const std::string& id) {
    return folder + "/" + std::string(kPrefix) + id + ".dat";
}

std::string RecoveryLockPath(const std::string& folder, const std::string& id) {
    return folder + "/" + std::string(kPrefix) + id + ".lock";
}

std::vector<LeftCopy> FindLeftCopies(const std::string& folder) {
    std::vector<LeftCopy> found;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(Utf8Path(folder), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kPrefix) || !name.ends_with(".dat") ||
            entry.symlink_status(ec).type() != fs::file_type::regular)
            continue;
        // The 4 is the length of ".dat": "recovery-12-345.dat" has 19 characters, and 19 - 9 - 4 =
        // 6 gives "12-345".
        const std::string id = name.substr(kPrefix.size(), name.size() - kPrefix.size() - 4);
        std::optional<RecoveryLock> lock = RecoveryLock::TryTake(RecoveryLockPath(folder, id));
        if (!lock)
            continue; // its application is still running
        // A copy is never more than this; a larger file is not read whole (it may be anything).
        std::string content;
        // An oversized file also returns 0, with the read cut short, so the size must be checked
        // too.
        const bool read = ReadFileContents(Utf8String(entry.path()), content, MaxRecoveryCopySize()) == 0 &&
                          content.size() <= MaxRecoveryCopySize();
        LeftCopy copy;
        if (!read || !ParseRecoveryCopy(content, copy.image, copy.info)) {
            copy.readable = false;
            copy.image = RadioImage{};
            copy.info = RecoveryInfo{};
        }
        // The name the copy was written under, whatever separator the listing uses.
        copy.path = RecoveryCopyPath(folder, id);
        copy.lock = std::move(*lock);
        found.push_back(std::move(copy));
    }
    std::sort(found.begin(), found.end(), [](const LeftCopy& a, const LeftCopy& b) {
        // Descending, and true sorts above false: (true, 200), (true, 100), (false, 0).
        return std::tie(a.readable, a.info.writtenAt) > std::tie(b.readable, b.info.writtenAt);
    });
    return found;
}

void DiscardLeftCopy(LeftCopy& copy) {
    std::error_code ec;
    // Removed while the lock is still held, so no other instance can pick up the copy in between.
    fs::remove(Utf8Path(copy.path), ec);
    copy.lock.RemoveAndRelease();
}

void RestoreLeftCopy(const LeftCopy& copy, ImageBuffers& buffers, DocumentFiles& files) {
    const std::string& path = copy.info.filePath;
    if (path.empty()) {
        files.fileName.clear();
        files.filePath.clear();
        files.readOnly = 0;
    } else {
        // Loaded into a local, so a failed load leaves the saved image untouched.
        RadioImage onDisk{};
        int readOnly = 0;
        if (LoadDataFile(path, onDisk, readOnly) == 1) {
            buffers.saved = onDisk;
            files.readOnly = readOnly;
        } else {
            files.readOnly = 0;
        }
        files.SetCurrent(path);
    }
    buffers.image = copy.image;
}
