// Automatic backups: names, listing, pruning by age, names that never collide, and folders that
// cannot be written.
#include "files/backups.h"
#include "files/config_location.h"
#include "files/data_file.h"
#include "memory/default_image.h"
#include "support/files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono;
using tqtest::TempDir;

namespace {

system_clock::time_point Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

// A fixed zone five hours behind UTC, so that UTC names and local times cannot be confused.
class InZone {
  public:
    InZone() {
        if (const char* tz = std::getenv("TZ"))
            old_ = tz;
        setenv("TZ", "EST5", 1);
        tzset();
    }
    ~InZone() {
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

RadioImage ImageWith(std::uint8_t byte) {
    RadioImage image = DefaultImage();
    image[0] = byte;
    return image;
}

std::uint8_t FirstByte(const std::string& path) {
    RadioImage image{};
    int readOnly = 0;
    return LoadDataFile(path, image, readOnly) ? image[0] : 0;
}

void SetModified(const std::string& path, fs::file_time_type::duration fromNow) {
    fs::last_write_time(path, fs::file_time_type::clock::now() + fromNow);
}

unsigned Mode(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

TEST(Backups, NamesKindsAndPorts) {
    InZone zone;
    TempDir dir;
    const auto when = Utc(2026, 3, 4, 5, 6, 7, 89);
    BackupResult r = SaveBackup(DefaultImage(), BackupKind::BeforeWrite, "/dev/ttyUSB0", dir.path(), when);
    ASSERT_TRUE(r.saved) << r.error;
    EXPECT_EQ(fs::path(r.path).filename(), "20260304-050607-089Z-before-write-ttyUSB0.dat");
    EXPECT_EQ(Mode(r.path), 0600u);
    ASSERT_TRUE(SaveBackup(DefaultImage(), BackupKind::Read, "COM3", dir.path(), when + seconds(1)).saved);
    ASSERT_TRUE(SaveBackup(DefaultImage(), BackupKind::Write, "COM3", dir.path(), when + seconds(2)).saved);
    // A backup of an earlier version, named in local time, is listed as it was.
    const std::string old = dir.file("20260101-120000-000-read-COM3.dat");
    tqtest::WriteFile(old, FormatDataFile(DefaultImage()));
    SetModified(old, -hours(24));
    std::vector<BackupEntry> all = ListBackups(dir.path());
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].kind, "write");
    EXPECT_EQ(all[1].kind, "read");
    EXPECT_EQ(all[1].port, "COM3");
    EXPECT_EQ(all[1].time, "2026-03-04 00:06:08"); // shown in the user's time zone
    EXPECT_EQ(all[2].kind, "before-write");
    EXPECT_EQ(all[2].port, "ttyUSB0");
    EXPECT_EQ(all[3].path, old);
    EXPECT_EQ(all[3].time, "2026-01-01 12:00:00");
}

// Age is the modification time, whatever the names say (local-time names of an earlier version,
// a clock that was wrong); the backup just written stays even when every other one looks newer.
TEST(Backups, PruningKeepsTheNewestByModificationTimeAndTheOneJustWritten) {
    TempDir dir;
    const auto start = Utc(2026, 1, 1, 0, 0, 0, 0);
    std::vector<std::string> paths;
    for (int i = 0; i < static_cast<int>(kBackupsKept) - 1; ++i) {
        BackupResult r = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.path(), start + seconds(i));
        ASSERT_TRUE(r.saved) << r.error;
        SetModified(r.path, -hours(3) + seconds(i));
        paths.push_back(r.path);
    }
    const std::string oldName = dir.file("20250101-000000-000-read-COM1.dat");
    tqtest::WriteFile(oldName, FormatDataFile(DefaultImage()));
    SetModified(oldName, -hours(5));
    // The newest name, modified before the others.
    SetModified(paths.back(), -hours(4));
    ASSERT_EQ(ListBackups(dir.path()).size(), kBackupsKept);

