#include "files/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Moves `size` bytes with `step(done)`, one read or write of the rest from byte `done` that
// returns how many it moved: a short count goes on from there, and a call a signal interrupted is
// made again. False when a call moved nothing or failed, errno then as that call left it.
template <typename Step> bool TransferAll(std::size_t size, Step step) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = step(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, std::string_view data) {
    return TransferAll(data.size(),
                       [&](std::size_t done) { return ::write(fd, data.data() + done, data.size() - done); });
}

bool pwriteAll(int fd, std::string_view data) {
    return TransferAll(data.size(), [&](std::size_t done) {
        return ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
    });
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

// Opens without waiting: a FIFO that no one reads is refused (ENXIO) rather than hanging the
// save; the writes themselves then block as usual.
int OpenForWriting(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), O_CLOEXEC | O_NOCTTY | O_NONBLOCK | flags);
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Writes `text` into a stream or device as it stands: no temporary file, no rename. 0 or an errno.
int WriteInPlace(const std::string& path, const std::string& text, int flags) {
    int fd = OpenForWriting(path, O_WRONLY | flags);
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

// Writes `text` over the regular file that cannot be replaced, so that it holds either its old
// bytes or the new ones, never a part: the space is reserved first, the new bytes go over the
// old, the file is cut to its new length last, and a write that fails part-way puts back the old
// bytes it covered. 0 or an errno.
int OverwriteInPlace(const std::string& path, const std::string& text) {
    bool canRestore = true;
    int fd = OpenForWriting(path, O_RDWR);
    if (fd < 0 && errno == EACCES) {
        canRestore = false; // a file the user may write but not read
        fd = OpenForWriting(path, O_WRONLY);
    }
    if (fd < 0)
        return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return WriteInPlace(path, text, 0); // replaced by a stream in between
    }
    const auto closeWith = [fd](int err) {
        ::close(fd);
        return err;
    };
    const off_t newSize = static_cast<off_t>(text.size());
    // A file size limit would stop the write part-way.
    if (struct rlimit limit{}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                               static_cast<rlim_t>(newSize) > limit.rlim_cur)
        return closeWith(EFBIG);
    // A file system that cannot reserve space (EOPNOTSUPP) is written all the same: a failure
    // part-way is then undone below.
    if (newSize > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        return closeWith(errno);
    std::string old;
    if (canRestore) {
        old.resize(static_cast<std::size_t>(std::min(st.st_size, newSize)));
        const bool read = TransferAll(old.size(), [&](std::size_t got) {
            const ssize_t n = ::pread(fd, old.data() + got, old.size() - got, static_cast<off_t>(got));
            if (n == 0)
                errno = EIO; // the file ended before the size it had
            return n;
        });
        if (!read)
            return closeWith(errno);
    }
    if (!pwriteAll(fd, text)) {
        const int err = errno ? errno : EIO;
        if (canRestore && pwriteAll(fd, old) && ::ftruncate(fd, st.st_size) == 0)
            ::fsync(fd);
        return closeWith(err);
    }
    if ((st.st_size > newSize && ::ftruncate(fd, newSize) != 0) || ::fsync(fd) != 0)
        return closeWith(errno);
    return ::close(fd) == 0 ? 0 : errno;
}

// The folder refuses new entries (the temporary file or the rename), while the file itself may
// still be written in place, as the system's own save always did.
bool FolderRefused(int err) {
    return err == EACCES || err == EPERM;
}

constexpr const char* kTemporaryPrefix = ".tq7440.";
// A save writes its temporary file in well under a second; one untouched for an hour was left by
// a save that was killed.
constexpr auto kStaleTemporaryAge = std::chrono::hours(1);

// Removes this user's temporary files in `dir` that a killed save left behind. Links, folders and
// other users' files are left alone.
void RemoveStaleTemporaries(const fs::path& dir) {
    const auto now = std::chrono::system_clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        if (!entry.filename().string().starts_with(kTemporaryPrefix))
            continue;
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (now - std::chrono::system_clock::from_time_t(st.st_mtime) > kStaleTemporaryAge)
            ::unlink(entry.c_str());
    }
}

// Crash-safe replacement: a temporary file in the same folder, written, synced and renamed over
// the target. `old` is the target's status when it exists. 0 or an errno.
int ReplaceFile(const std::string& path, const std::string& text, const struct stat* old,
                unsigned newFileMode) {
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    RemoveStaleTemporaries(dir);
    // A short fixed name, so that a target whose own name is at the 255-byte limit can be saved.
    std::string tmpl = (dir / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        int err = errno;
        return (old && FolderRefused(err)) ? OverwriteInPlace(path, text) : err;
    }
    mode_t mode = 0;
    if (old) {
        mode = old->st_mode & 07777;
        // The file stays its owner's and its group's: root hands the new file over; a user who
        // cannot (another user's group-writable file) writes in place rather than take it.
        struct stat made {};
        const bool sameOwner =
            ::fstat(fd, &made) == 0 && made.st_uid == old->st_uid && made.st_gid == old->st_gid;
        if (!sameOwner && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            ::close(fd);
            ::unlink(tmpl.c_str());
            return OverwriteInPlace(path, text);
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = static_cast<mode_t>(newFileMode) & 0777 & ~mask;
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
        return (old && FolderRefused(err)) ? OverwriteInPlace(path, text) : err;
    }
    // Make the rename itself durable.
    if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}
} // namespace

int ReadFileContents(const std::string& path, std::string& content, std::size_t enough, FileKinds kinds) {
    const bool regularOnly = kinds == FileKinds::RegularOnly;
    struct stat st {};
    // Looked at before the open, so that a device is not even opened (a serial port would raise
    // its lines), and again after it, for what was put there in between.
    if (regularOnly && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK | O_NOCTTY : 0));
    if (fd < 0)
        return errno;
    if (::fstat(fd, &st) == 0 && (S_ISDIR(st.st_mode) || (regularOnly && !S_ISREG(st.st_mode)))) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return err;
        }
        if (n == 0)
            break;
        content.append(buf, static_cast<std::size_t>(n));
        // The caller needs no more than this (a data file's first 2,048 lines).
        if (content.size() > enough)
            break;
    }
    ::close(fd);
    return 0;
}

bool IsFileReadOnly(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(path.c_str(), W_OK) != 0;
}

int SaveFileContents(const std::string& path, const std::string& content, unsigned newFileMode) {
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
    return ReplaceFile(target.path, content, exists ? &st : nullptr, newFileMode);
}
