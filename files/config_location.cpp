/*
 * Resolves the configuration and data folders afresh on each call; an override that is set but
 * empty counts as unset.
 */
#include "files/config_location.h"

#include <cstdlib>

std::string ConfigDirectory() {
    if (const char* dir = std::getenv("TQ7440_CONFIG_DIR"); dir && *dir)
        return dir;
    std::string exeDir = ExecutableDirectory();
    if (IsWritableFolder(exeDir))
        return exeDir;
    return UserConfigFolder();
}

std::string DataDirectory() {
    if (const char* dir = std::getenv("TQ7440_DATA_DIR"); dir && *dir)
        return dir;
    return UserDataFolder();
}