    BackupResult first = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.path(), start - hours(1));
    ASSERT_TRUE(first.saved) << first.error;
    EXPECT_FALSE(fs::exists(oldName));
    EXPECT_TRUE(fs::exists(paths.back()));
    BackupResult second = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.path(), start - hours(2));
    ASSERT_TRUE(second.saved);
    EXPECT_FALSE(fs::exists(paths.back()));
    EXPECT_TRUE(fs::exists(first.path));
    std::vector<BackupEntry> all = ListBackups(dir.path());
    ASSERT_EQ(all.size(), kBackupsKept);
    EXPECT_EQ(all.front().path, second.path);
    EXPECT_EQ(all[1].path, first.path);
    EXPECT_EQ(all.back().path, paths[0]);

    // Every other backup written while the clock was a day ahead.
    for (const BackupEntry& e : all)
        SetModified(e.path, hours(24));
    BackupResult third = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.path(), start);
    ASSERT_TRUE(third.saved);
    EXPECT_TRUE(fs::exists(third.path));
    EXPECT_EQ(ListBackups(dir.path()).size(), kBackupsKept);
}

// A clock set back leaves backups dated in the future; they must not outrank every fresh one.
TEST(Backups, BackupsFromAClockAheadNeverCrowdOutTheLastOfEachRadio) {
    TempDir dir;
    const auto start = Utc(2026, 3, 1, 0, 0, 0, 0);
    for (int i = 0; i < static_cast<int>(kBackupsKept); ++i) {
        BackupResult r =
            SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.path(), start + days(1) + seconds(i));
        ASSERT_TRUE(r.saved) << r.error;
        SetModified(r.path, hours(24) + seconds(i));
    }
    std::vector<BackupResult> fresh;
    for (BackupKind kind : {BackupKind::Read, BackupKind::Read, BackupKind::Read, BackupKind::Write}) {
        fresh.push_back(SaveBackup(DefaultImage(), kind, "COM1", dir.path(), start + seconds(fresh.size())));
        ASSERT_TRUE(fresh.back().saved) << fresh.back().error;
    }
    EXPECT_TRUE(fs::exists(fresh[2].path)) << "the last read of COM1 was pruned";
    EXPECT_TRUE(fs::exists(fresh[3].path));
    const std::vector<BackupEntry> all = ListBackups(dir.path());
    EXPECT_EQ(all.size(), kBackupsKept);
    ASSERT_GE(all.size(), 2u);
    // They count as written now: what comes later is newer.
    EXPECT_EQ(all[0].path, fresh[3].path);
    EXPECT_EQ(all[1].path, fresh[2].path);
}

// A backup is whole under its name or not there at all, even when the program dies mid-write.
TEST(Backups, AProgramKilledWhileWritingLeavesNoPartialBackup) {
    TempDir dir;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Beyond 4 KiB the kernel ends the program (SIGXFSZ), as a power cut would.
        const struct rlimit limit { 4096, 4096 };
        setrlimit(RLIMIT_FSIZE, &limit);
        SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.path());
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_TRUE(ListBackups(dir.path()).empty());
    for (const std::string& name : dir.entries())
        EXPECT_FALSE(name.ends_with(".dat")) << name;
}

// As ssh treats ~/.ssh: a folder another user owns, or that others may write, gets no backup.
TEST(Backups, AFolderOfAnotherUserOrWritableByOthersIsNotUsed) {
    TempDir dir;
    const std::string folder = dir.file("backups");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
    BackupResult r = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", folder);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.failure, BackupResult::Failure::Untrusted);
    EXPECT_EQ(r.error, folder + " is not used for backups: others may write to it");
    if (geteuid() == 0) {
        ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        r = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", folder);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.error, folder + " is not used for backups: it belongs to another user");
    }
    EXPECT_TRUE(fs::is_empty(folder));
    // Nor are backups planted there listed, to be opened or written to a radio.
    tqtest::WriteFile(folder + "/20260101-000000-000Z-read-COM1.dat", FormatDataFile(DefaultImage()));
    EXPECT_TRUE(ListBackups(folder).empty());
}

