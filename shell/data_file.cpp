#include "shell/data_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxLineChars = 255; // longer lines are cut and the rest read as the next line
constexpr std::size_t kLineBytes = 48;

int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

std::uint8_t fieldValue(std::string_view field) {
    if (field.size() == 1)
        return static_cast<std::uint8_t>(digitValue(field[0]));
    return static_cast<std::uint8_t>(16 * digitValue(field[0]) + digitValue(field[1]));
}

// Splits at commas, skipping empty fields; the line end stays part of the last field.
bool parseRow(std::string_view line, std::uint8_t* row) {
    // A NUL ends the text of a line.
    line = line.substr(0, line.find('\0'));
    int count = 0;
    std::size_t pos = 0;
    while (count < static_cast<int>(kRowSize) && pos < line.size()) {
        std::size_t comma = line.find(',', pos);
        std::size_t end = comma == std::string_view::npos ? line.size() : comma;
        if (end > pos)
            row[count++] = fieldValue(line.substr(pos, end - pos));
        pos = end + 1;
    }
    return count == static_cast<int>(kRowSize);
}

void setStatus(DataFileStatus* status, DataFileError error, int line = 0, int sysError = 0) {
    if (status)
        *status = DataFileStatus{error, line, sysError};
}

bool readWholeFile(const std::string& path, std::string& content, DataFileStatus* status,
                   std::size_t enough = kRowCount * kMaxLineChars * 2) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setStatus(status, DataFileError::CannotOpen, 0, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        setStatus(status, DataFileError::IsFolder);
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            setStatus(status, DataFileError::CannotOpen, 0, errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        content.append(buf, static_cast<std::size_t>(n));
        // Only the first 2,048 lines count; stop once enough has been read for them.
        if (content.size() > enough)
            break;
    }
    ::close(fd);
    return true;
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Where a save goes. Links are followed one by one, so that a dangling link names the file to
// create rather than being replaced by it. A link in /proc/PID/fd (/dev/stdout, /dev/fd/N) stands
// for a stream the caller already holds open: it is written, appended to, and never replaced.
struct WriteTarget {
    std::string path;
    bool openStream = false;
};

bool IsOpenFileFolder(const fs::path& folder) {
    std::error_code ec;
    const std::string real = fs::canonical(folder.empty() ? fs::path(".") : folder, ec).string();
    return !ec && real.rfind("/proc/", 0) == 0 && real.size() > 9 &&
           real.compare(real.size() - 3, 3, "/fd") == 0;
}

int ResolveWriteTarget(const std::string& path, WriteTarget& target) {
    constexpr int kMaxLinks = 40; // the kernel's own limit
    fs::path p(path);
    for (int hops = 0;; ++hops) {
        struct stat lst {};
        if (p.empty() || ::lstat(p.c_str(), &lst) != 0 || !S_ISLNK(lst.st_mode))
            break;
        if (hops == kMaxLinks)
            return ELOOP;
        if (IsOpenFileFolder(p.parent_path())) {
            target.openStream = true;
            break;
        }
        std::error_code ec;
        fs::path next = fs::read_symlink(p, ec);
        if (ec)
            return ec.value();
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    target.path = p.string();
    return 0;
}

// Writes `text` into the file as it stands: no temporary file, no rename. 0 or an errno.
int WriteInPlace(const std::string& path, const std::string& text, int flags) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return errno;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    int err = 0;
    if (!writeAll(fd, text))
        err = errno ? errno : EIO;
    // Pipes, terminals and most devices cannot be synced; only a file's data must reach the disk.
    else if (::fsync(fd) != 0 && (regular || (errno != EINVAL && errno != EROFS)))
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    return err;
}

// The folder refuses new entries (the temporary file or the rename), while the file itself may
// still be written in place, as the system's own save always did.
bool FolderRefused(int err) {
    return err == EACCES || err == EPERM;
}

// Crash-safe replacement: a temporary file in the same folder, written, synced and renamed over
// the target. `old` is the target's status when it exists. 0 or an errno.
int ReplaceFile(const std::string& path, const std::string& text, const struct stat* old) {
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A short fixed name, so that a target whose own name is at the 255-byte limit can be saved.
    std::string tmpl = (dir / ".tq7440.XXXXXX").string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        int err = errno;
        return (old && FolderRefused(err)) ? WriteInPlace(path, text, O_TRUNC) : err;
    }
    mode_t mode = 0;
    if (old) {
        mode = old->st_mode & 07777;
        // Root saving another user's file must not take it away from them.
        if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
            (void)::fchown(fd, old->st_uid, old->st_gid);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    int err = ok ? 0 : (errno ? errno : EIO);
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmpl.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        return (old && FolderRefused(err)) ? WriteInPlace(path, text, O_TRUNC) : err;
    }
    // Make the rename itself durable.
    if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}
} // namespace

