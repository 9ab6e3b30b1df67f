// Automatic backups: names, listing, pruning, and a folder that cannot be written.
#include "files/backups.h"
#include "files/config_location.h"
#include "memory/default_image.h"
#include "support/files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using tqtest::TempDir;

namespace {
std::chrono::system_clock::time_point LocalTime(int y, int mo, int d, int h, int mi, int s, int ms) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(ms);
}
} // namespace

TEST(Backups, NamesKindsAndPorts) {
    TempDir dir;
    const auto when = LocalTime(2026, 3, 4, 5, 6, 7, 89);
    BackupResult r = SaveBackup(DefaultImage(), BackupKind::BeforeWrite, "/dev/ttyUSB0", dir.path(), when);
    ASSERT_TRUE(r.saved) << r.error;
    EXPECT_EQ(fs::path(r.path).filename(), "20260304-050607-089-before-write-ttyUSB0.dat");
    SaveBackup(DefaultImage(), BackupKind::Read, "COM3", dir.path(), when + std::chrono::seconds(1));
    SaveBackup(DefaultImage(), BackupKind::Write, "COM3", dir.path(), when + std::chrono::seconds(2));
    std::vector<BackupEntry> all = ListBackups(dir.path());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].kind, "write");
    EXPECT_EQ(all[1].kind, "read");
    EXPECT_EQ(all[1].port, "COM3");
    EXPECT_EQ(all[1].time, "2026-03-04 05:06:08");
    EXPECT_EQ(all[2].kind, "before-write");
    EXPECT_EQ(all[2].port, "ttyUSB0");
    // The newest restorable one of that port: a write backup holds what was sent, not the radio.
    EXPECT_EQ(RestorableBackup("COM3", dir.path())->path, all[1].path);
    EXPECT_NE(PartlyWrittenDetail("COM3", dir.path()).find(all[1].path), std::string::npos);
    EXPECT_EQ(PartlyWrittenDetail("COM9", dir.path()),
              "The radio now holds a partly written memory. Writing again restores it.");
}

TEST(Backups, TheNewest200AreKept) {
    TempDir dir;
    const auto start = LocalTime(2026, 1, 1, 0, 0, 0, 0);
    for (int i = 0; i < 205; ++i)
        ASSERT_TRUE(
            SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.path(), start + std::chrono::seconds(i))
                .saved);
    std::vector<BackupEntry> all = ListBackups(dir.path());
    ASSERT_EQ(all.size(), kBackupsKept);
    EXPECT_EQ(all.front().time, "2026-01-01 00:03:24");
    EXPECT_EQ(all.back().time, "2026-01-01 00:00:05");
    // Two in the same millisecond both survive.
    SaveBackup(DefaultImage(), BackupKind::Write, "COM1", dir.path(), start + std::chrono::hours(1));
    SaveBackup(DefaultImage(), BackupKind::Write, "COM1", dir.path(), start + std::chrono::hours(1));
    EXPECT_EQ(ListBackups(dir.path())[1].kind, "write");
}

TEST(Backups, AFolderThatCannotBeWritten) {
    TempDir dir;
    // A file where the folder should be stops even root.
    tqtest::WriteFile(dir.file("backups"), "x");
    BackupResult r = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.file("backups"));
    EXPECT_FALSE(r.saved);
    EXPECT_NE(r.error.find("cannot be written"), std::string::npos) << r.error;
}

TEST(Backups, TheFolder) {
    tqtest::SetEnv("TQ7440_DATA_DIR", "/data");
    EXPECT_EQ(BackupFolder(), (fs::path("/data") / "backups").string());
    tqtest::SetEnv("TQ7440_DATA_DIR", "");
    EXPECT_EQ(BackupFolder(), (fs::path(UserDataFolder()) / "backups").string());
}

TEST(Backups, AFolderNamedOutsideAscii) {
    // As under a user folder such as C:\Users\José: the backup lands in that very folder.
    TempDir dir;
    const std::string folder = dir.file("Jos\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC");
    const BackupResult r = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", folder);
    ASSERT_TRUE(r.saved) << r.error;
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Jos\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"});
    const std::vector<BackupEntry> listed = ListBackups(folder);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].path, r.path);
}
