#include "files/recovery_copy.h"

#include "files/data_file.h"
#include "support/files.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace tqtest;

RadioImage Filled(std::uint8_t value) {
    RadioImage image;
    image.fill(value);
    return image;
}

void WriteCopy(const TempDir& dir, const std::string& id, std::uint8_t value, std::int64_t at,
               const std::string& file = "/plans/a.dat") {
    WriteFile(RecoveryCopyPath(dir.path(), id), FormatRecoveryCopy(Filled(value), {file, at}));
}

} // namespace

TEST(RecoveryCopy, IsADataFileThatNamesItsFileAndTime) {
    TempDir dir;
    RadioImage image = Filled(0x5A);
    image[100] = 0x01;
    const std::string path = dir / "copy.dat";
    WriteFile(path, FormatRecoveryCopy(image, {"/home/u/plans/a b.dat", 1765800000}));

    RadioImage loaded{};
    int readOnly = 0;
    ASSERT_EQ(LoadDataFile(path, loaded, readOnly), 1); // the normal reader takes it
    EXPECT_EQ(loaded, image);
    RadioImage parsed{};
    RecoveryInfo info;
    ASSERT_TRUE(ParseRecoveryCopy(ReadFile(path), parsed, info));
    EXPECT_EQ(parsed, image);
    EXPECT_EQ(info.filePath, "/home/u/plans/a b.dat");
    EXPECT_EQ(info.writtenAt, 1765800000);
}

TEST(RecoveryCopy, OnlyCopiesWhoseOwnerHasGoneAreFoundNewestFirst) {
    TempDir dir;
    WriteCopy(dir, "old", 0x11, 1000);
    WriteCopy(dir, "new", 0x22, 2000, "");
    WriteCopy(dir, "live", 0x33, 3000);
    WriteFile(RecoveryCopyPath(dir.path(), "broken"), "not a data file\n");
    // A running application holds its lock; another open of the file cannot take it.
    std::optional<RecoveryLock> live = RecoveryLock::TryTake(RecoveryLockPath(dir.path(), "live"));
    ASSERT_TRUE(live);

    std::vector<LeftCopy> left = FindLeftCopies(dir.path());
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].path, RecoveryCopyPath(dir.path(), "new"));
    EXPECT_EQ(left[0].image, Filled(0x22));
    EXPECT_EQ(left[0].info.filePath, "");
    EXPECT_EQ(left[1].info.filePath, "/plans/a.dat");
    // One that cannot be read comes last, for the user to remove.
    EXPECT_EQ(left[2].path, RecoveryCopyPath(dir.path(), "broken"));
    EXPECT_FALSE(left[2].readable);
    EXPECT_TRUE(left[0].readable && left[1].readable);
    // While one start-up deals with them, another does not see them.
    EXPECT_TRUE(FindLeftCopies(dir.path()).empty());

    DiscardLeftCopy(left[0]);
    EXPECT_FALSE(FileExists(RecoveryCopyPath(dir.path(), "new")));
    EXPECT_FALSE(FileExists(RecoveryLockPath(dir.path(), "new")));
    EXPECT_TRUE(FileExists(RecoveryCopyPath(dir.path(), "broken")));
    left.clear(); // lets go of "old" and "broken"
    ASSERT_EQ(FindLeftCopies(dir.path()).size(), 2u);
    EXPECT_TRUE(FindLeftCopies(dir.path() + "/missing").empty());
}

// Only what a copy can hold is read: a larger file, a link or a folder of a copy's name is no copy.
TEST(RecoveryCopy, WhatIsNoCopyIsNotReadAsOne) {
    TempDir dir;
    WriteFile(RecoveryCopyPath(dir.path(), "big"),
              FormatRecoveryCopy(Filled(0x44), {std::string(MaxRecoveryCopySize(), 'p'), 1000}));
    WriteCopy(dir, "real", 0x55, 2000);
    // Where the system makes symbolic links (not under Wine), a link to a copy is no copy either.
    std::error_code noLinks;
    std::filesystem::create_symlink(RecoveryCopyPath(dir.path(), "real"),
                                    RecoveryCopyPath(dir.path(), "link"), noLinks);
    std::filesystem::create_directory(RecoveryCopyPath(dir.path(), "folder"));

    std::vector<LeftCopy> left = FindLeftCopies(dir.path());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].path, RecoveryCopyPath(dir.path(), "real"));
    EXPECT_EQ(left[1].path, RecoveryCopyPath(dir.path(), "big"));
    EXPECT_FALSE(left[1].readable);
    EXPECT_EQ(left[1].info.filePath, "");
}

// A link where the lock belongs is neither followed nor locked.
TEST(RecoveryCopy, TheLockFollowsNoLink) {
    TempDir dir;
    const std::string elsewhere = dir / "elsewhere";
    std::error_code ec;
    std::filesystem::create_symlink(elsewhere, RecoveryLockPath(dir.path(), "x"), ec);
    if (ec)
        GTEST_SKIP() << "this system makes no symbolic links here: " << ec.message();
    int error = 0;
    EXPECT_FALSE(RecoveryLock::TryTake(RecoveryLockPath(dir.path(), "x"), &error));
    EXPECT_EQ(error, ELOOP);
    EXPECT_FALSE(FileExists(elsewhere));
}

TEST(RecoveryCopy, RestoringMakesItsFileCurrentAgain) {
    TempDir dir;
    const std::string file = dir / "plan.dat";
    ASSERT_EQ(WriteDataFile(file, Filled(0x44)), 1);
    LeftCopy copy;
    copy.image = Filled(0x55);
    copy.info.filePath = file;

    ImageBuffers buffers;
    DocumentFiles files;
    files.readOnly = 1;
    RestoreLeftCopy(copy, buffers, files);
    EXPECT_EQ(buffers.image, Filled(0x55));
    EXPECT_EQ(buffers.saved, Filled(0x44));
    EXPECT_EQ(files.fileName, "plan.dat");
    EXPECT_EQ(files.filePath, file);
    EXPECT_EQ(files.readOnly, 0);

    // Untitled, or a file that has gone: the saved image stays as it was.
    for (const std::string& gone : {std::string(), dir / "gone.dat"}) {
        ImageBuffers other;
        DocumentFiles names;
        names.SetCurrent(file);
        copy.info.filePath = gone;
        RestoreLeftCopy(copy, other, names);
        EXPECT_EQ(other.saved, Filled(0xFF));
        EXPECT_EQ(other.image, Filled(0x55));
        EXPECT_EQ(names.filePath, gone);
        EXPECT_EQ(names.fileName, gone.empty() ? "" : "gone.dat");
    }
}