bool ReadTextFile(const std::string& path, std::string& content, DataFileStatus* status) {
    content.clear();
    if (!readWholeFile(path, content, status, std::string::npos))
        return false;
    setStatus(status, DataFileError::None);
    return true;
}

std::string DataFileStatus::message() const {
    switch (error) {
    case DataFileError::None:
        return "";
    case DataFileError::CannotOpen:
        return std::string("cannot be opened: ") + std::strerror(sysError);
    case DataFileError::IsFolder:
        return "is a folder";
    case DataFileError::TooFewLines:
        return "has fewer than 2,048 lines";
    case DataFileError::TooFewFields:
        return "line " + std::to_string(line) + " has fewer than 16 fields";
    case DataFileError::WriteFailed:
        return std::string("cannot be written: ") + std::strerror(sysError);
    }
    return "";
}

bool ParseDataFile(std::string_view content, RadioImage& out, DataFileStatus* status) {
    RadioImage scratch;
    scratch.fill(0xFF);
    std::size_t pos = 0;
    int physicalLine = 1;
    for (std::size_t row = 0; row < kRowCount; ++row) {
        if (pos >= content.size()) {
            setStatus(status, DataFileError::TooFewLines, physicalLine);
            return false;
        }
        std::size_t limit = std::min(content.size(), pos + kMaxLineChars);
        std::size_t nl = content.find('\n', pos);
        std::size_t end = (nl != std::string_view::npos && nl < limit) ? nl + 1 : limit;
        std::string_view line = content.substr(pos, end - pos);
        if (!parseRow(line, scratch.data() + row * kRowSize)) {
            setStatus(status, DataFileError::TooFewFields, physicalLine);
            return false;
        }
        if (line.back() == '\n')
            ++physicalLine;
        pos = end;
    }
    out = scratch;
    setStatus(status, DataFileError::None);
    return true;
}

bool IsFileReadOnly(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(path.c_str(), W_OK) != 0;
}

int LoadDataFile(const std::string& path, RadioImage& image, int& readOnly, DataFileStatus* status) {
    if (path.empty()) {
        setStatus(status, DataFileError::CannotOpen, 0, ENOENT);
        return 0;
    }
    std::string content;
    if (!readWholeFile(path, content, status))
        return 0;
    if (!ParseDataFile(content, image, status))
        return 0;
    readOnly = IsFileReadOnly(path) ? 1 : 0;
    return 1;
}

std::string FormatDataFile(const RadioImage& image) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(kRowCount * kLineBytes, ',');
    char* p = out.data();
    for (std::size_t row = 0; row < kRowCount; ++row) {
        for (std::size_t col = 0; col < kRowSize; ++col) {
            std::uint8_t b = image[row * kRowSize + col];
            p[0] = kHex[b >> 4];
            p[1] = kHex[b & 0xF];
            p[2] = col + 1 < kRowSize ? ',' : '\n';
            p += 3;
        }
    }
    return out;
}

int SaveFileContents(const std::string& path, const std::string& content) {
    WriteTarget target;
    int err = ResolveWriteTarget(path, target);
    if (err != 0)
        return err;
    struct stat st {};
    const bool exists = ::stat(target.path.c_str(), &st) == 0;
    if (target.path.empty() || (exists && S_ISDIR(st.st_mode)))
        return EISDIR;
    // A read-only file stays as it is, also for root.
    if (exists && IsFileReadOnly(target.path))
        return EACCES;
    if (target.openStream)
        return WriteInPlace(target.path, content, O_APPEND);
    if (exists && !S_ISREG(st.st_mode))
        return WriteInPlace(target.path, content, 0); // a device or FIFO: there is nothing to replace
    return ReplaceFile(target.path, content, exists ? &st : nullptr);
}

int WriteDataFile(const std::string& path, const RadioImage& image, DataFileStatus* status) {
    if (int err = SaveFileContents(path, FormatDataFile(image)); err != 0) {
        setStatus(status, DataFileError::WriteFailed, 0, err);
        return 0;
    }
    setStatus(status, DataFileError::None);
    return 1;
}

int WriteTextFile(const std::string& path, const std::string& content, DataFileStatus* status) {
    if (int err = SaveFileContents(path, content); err != 0) {
        setStatus(status, DataFileError::WriteFailed, 0, err);
        return 0;
    }
    setStatus(status, DataFileError::None);
    return 1;
}
