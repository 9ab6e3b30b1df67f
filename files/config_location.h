#pragma once
// Where the INI file, the ports/ folder of COM links and the per-user data live.
#include <string>

// TQ7440_CONFIG_DIR when set; else the folder of the running executable when it is writable (a
// portable install); else UserConfigFolder(). No trailing slash.
std::string ConfigDirectory();
// Per-user data (backups, the recovery copy): TQ7440_DATA_DIR when set; else UserDataFolder().
// No trailing slash.
std::string DataDirectory();

// The platform's part.
// The folder of the running executable, without a trailing slash.
std::string ExecutableDirectory();
// Whether this user may create files in `folder`.
bool IsWritableFolder(const std::string& folder);
// The per-user configuration folder: $XDG_CONFIG_HOME/TQ-7440 (default ~/.config/TQ-7440).
std::string UserConfigFolder();
// The per-user data folder: $XDG_DATA_HOME/TQ-7440 (default ~/.local/share/TQ-7440).
std::string UserDataFolder();
