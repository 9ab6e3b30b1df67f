// The files the application opens by itself at start-up: the INI file and the remembered data
// file. Whatever stands under their names (a FIFO, a device, /dev/zero), the start goes on with
// the defaults, without waiting and without reading without end.
#include "files/app_ini.h"
#include "files/data_file.h"
#include "files/ini_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tqtest;

// Runs `step` in a child and says whether it finished within two seconds: a step that blocks on
// a FIFO is killed rather than hanging the test.
bool FinishesPromptly(const std::function<bool()>& step) {
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(2);
        _exit(step() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class StartupFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    }
    TempDir dir;
    const std::string fifo = dir / "fifo";
    const std::string zero = dir / "zero";
};

TEST_F(StartupFiles, AnIniFileThatIsNoFileGivesTheDefaults) {
    for (const std::string& path : {fifo, zero, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(FinishesPromptly([&] {
            const AppIniValues values = ReadAppIni(path);
            return values.comPort == 1 && values.lastFilePath == "C:\\" && ReadAppIniLanguage(path).empty();
        }));
        // Nor is it written: a FIFO that no one reads would hold up the exit.
        EXPECT_TRUE(FinishesPromptly([&] { return !WriteAppIni(path, AppIniValues{}); }));
    }
    struct stat st {};
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(StartupFiles, AnIniFileLargerThanTheBoundGivesTheDefaults) {
    const std::string ini = dir / "TQ-7440.ini";
    WriteFile(ini, "[Initialize]\nCOM_PORT=7\n" + std::string(kMaxIniFileBytes, ';'));
    EXPECT_EQ(ReadAppIni(ini).comPort, 1);
    WriteFile(ini, "[Initialize]\nCOM_PORT=7\n");
    EXPECT_EQ(ReadAppIni(ini).comPort, 7);
}

TEST_F(StartupFiles, TheRememberedFileIsReadOnlyWhenItIsARegularFile) {
    for (const std::string& path : {fifo, zero}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(FinishesPromptly([&] {
            RadioImage image{};
            int readOnly = 0;
            DataFileStatus status;
            return LoadDataFile(path, image, readOnly, &status, FileKinds::RegularOnly) == 0 &&
                   status.error == DataFileError::NotAFile && status.message() == "is not a file";
        }));
    }
    const std::string good = dir / "good.dat";
    ASSERT_EQ(WriteDataFile(good, RadioImage{}), 1);
    RadioImage image{};
    int readOnly = 0;
    EXPECT_EQ(LoadDataFile(good, image, readOnly, nullptr, FileKinds::RegularOnly), 1);
}

} // namespace
