/*
 * Checks INI parsing and editing on text in memory, then loading and saving the application's
 * settings on real files. The in-memory tests parse text into an IniFile and look at single values
 * or at the whole rewritten text. The file tests take a path from TempPath, put a starting file
 * there or let the save create it, then look at raw bytes, values read back or file attributes.
 * TempPath empties the test's folder on each call, so it has to run before anything is written
 * there.
 */
#include "files/app_ini.h"
#include "files/ini_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Call it only inside a running test: current_test_info() is null elsewhere. The folder itself is
// removed but not created again.
std::string TempPath(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("tq7440_ini_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    return (dir / name).string();
}

// Binary mode keeps line endings as stored; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the code under test opens it.
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TEST(ComPortTest, ConvertsLikeAtoiAndOutOfRangeMeansCom1) {
    struct Case {
        const char* text;
        std::uint16_t port;
    };
    // The range check has to come before narrowing to 16 bits: 65601 would otherwise wrap to 65
    // and -1 to 65535. Text without leading digits gives 0, not the out-of-range answer 1.
    for (const Case& c :
         {Case{"1", 1}, Case{"70000", 1}, Case{"65601", 1}, Case{"65535", 65535}, Case{"65536", 1},
          Case{"  12x", 12}, Case{"+7", 7}, Case{"-1", 1}, Case{"-0", 0}, Case{"COM3", 0}, Case{"", 0},
          // Only the first 15 characters are read: still far above 65535.
          Case{"9999999999999999", 1}})
        EXPECT_EQ(ParseComPort(c.text), c.port) << "\"" << c.text << "\"";
}

TEST(IniFileTest, LooksUpSectionsAndKeysWithoutCaseAndTrimsValues) {
    IniFile ini;
    ini.Parse("; comment\r\n[initialize]\r\ncom_port = 7 \r\n[File]\nTQ-7440=/home/a/b.dat\n");
    EXPECT_EQ(ini.Get("Initialize", "COM_PORT", "1"), "7");
    EXPECT_EQ(ini.Get("FILE", "tq-7440", ""), "/home/a/b.dat");
    // The default comes back both for a key missing from a known section and, below, for a missing
    // section.
    EXPECT_EQ(ini.Get("FILE", "FW", "C:\\"), "C:\\");
    EXPECT_EQ(ini.Get("Other", "COM_PORT", "x"), "x");
}

TEST(IniFileTest, SetReplacesInPlaceAndAddsMissingKeysToTheirSection) {
    IniFile ini;
    ini.Parse("; kept\n[Initialize]\nCOM_PORT=3\n\n[Other]\nX=1\n");
    ini.Set("INITIALIZE", "COM_PORT", "9");
    ini.Set("Initialize", "NEW", "a");
    ini.Set("FILE", "FW", "/fw.hex");
    // NEW lands after the last key of its section, ahead of the blank line; the missing FILE
    // section goes to the end. The header keeps the file's spelling, not the caller's.
    EXPECT_EQ(ini.Text(), "; kept\n[Initialize]\nCOM_PORT=9\nNEW=a\n\n[Other]\nX=1\n[FILE]\nFW=/fw.hex\n");
}

TEST(AppIniTest, MissingFileGivesDefaultsAndFirstWriteCreatesTheFolderAndFile) {
    const std::string path = TempPath("sub/TQ-7440.ini");
    AppIniValues values = ReadAppIni(path);
    EXPECT_EQ(values.comPort, 1);
    EXPECT_EQ(values.lastFilePath, "C:\\");
    EXPECT_EQ(values.firmwarePath, "C:\\");

    // An emptied path must be saved as an empty value, not replaced by the default again.
    values.lastFilePath.clear();
    ASSERT_TRUE(WriteAppIni(path, values));
    EXPECT_EQ(ReadAll(path), "[Initialize]\nCOM_PORT=1\n[FILE]\nTQ-7440=\nFW=C:\\\n");
}

TEST(AppIniTest, RoundTripKeepsLongPathsWholeAndOtherKeys) {
    const std::string path = TempPath("TQ-7440.ini");
    WriteAll(path, "[Initialize]\nCOM_PORT=70000\nEXTRA=keep\n");
    AppIniValues values = ReadAppIni(path);
    EXPECT_EQ(values.comPort, 1);
    // 1 + 300 + 11 = 312 characters, so a fixed 260-byte path buffer would cut it.
    values.lastFilePath = "/" + std::string(300, 'd') + "/a file.dat";
    ASSERT_TRUE(WriteAppIni(path, values));
    EXPECT_EQ(ReadAppIni(path).lastFilePath, values.lastFilePath);
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("COM_PORT=1\n"), std::string::npos);
    EXPECT_NE(text.find("EXTRA=keep\n"), std::string::npos);
}

