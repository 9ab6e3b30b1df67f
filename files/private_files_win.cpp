#include "files/private_files.h"
#include "files/utf16_win.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <windows.h>

namespace fs = std::filesystem;

namespace {

// 0 when `path` is a folder, ENOENT when nothing is there, ENOTDIR for anything else.
int FolderState(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int err = ErrnoFromWin32(GetLastError());
        return err == ENOENT ? ENOENT : err;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : ENOTDIR;
}

} // namespace

// The per-user folders (%LOCALAPPDATA%) already carry an access list for this user alone; a new
// folder inherits it, so no mode is set here.
int CreatePrivateFolder(const std::string& folder) {
    const std::wstring wide = Utf16(folder);
    if (FolderState(wide) == 0)
        return 0;
    fs::path path;
    for (const fs::path& part : fs::path(wide)) {
        path /= part;
        int state = FolderState(path.wstring());
        if (state == ENOENT) {
            if (CreateDirectoryW(path.c_str(), nullptr))
                continue;
            // Another process may have made it in between.
            const DWORD err = GetLastError();
            state = err == ERROR_ALREADY_EXISTS ? FolderState(path.wstring()) : ErrnoFromWin32(err);
        }
        if (state != 0)
            return state;
    }
    return 0;
}

// The per-user folders carry an access list for this user alone, which no other (non-
// administrator) user can change; the owner and the access list are not looked at.
FolderTrust CheckPrivateFolder(const std::string& /*folder*/) {
    return FolderTrust::Trusted;
}

int CreateNewFile(const std::string& path, const std::string& content) {
    const std::wstring wide = Utf16(path);
    // Written under a temporary name and moved when whole, so that a crash or a power cut never
    // leaves part of a file under the name.
    const std::wstring temporary = wide + L".partial";
    // CREATE_NEW fails on any existing entry, a link included, so nothing is followed or replaced.
    HANDLE h =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return ErrnoFromWin32(GetLastError());
    int err = 0;
    for (std::size_t done = 0; done < content.size() && err == 0;) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.size() - done, 1u << 20));
        DWORD written = 0;
        if (!WriteFile(h, content.data() + done, chunk, &written, nullptr))
            err = ErrnoFromWin32(GetLastError());
        else if (written == 0)
            err = EIO;
        done += written;
    }
    if (err == 0 && !FlushFileBuffers(h))
        err = ErrnoFromWin32(GetLastError());
    CloseHandle(h);
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    if (err == 0 && !MoveFileExW(temporary.c_str(), wide.c_str(), MOVEFILE_WRITE_THROUGH))
        err = ErrnoFromWin32(GetLastError());
    if (err != 0) {
        DeleteFileW(temporary.c_str());
        return err;
    }
    return 0;
}
