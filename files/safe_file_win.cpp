#include "files/safe_file.h"
#include "files/utf16_win.h"

#include <atomic>
#include <cerrno>
#include <windows.h>

namespace {

int LastErrno() {
    const DWORD e = GetLastError();
    // The target is open in a program that does not share it for deletion: it cannot be replaced.
    if (e == ERROR_UNABLE_TO_REMOVE_REPLACED || e == ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
        e == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        return EBUSY;
    return ErrnoFromWin32(e);
}

bool WriteAll(HANDLE h, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 30));
        DWORD n = 0;
        if (!WriteFile(h, data.data() + done, chunk, &n, nullptr) || n == 0)
            return false;
        done += n;
    }
    return true;
}

// A device (NUL, CON, a serial port) or a pipe: written as it stands, never replaced.
bool IsStream(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool stream = GetFileType(h) != FILE_TYPE_DISK;
    CloseHandle(h);
    return stream;
}

int WriteInPlace(const std::wstring& path, const std::string& text, DWORD disposition) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return LastErrno();
    int err = 0;
    if (!WriteAll(h, text))
        err = LastErrno();
    else if (GetFileType(h) == FILE_TYPE_DISK && !FlushFileBuffers(h))
        err = LastErrno();
    CloseHandle(h);
    return err;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return L".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// The temporary file beside the target, created new so that no other file is ever overwritten.
HANDLE CreateTemporary(const std::wstring& folder, std::wstring& name) {
    static std::atomic<unsigned> counter{0};
    for (int tries = 0; tries < 100; ++tries) {
        name = folder + L"\\.tq7440-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
               std::to_wstring(counter++) + L".tmp";
        HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return h;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

std::wstring FullPath(const std::wstring& path) {
    const DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return path;
    std::wstring full(n, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), n, full.data(), nullptr);
    if (written == 0 || written >= n)
        return path;
    full.resize(written);
    return full;
}

// Another program has the file open without letting it be replaced (most editors and
// spreadsheets do). Asked before anything is written, so that nothing is left behind.
bool InUse(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(h);
    return false;
}

bool FolderRefused(int err) {
    return err == EACCES;
}

// Crash-safe replacement: a temporary file in the same folder, written, flushed to the disk and
// moved over the target. ReplaceFileW keeps the target's attributes and security; the move is
// written through, so that it is on the disk when the call returns.
int ReplaceTarget(const std::wstring& path, const std::string& text, bool exists) {
    std::wstring tmp;
    HANDLE h = CreateTemporary(FolderOf(path), tmp);
    if (h == INVALID_HANDLE_VALUE) {
        const int err = LastErrno();
        return (exists && FolderRefused(err)) ? WriteInPlace(path, text, TRUNCATE_EXISTING) : err;
    }
    int err = 0;
    if (!WriteAll(h, text) || !FlushFileBuffers(h))
        err = LastErrno();
    CloseHandle(h);
    if (err == 0) {
        BOOL moved = FALSE;
        if (exists)
            moved = ReplaceFileW(path.c_str(), tmp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                 nullptr);
        if (!moved && (!exists || GetLastError() == ERROR_FILE_NOT_FOUND))
            moved =
                MoveFileExW(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!moved)
            err = LastErrno();
    }
    if (err != 0) {
        DeleteFileW(tmp.c_str());
        return (exists && FolderRefused(err) && err != EBUSY) ? WriteInPlace(path, text, TRUNCATE_EXISTING)
                                                              : err;
    }
    return 0;
}

} // namespace

int ReadFileContents(const std::string& path, std::string& content, std::size_t enough, FileKinds kinds) {
    const std::wstring wide = Utf16(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return EISDIR;
    HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return LastErrno();
    // A pipe or a device (CON, NUL, COM1) is no file the application opens by itself.
    if (kinds == FileKinds::RegularOnly && GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return EINVAL;
    }
    char buf[65536];
    int err = 0;
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
            // A pipe whose writer has gone has simply ended.
            if (GetLastError() != ERROR_BROKEN_PIPE)
                err = LastErrno();
            break;
        }
        if (n == 0)
            break;
        content.append(buf, n);
        if (content.size() > enough)
            break;
    }
    CloseHandle(h);
    return err;
}

bool IsFileReadOnly(const std::string& path) {
    const std::wstring wide = Utf16(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return true;
    HANDLE h =
        CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(h);
    return false;
}

// Windows gives a new file the folder's inherited access, the user's own in the per-user folders;
// the mode has no counterpart.
int SaveFileContents(const std::string& path, const std::string& content, unsigned /*newFileMode*/) {
    if (path.empty())
        return EISDIR;
    // ReplaceFileW wants whole paths (Wine's refuses a relative one with ERROR_DIRECTORY).
    const std::wstring wide = FullPath(Utf16(path));
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return EISDIR;
    if (IsStream(wide))
        return WriteInPlace(wide, content, OPEN_EXISTING);
    // A read-only file stays as it is.
    if (exists && IsFileReadOnly(path))
        return EACCES;
    if (exists && InUse(wide))
        return EBUSY;
    return ReplaceTarget(wide, content, exists);
}