TEST(AppIniTest, LanguageIsWrittenOnlyOnceChosenAndKeptByLaterWrites) {
    const std::string path = TempPath("TQ-7440.ini");
    ASSERT_TRUE(WriteAppIni(path, AppIniValues{}));
    EXPECT_EQ(ReadAll(path).find("LANGUAGE"), std::string::npos);
    EXPECT_EQ(ReadAppIniLanguage(path), "");

    ASSERT_TRUE(WriteAppIniLanguage(path, "pt_BR"));
    EXPECT_EQ(ReadAppIniLanguage(path), "pt_BR");
    // The main window writes its own keys when it closes; the choice stays.
    AppIniValues values = ReadAppIni(path);
    values.comPort = 3;
    ASSERT_TRUE(WriteAppIni(path, values));
    // LANGUAGE survives because saving edits the text already in the file instead of writing it
    // anew.
    EXPECT_EQ(ReadAll(path), "[Initialize]\nCOM_PORT=3\nLANGUAGE=pt_BR\n[FILE]\nTQ-7440=C:\\\nFW=C:\\\n");
}

TEST(AppIniTest, UnwritableTargetIsReportedAndLeavesNoTemporaryFile) {
    const std::string dir = TempPath("ini-is-a-folder");
    std::filesystem::create_directories(dir);
    // A folder in the way of the file: renaming over it fails even for root.
    EXPECT_FALSE(WriteAppIni(dir, AppIniValues{}));
    EXPECT_FALSE(std::filesystem::exists(dir + ".tmp"));
}

TEST(AppIniTest, SaveFollowsASymbolicLinkToTheFileItNames) {
    namespace fs = std::filesystem;
    const std::string real = TempPath("shared/TQ-7440.ini");
    WriteAll(real, "[Initialize]\nCOM_PORT=3\n");
    // Built from the first path, since a second TempPath call would delete the file just written.
    const std::string link = (fs::path(real).parent_path().parent_path() / "TQ-7440.ini").string();
    std::error_code ec;
    fs::create_symlink(real, link, ec);
    if (ec)
        GTEST_SKIP() << "this system makes no symbolic links here: " << ec.message();
    AppIniValues values = ReadAppIni(link);
    values.comPort = 5;
    ASSERT_TRUE(WriteAppIni(link, values));
    // Renaming a new file over the link would turn it into a regular file and leave the real one
    // at port 3.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(ReadAll(real).find("COM_PORT=5\n"), std::string::npos);
}

TEST(AppIniTest, SaveKeepsTheFilesMode) {
    namespace fs = std::filesystem;
    const std::string path = TempPath("TQ-7440.ini");
    WriteAll(path, "[Initialize]\nCOM_PORT=3\n");
    const auto privateMode = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(path, privateMode);
    if (fs::status(path).permissions() != privateMode)
        GTEST_SKIP() << "this system keeps no such mode (Windows has a read-only flag only)";
    // A replacement file made with default permissions, such as 0644 under umask 022, would lose
    // the 0600 set above.
    ASSERT_TRUE(WriteAppIni(path, ReadAppIni(path)));
    EXPECT_EQ(fs::status(path).permissions(), privateMode);
}

TEST(AppIniTest, HiddenColumnsAreWrittenOnceChosenAndReadBackAsAList) {
    const std::string path = TempPath("TQ-7440.ini");
    ASSERT_TRUE(WriteAppIni(path, AppIniValues{}));
    EXPECT_EQ(ReadAll(path).find("HIDDEN_COLUMNS"), std::string::npos);

    AppIniValues values;
    values.hiddenColumns = {"Offset", "Tx MHz"};
    ASSERT_TRUE(WriteAppIni(path, values));
    EXPECT_NE(ReadAll(path).find("[Initialize]\nCOM_PORT=1\nHIDDEN_COLUMNS=Offset,Tx MHz\n"),
              std::string::npos);
    EXPECT_EQ(ReadAppIni(path).hiddenColumns, values.hiddenColumns);

    // Every column shown again: the key stays, empty, and reads as none hidden.
    values.hiddenColumns.clear();
    // The list is empty as in the first save, but now the file has the key, so it is written
    // without a value.
    ASSERT_TRUE(WriteAppIni(path, values));
    EXPECT_NE(ReadAll(path).find("HIDDEN_COLUMNS=\n"), std::string::npos);
    EXPECT_TRUE(ReadAppIni(path).hiddenColumns.empty());

    // A hand-edited list: blanks around the names and empty items are passed over.
    WriteAll(path, "[Initialize]\nHIDDEN_COLUMNS= Skip ,, Step\n");
    EXPECT_EQ(ReadAppIni(path).hiddenColumns, (std::vector<std::string>{"Skip", "Step"}));
}
