// The per-user folders on POSIX: XDG's variables, else the folders under HOME.
#include "files/config_location.h"
#include "support/files.h"

#include <gtest/gtest.h>

TEST(ConfigLocationPosix, XdgFoldersElseHome) {
    tqtest::SetEnv("HOME", "/home/u");
    tqtest::SetEnv("XDG_DATA_HOME", "/xdg-data");
    tqtest::SetEnv("XDG_CONFIG_HOME", "/xdg-config");
    EXPECT_EQ(UserDataFolder(), "/xdg-data/TQ-7440");
    EXPECT_EQ(UserConfigFolder(), "/xdg-config/TQ-7440");
    // An empty variable has to count as unset, so both lookups now fall back to HOME, each with
    // its own subfolder.
    tqtest::SetEnv("XDG_DATA_HOME", "");
    tqtest::SetEnv("XDG_CONFIG_HOME", "");
    EXPECT_EQ(UserDataFolder(), "/home/u/.local/share/TQ-7440");
    EXPECT_EQ(UserConfigFolder(), "/home/u/.config/TQ-7440");
}

// These folders are expected exactly as set, with no TQ-7440 appended, unlike the ones built from
// XDG's variables.
TEST(ConfigLocationPosix, TheEnvironmentChoosesTheFolders) {
    tqtest::SetEnv("TQ7440_DATA_DIR", "/data");
    tqtest::SetEnv("TQ7440_CONFIG_DIR", "/config");
    EXPECT_EQ(DataDirectory(), "/data");
    EXPECT_EQ(ConfigDirectory(), "/config");
}
