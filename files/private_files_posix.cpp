#include "files/private_files.h"

#include <cerrno>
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

int CreateNewFile(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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
    if (err != 0) {
        // A backup cut short must not be taken for a whole one.
        ::unlink(path.c_str());
        return err;
    }
    const fs::path dir = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}
