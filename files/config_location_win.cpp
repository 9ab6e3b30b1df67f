/*
 * Finds the folders through the Windows API, converting between its UTF-16 paths and UTF-8
 * strings; a folder that cannot be found becomes ".".
 */
#include "files/config_location.h"
#include "files/utf16_win.h"

#include <windows.h>

#include <shlobj.h>

namespace {

std::string KnownFolder(const KNOWNFOLDERID& id) {
    PWSTR path = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK)
        folder = Utf8(path);
    // The shell allocates the path and the caller frees it, also after a failure; CoTaskMemFree
    // accepts null.
    CoTaskMemFree(path);
    return folder.empty() ? std::string(".") : folder;
}

} // namespace

std::string ExecutableDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0)
            return ".";
        // A cut path returns n equal to the buffer size, so 260 characters grow to 520 and the
        // call is repeated.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::string(".") : Utf8(path.substr(0, slash));
}

bool IsWritableFolder(const std::string& folder) {
    // The access rules of a folder (ACLs, Program Files) are answered only by trying.
    const std::wstring probe = Utf16(folder) + L"\\.tq7440-write-probe";
    // CREATE_NEW never opens a file that is already there, and the delete-on-close flag removes
    // the probe at CloseHandle.
    HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
}

std::string UserConfigFolder() {
    return KnownFolder(FOLDERID_RoamingAppData) + "\\TQ-7440";
}

std::string UserDataFolder() {
    return KnownFolder(FOLDERID_LocalAppData) + "\\TQ-7440";
}
