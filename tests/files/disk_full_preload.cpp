// Loaded with LD_PRELOAD into a program under test: a disk that is full beyond a given size.
// TQ_DISK_FULL_AT=N: a write to a regular file that would reach past byte N writes up to N and
// then fails with ENOSPC, as a full file system does once its free blocks are gone (overwriting
// bytes a file already has still works). TQ_DISK_RESERVE=unsupported: fallocate() fails with
// EOPNOTSUPP, as on file systems that cannot reserve space; otherwise a reservation past N fails
// with ENOSPC.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long long FullAt() {
    const char* at = std::getenv("TQ_DISK_FULL_AT");
    return at ? std::atoll(at) : -1;
}

bool RegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// How many of `count` bytes at `offset` still fit, or -1 when the disk has room for all.
long long Room(int fd, off_t offset, size_t count) {
    const long long full = FullAt();
    if (full < 0 || !RegularFile(fd) || offset + static_cast<long long>(count) <= full)
        return -1;
    return offset >= full ? 0 : full - offset;
}

template <typename Fn> Fn Next(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t count) {
    static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const long long room = Room(fd, ::lseek(fd, 0, SEEK_CUR), count);
    if (room < 0)
        return real(fd, buf, count);
    if (room == 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, buf, static_cast<size_t>(room));
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    static const auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const long long room = Room(fd, offset, count);
    if (room < 0)
        return real(fd, buf, count, offset);
    if (room == 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, buf, static_cast<size_t>(room), offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off_t offset) {
    return pwrite(fd, buf, count, offset);
}

int fallocate(int fd, int mode, off_t offset, off_t len) {
    static const auto real = Next<int (*)(int, int, off_t, off_t)>("fallocate");
    const char* reserve = std::getenv("TQ_DISK_RESERVE");
    if (reserve && std::strcmp(reserve, "unsupported") == 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const long long full = FullAt();
    if (full >= 0 && offset + len > full) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, mode, offset, len);
}

int fallocate64(int fd, int mode, off_t offset, off_t len) {
    return fallocate(fd, mode, offset, len);
}

} // extern "C"
