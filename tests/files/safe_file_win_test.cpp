// Saving on Windows: a read-only file and a file another program holds open are refused with
// their reason, and stay as they were.
#include "files/file_error_text.h"
#include "files/safe_file.h"
#include "files/utf16_win.h"
#include "support/files.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <windows.h>

TEST(SafeFileWin, AReadOnlyFileIsRefusedAndKept) {
    tqtest::TempDir dir;
    const std::string path = dir.file("memory.dat");
    tqtest::WriteFile(path, "old\n");
    ASSERT_TRUE(SetFileAttributesW(Utf16(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(IsFileReadOnly(path));
    EXPECT_EQ(SaveFileContents(path, "new\n"), EACCES);
    SetFileAttributesW(Utf16(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(tqtest::ReadFile(path), "old\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"memory.dat"});
}

TEST(SafeFileWin, AFileInUseIsRefusedWithThatReasonAndKept) {
    tqtest::TempDir dir;
    const std::string path = dir.file("memory.dat");
    tqtest::WriteFile(path, "old\n");
    // As an editor holds a file: shared for reading and writing, not for deleting or renaming.
    HANDLE held = CreateFileW(Utf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const int err = SaveFileContents(path, "new\n");
    CloseHandle(held);
    EXPECT_EQ(err, EBUSY);
    EXPECT_NE(FileErrorText(err).find("in use"), std::string::npos) << FileErrorText(err);
    EXPECT_EQ(tqtest::ReadFile(path), "old\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"memory.dat"});
}

TEST(SafeFileWin, ANewFileIsCreatedAndAnOldOneReplacedWithoutCrLf) {
    tqtest::TempDir dir;
    const std::string path = dir.file("memory.dat");
    ASSERT_EQ(SaveFileContents(path, "a\nb\n"), 0);
    ASSERT_EQ(SaveFileContents(path, "c\nd\n"), 0);
    EXPECT_EQ(tqtest::ReadFile(path), "c\nd\n");
}
