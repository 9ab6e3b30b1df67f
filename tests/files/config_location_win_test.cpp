// Where the INI file and the per-user data live on Windows: beside the executable when its folder
// can be written (a portable copy), else %APPDATA%\TQ-7440; the data under %LOCALAPPDATA%\TQ-7440.
// The expected folders come from the environment, apart from the known-folder calls under test.
#include "files/app_ini.h"
#include "files/config_location.h"
#include "files/utf16_win.h"
#include "memory/ascii_text.h"
#include "support/files.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class ConfigLocationWin : public ::testing::Test {
  protected:
    void SetUp() override {
        tqtest::SetEnv("TQ7440_CONFIG_DIR", "");
        tqtest::SetEnv("TQ7440_DATA_DIR", "");
    }
};

} // namespace

TEST_F(ConfigLocationWin, UserFoldersAreUnderAppData) {
    ASSERT_FALSE(Env("APPDATA").empty());
    ASSERT_FALSE(Env("LOCALAPPDATA").empty());
    // Windows paths compare without regard to case.
    EXPECT_EQ(Lower(UserConfigFolder()), Lower(Env("APPDATA") + "\\TQ-7440"));
    EXPECT_EQ(Lower(UserDataFolder()), Lower(Env("LOCALAPPDATA") + "\\TQ-7440"));
    EXPECT_EQ(DataDirectory(), UserDataFolder());
    EXPECT_NE(Lower(UserConfigFolder()), Lower(UserDataFolder()));
}

TEST_F(ConfigLocationWin, TheIniFileIsBesideAWritableExecutable) {
    // The test program's own folder: the build tree, which can be written.
    const std::string exe = ExecutableDirectory();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(exe) / "files_config_location_win_test.exe"))
        << exe;
    EXPECT_NE(exe.back(), '\\');
    ASSERT_TRUE(IsWritableFolder(exe));
    EXPECT_EQ(ConfigDirectory(), exe);
    // The probe leaves nothing behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(exe) / ".tq7440-write-probe"));
}

TEST_F(ConfigLocationWin, OnlyAFolderThatCanBeWrittenCounts) {
    tqtest::TempDir dir;
    const std::string named = dir.path() + "\\Funkgeräte ÄÖÜ";
    ASSERT_TRUE(CreateDirectoryW(Utf16(named).c_str(), nullptr));
    EXPECT_TRUE(IsWritableFolder(named));
    EXPECT_FALSE(IsWritableFolder(dir.path() + "\\missing"));
    tqtest::WriteFile(dir.path() + "\\file", "x");
    EXPECT_FALSE(IsWritableFolder(dir.path() + "\\file"));
}

TEST_F(ConfigLocationWin, TheEnvironmentChoosesTheFolders) {
    tqtest::SetEnv("TQ7440_CONFIG_DIR", "D:\\config");
    tqtest::SetEnv("TQ7440_DATA_DIR", "D:\\data");
    EXPECT_EQ(ConfigDirectory(), "D:\\config");
    EXPECT_EQ(DataDirectory(), "D:\\data");
}

// Only tools/windows/check-windows-appdata.sh runs this one, as a user who may not write the program's
// folder (under Wine the tests' own user may write everywhere). It writes the settings through the
// application's own path to the INI, reads them back, and leaves the checks from outside (the file
// in that user's %APPDATA%, nothing beside the program) to the script.
TEST_F(ConfigLocationWin, DISABLED_TheIniFileGoesToAppDataWhenTheProgramsFolderIsReadOnly) {
    ASSERT_FALSE(IsWritableFolder(ExecutableDirectory())) << ExecutableDirectory();
    const std::string folder = ConfigDirectory();
    EXPECT_EQ(Lower(folder), Lower(Env("APPDATA") + "\\TQ-7440"));
    const std::string ini = folder + "/" + kIniFileName;
    AppIniValues values;
    values.comPort = 7;
    values.lastFilePath = "C:\\Funk\\Küstenfunk.dat";
    values.readBeforeWrite = true;
    values.hiddenColumns = {"Offset", "Skip"};
    values.recentFiles = {"C:\\Funk\\Küstenfunk.dat", "D:\\Relais.dat"};
    ASSERT_TRUE(WriteAppIni(ini, values)) << ini;
    ASSERT_TRUE(WriteAppIniLanguage(ini, "de")) << ini;
    const AppIniValues back = ReadAppIni(ini);
    EXPECT_EQ(back.comPort, 7);
    EXPECT_EQ(back.lastFilePath, values.lastFilePath);
    EXPECT_TRUE(back.readBeforeWrite);
    EXPECT_EQ(back.hiddenColumns, values.hiddenColumns);
    EXPECT_EQ(back.recentFiles, values.recentFiles);
    EXPECT_EQ(ReadAppIniLanguage(ini), "de");
}