// What a killed backup left under its temporary name goes with the next backup, once it is old.
TEST(Backups, TemporariesACrashLeftAreRemovedOnceOld) {
    TempDir dir;
    for (const char* name : {".tq7440.old", ".tq7440.recent", "x.dat.partial"})
        tqtest::WriteFile(dir.file(name), "part");
    SetModified(dir.file(".tq7440.old"), -hours(2));
    SetModified(dir.file("x.dat.partial"), -hours(2));
    ASSERT_TRUE(SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.path()).saved);
    const std::vector<std::string> left = dir.entries();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], ".tq7440.recent");
}

// Two radios whose devices share a file name, backed up at the same moment, keep both backups;
// a name already taken, by a link or anything else, is never written through.
TEST(Backups, NamesNeverCollide) {
    TempDir dir;
    const auto when = Utc(2026, 5, 6, 7, 8, 9, 10);
    const std::string outside = dir.file("outside.dat");
    fs::create_directory(dir.file("backups"));
    fs::create_symlink(outside, dir.file("backups/20260506-070809-010Z-read-ttyUSB0.dat"));
    constexpr int kRadios = 6;
    std::vector<BackupResult> results(kRadios);
    std::vector<std::thread> threads;
    for (int i = 0; i < kRadios; ++i)
        threads.emplace_back([&, i] {
            results[i] =
                SaveBackup(ImageWith(static_cast<std::uint8_t>(i)), BackupKind::Read,
                           "/dev/serial/radio" + std::to_string(i) + "/ttyUSB0", dir.file("backups"), when);
        });
    for (std::thread& t : threads)
        t.join();
    std::set<std::string> names;
    for (int i = 0; i < kRadios; ++i) {
        ASSERT_TRUE(results[i].saved) << results[i].error;
        EXPECT_EQ(FirstByte(results[i].path), i);
        names.insert(fs::path(results[i].path).filename().string());
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kRadios));
    EXPECT_TRUE(names.count("20260506-070809-010Z-2-read-ttyUSB0.dat"));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(ListBackups(dir.file("backups")).size(), static_cast<std::size_t>(kRadios));
}

TEST(Backups, OnlyRegularFilesAreListed) {
    TempDir dir;
    tqtest::WriteFile(dir.file("target.dat"), FormatDataFile(DefaultImage()));
    fs::create_directory(dir.file("20260101-000000-000Z-read-COM1.dat"));
    ASSERT_EQ(::mkfifo(dir.file("20260101-000000-001Z-read-COM1.dat").c_str(), 0600), 0);
    fs::create_symlink(dir.file("target.dat"), dir.file("20260101-000000-002Z-read-COM1.dat"));
    EXPECT_TRUE(ListBackups(dir.path()).empty());
}

TEST(Backups, TheFoldersAreTheUsersAlone) {
    TempDir dir;
    BackupResult r = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.file("data/backups"));
    ASSERT_TRUE(r.saved) << r.error;
    EXPECT_EQ(Mode(dir.file("data")), 0700u);
    EXPECT_EQ(Mode(dir.file("data/backups")), 0700u);
}

TEST(Backups, AFolderThatCannotBeCreatedSaysWhy) {
    TempDir dir;
    // A file where the folder should be stops even root.
    tqtest::WriteFile(dir.file("backups"), "x");
    BackupResult r = SaveBackup(DefaultImage(), BackupKind::Read, "COM1", dir.file("backups"));
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.error, dir.file("backups") + " cannot be created: Not a directory");
    // The parts a window composes its own sentence from.
    EXPECT_EQ(r.failure, BackupResult::Failure::Folder);
    EXPECT_EQ(r.failedPath, dir.file("backups"));
    EXPECT_EQ(r.sysError, ENOTDIR);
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
