#pragma once
// Where the INI file and the ports/ folder of COM links live.
#include <string>

// TQ7440_CONFIG_DIR when set; else the folder of the running executable when it is writable (a
// portable install); else $XDG_CONFIG_HOME/TQ-7440 (default ~/.config/TQ-7440). No trailing slash.
std::string ConfigDirectory();
// The folder of the running executable, without a trailing slash.
std::string ExecutableDirectory();
// Per-user data (the recovery copy): TQ7440_DATA_DIR when set; else $XDG_DATA_HOME/TQ-7440
// (default ~/.local/share/TQ-7440). No trailing slash.
std::string DataDirectory();
