/*
 * Answers the folder questions from /proc, access() and the XDG variables, falling back to "."
 * when the executable's link cannot be read or HOME is unset or empty.
 */
#include "files/config_location.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

std::string ExecutableDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return ".";
    return exe.parent_path().string();
}

bool IsWritableFolder(const std::string& folder) {
    // Asks for the real user id's write permission on the folder itself and creates nothing; a
    // missing folder gives false.
    return ::access(folder.c_str(), W_OK) == 0;
}

std::string UserConfigFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "TQ-7440").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".config" / "TQ-7440").string();
}

std::string UserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "TQ-7440").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "TQ-7440").string();
}
