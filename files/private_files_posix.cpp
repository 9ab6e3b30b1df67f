#include "files/private_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// 0 when `path` is a folder, ENOENT when nothing is there, ENOTDIR for anything else.
int FolderState(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? ENOENT : errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

} // namespace

int CreatePrivateFolder(const std::string& folder) {
    if (FolderState(folder) == 0)
        return 0;
    fs::path path;
    for (const fs::path& part : fs::path(folder)) {
        path /= part;
        int state = FolderState(path);
        if (state == ENOENT) {
            if (::mkdir(path.c_str(), 0700) == 0)
                continue;
            // Another process may have made it in between.
            state = errno == EEXIST ? FolderState(path) : errno;
        }
        if (state != 0)
            return state;
    }
    return 0;
}

FolderTrust CheckPrivateFolder(const std::string& folder) {
    struct stat st {};
    // What cannot be looked at is refused by the step that uses it, with its own reason.
    if (::stat(folder.c_str(), &st) != 0)
        return FolderTrust::Trusted;
    // By user id, not by access: root may write anywhere, and that proves nothing.
    if (st.st_uid != ::geteuid())
        return FolderTrust::OtherOwner;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return FolderTrust::OthersMayWrite;
    return FolderTrust::Trusted;
}

int CreateNewFile(const std::string& path, const std::string& content) {
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Written under a temporary name and renamed when whole, so that a crash or a power cut never
    // leaves part of a file under the name.
    std::string temporary = (dir / ".tq7440.XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        return errno;
    int err = 0;
    for (std::size_t done = 0; done < content.size() && err == 0;) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            err = n == 0 ? EIO : errno;
    }
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    // The name is taken only when nothing has it: a link there is neither followed nor replaced.
    if (err == 0 && ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        err = errno;
        // A file system without the no-replace rename: a hard link fails on any entry as well.
        if ((err == EINVAL || err == ENOSYS) && ::link(temporary.c_str(), path.c_str()) == 0)
            err = 0;
        else if (err == EINVAL || err == ENOSYS)
            err = errno;
    }
    ::unlink(temporary.c_str()); // gone after the rename; after a link, the second name
    if (err != 0)
        return err;
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}
