// Verified writes, backups, read-first and fleets: the core calls and tq7440-cli against
// tq7440-radio-sim over real ptys.
#include "files/backups.h"
#include "files/data_file.h"
#include "link/comm_posix.h"
#include "link/verified_write.h"
#include "memory/default_image.h"
#include "memory/memory_map.h"
#include "sim_process.h"
#include "support/image_fixture.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <thread>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Sends `sig` to `pid` and returns its exit status, or -1 when the signal ended it.
int StopWith(pid_t pid, int sig) {
    kill(pid, sig);
    int ws = 0;
    if (waitpid(pid, &ws, 0) != pid || !WIFEXITED(ws))
        return -1;
    return WEXITSTATUS(ws);
}

struct SafeWrite : ::testing::Test {
    TempDir dir;
    std::string backups = dir.file("backups");
    void SetUp() override {
        setenv("TQ7440_CONFIG_DIR", dir.path().c_str(), 1);
        setenv("TQ7440_DATA_DIR", dir.path().c_str(), 1);
        ASSERT_EQ(WriteDataFile(dir.file("default.dat"), DefaultImage()), 1);
    }
    void TearDown() override {
        unsetenv("TQ7440_CONFIG_DIR");
        unsetenv("TQ7440_DATA_DIR");
    }
    // The write backups, once `count` of them are there: the start commands have been accepted.
    std::vector<BackupEntry> WriteBackups(std::size_t count) const {
        std::vector<BackupEntry> found;
        for (int wait = 0; wait < 400 && found.size() < count; ++wait) {
            usleep(50000);
            found.clear();
            for (BackupEntry& e : ListBackups(backups))
                if (e.kind == "write")
                    found.push_back(std::move(e));
        }
        return found;
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const BackupEntry& e : ListBackups(backups))
            kinds.push_back(e.kind);
        return kinds;
    }
    // The default image with CH3 in use at full power.
    std::string ChangedFile() {
        auto image = std::make_unique<RadioImage>(DefaultImage());
        tqtest::PutRecord(*image, kFirstMemoryChannel + 3);
        (*image)[tqtest::RecordAddress(kFirstMemoryChannel + 3) + 16] = 1;
        tqtest::SetFlag(*image, mm::kInUseMap, kFirstMemoryChannel + 3, true);
        WriteDataFile(dir.file("changed.dat"), *image);
        return dir.file("changed.dat");
    }
};

} // namespace

TEST_F(SafeWrite, AWeakRowFailsTheWriteAndNamesTheField) {
    SimProcess sim({"--weak-row", "80"}); // the VFO record's first row; byte 5 is in its offset
    RunResult r = Cli({"write", "--device", sim.pty(), dir.file("default.dat")});
    EXPECT_EQ(r.status, 3);
    std::vector<std::string> lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 2u) << r.err;
    EXPECT_EQ(lines[0], "The radio stored 1 row differently from what was sent.");
    EXPECT_EQ(lines[1].rfind("VFO: offset ", 0), 0u) << lines[1];
    // The write backup holds what was sent, saved before the first row went out.
    std::vector<BackupEntry> saved = ListBackups(backups);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].kind, "write");
    EXPECT_EQ(*Load(saved[0].path), DefaultImage());

    SimProcess sound({});
    EXPECT_EQ(Cli({"write", "--device", sound.pty(), dir.file("default.dat")}).status, 0);
}

// Each written row is compared with the echo that names it: row 40's late echo (and the echo of
// its retry, 10 ms later) shifts nothing, so the weak last row is still caught.
TEST_F(SafeWrite, ALateEchoShiftsNoRowsVerification) {
    SimProcess late({"--latency", "10", "--late-reply", "40:600", "--weak-row", "1091"});
    RunResult r = Cli({"write", "--device", late.pty(), dir.file("default.dat")});
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(Lines(r.err).at(0), "The radio stored 1 row differently from what was sent.");

    SimProcess wrong({"--wrong-row", "40:41"});
    r = Cli({"write", "--device", wrong.pty(), dir.file("default.dat")});
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 3u) << r.err;
    EXPECT_EQ(lines[0], "Comm Timeout Error");
    EXPECT_EQ(lines[2].rfind("The radio now holds a partly written memory.", 0), 0u);
}

TEST_F(SafeWrite, ReadsAreBackedUpAndABackupThatFailsIsOnlyAWarning) {
    SimProcess sim({});
    ASSERT_EQ(Cli({"read", "--device", sim.pty(), "-o", dir.file("out.dat")}).status, 0);
    std::vector<BackupEntry> saved = ListBackups(backups);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].kind, "read");
    EXPECT_EQ(saved[0].port, std::filesystem::path(sim.pty()).filename().string());
    EXPECT_EQ(*Load(saved[0].path), *Load(dir.file("out.dat")));
    RunResult listed = Cli({"backups"});
    EXPECT_EQ(listed.out, saved[0].path + "\tread\t" + saved[0].port + '\t' + saved[0].time + '\n');

    tqtest::WriteFile(dir.file("blocked"), "a file where the data folder should be");
    setenv("TQ7440_DATA_DIR", dir.file("blocked").c_str(), 1);
    RunResult r = Cli({"read", "--device", sim.pty(), "-o", dir.file("out2.dat")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find("warning"), std::string::npos) << r.err;
    EXPECT_TRUE(Load(dir.file("out2.dat")));
    r = Cli({"write", "--device", sim.pty(), dir.file("default.dat")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
}

TEST_F(SafeWrite, ReadFirstWritesNothingWhenTheRadioHoldsTheMemory) {
    SimProcess sim({});
    ASSERT_EQ(Cli({"write", "--device", sim.pty(), dir.file("default.dat")}).status, 0);
    RunResult r = Cli({"write", "--device", sim.pty(), "--read-first", dir.file("default.dat")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The radio already holds this memory.\n");
    // A write backup is saved only once the start command is accepted: none came.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"before-write", "write"}));
}

TEST_F(SafeWrite, ReadFirstShowsWhatChangesThenWrites) {
    SimProcess sim({});
    const std::string file = ChangedFile();
    RunResult dry = Cli({"write", "--device", sim.pty(), "--dry-run", file});
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE(dry.out.find("CH3: power 0 -> 1\n"), std::string::npos) << dry.out;
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"before-write"}));
    ASSERT_EQ(Cli({"read", "--device", sim.pty(), "-o", dir.file("unchanged.dat")}).status, 0);
    EXPECT_EQ(*Load(dir.file("unchanged.dat")), DefaultImage());

    RunResult r = Cli({"write", "--device", sim.pty(), "--read-first", file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, dry.out);
    ASSERT_EQ(Cli({"diff", dir.file("unchanged.dat"), file}).out, dry.out);
    ASSERT_EQ(Cli({"read", "--device", sim.pty(), "-o", dir.file("after.dat")}).status, 0);
    EXPECT_EQ(Cli({"diff", file, dir.file("after.dat")}).status, 0);
}

// A read first runs the write's own checks first: a TQ-7440XE refuses channels outside its band
// before anything is read or saved.
TEST_F(SafeWrite, ReadFirstRefusesWhatTheWriteWouldRefuse) {
    SimProcess xe({"--edition", "8"});
    for (const char* flag : {"--dry-run", "--read-first"}) {
        RunResult r = Cli({"write", "--device", xe.pty(), flag, dir.file("default.dat")});
        EXPECT_EQ(r.status, 1) << flag;
        EXPECT_EQ(r.err, "Frequency is not appropriate\nTQ-7440XE : 144MHz - 146MHz\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_TRUE(Kinds().empty());
}

TEST_F(SafeWrite, AFailedReadFirstWritesNothing) {
    SimProcess sim({"--silent"});
    RunResult r = Cli({"write", "--device", sim.pty(), "--read-first", dir.file("default.dat")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Lines(r.err).at(0), "Comm Timeout Error");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Kinds().empty());
}

std::string PartlyWritten(const std::string& backup) {
    return "The radio now holds a partly written memory. Writing again, or writing the backup " + backup +
           ", restores it.";
}

// The hint names only a backup this write took: an older one of that port may be another radio's.
TEST_F(SafeWrite, AWriteThatStopsPartWayNamesTheBackupThatRestores) {
    // 1,075 row reads, then status, edition, start, 1,069 rows: the end command is request 2,148.
    SimProcess sim({"--bad-status-at", "2148"});
    ASSERT_EQ(Cli({"read", "--device", sim.pty(), "-o", dir.file("before.dat")}).status, 0);
    RunResult r = Cli({"write", "--device", sim.pty(), dir.file("default.dat")});
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 2u) << r.err;
    EXPECT_EQ(lines[0], "Data Error");
    EXPECT_EQ(lines[1], PartlyWritten(WriteBackups(1).at(0).path));

    // With a read first, the before-write backup holds what the radio held. Status and edition,
    // 1,075 row reads, status, edition, start, 1,069 rows: the end command is request 2,150.
    SimProcess second({"--bad-status-at", "2150"});
    r = Cli({"write", "--device", second.pty(), "--read-first", ChangedFile()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"write", "before-write", "write", "read"}));
    lines = Lines(r.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), PartlyWritten(ListBackups(backups).at(1).path)) << r.err;
}

// A stop signal part-way through a write says what the radio holds, as a failure does: the line
// and, for several radios, the table; then the program ends with 128 + the signal.
TEST_F(SafeWrite, AWriteStoppedPartWaySaysWhatTheRadioHolds) {
    SimProcess a({"--pace"}), b({"--pace"}); // about 8 s a write
    const std::string out = dir.file("out.txt"), err = dir.file("err.txt");
    pid_t cli = test_process::StartCli({"write", "--device", a.pty(), dir.file("default.dat")}, out, err);
    ASSERT_GT(cli, 0);
    std::vector<BackupEntry> written = WriteBackups(1);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(StopWith(cli, SIGINT), 128 + SIGINT);
    EXPECT_EQ(tqtest::ReadFile(err), PartlyWritten(written[0].path) + '\n');

    cli = test_process::StartCli({"write", "--device", a.pty(), "--device", b.pty(), dir.file("default.dat")},
                                 out, err);
    ASSERT_GT(cli, 0);
    written = WriteBackups(3);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(StopWith(cli, SIGTERM), 128 + SIGTERM);
    EXPECT_EQ(
        Lines(tqtest::ReadFile(out)),
        (std::vector<std::string>{"PORT\tDEVICE\tRESULT\tVERIFIED", a.pty() + '\t' + a.pty() + "\tStopped\t-",
                                  b.pty() + '\t' + b.pty() + "\tStopped\t-"}));
    const std::string stderrText = tqtest::ReadFile(err);
    for (const SimProcess* sim : {&a, &b}) {
        // The newest first: this run's write backup of the radio.
        const std::string port = std::filesystem::path(sim->pty()).filename().string();
        const auto mine = std::find_if(written.begin(), written.end(),
                                       [&](const BackupEntry& e) { return e.port == port; });
        ASSERT_NE(mine, written.end());
        EXPECT_NE(stderrText.find(sim->pty() + ": " + PartlyWritten(mine->path) + '\n'), std::string::npos)
            << stderrText;
    }
}

TEST_F(SafeWrite, AFleetIsWrittenAtOnce) {
    SimProcess a({}), b({}), c({});
    const std::string file = ChangedFile();
    RunResult r = Cli({"write", "--device", a.pty(), "--device", b.pty(), "--device", c.pty(), file});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_EQ(lines[0], "PORT\tDEVICE\tRESULT\tVERIFIED");
    EXPECT_EQ(lines[2], b.pty() + '\t' + b.pty() + "\tOK\tyes");
    EXPECT_EQ(ListBackups(backups).size(), 3u);
    for (SimProcess* sim : {&a, &b, &c}) {
        ASSERT_EQ(Cli({"read", "--device", sim->pty(), "-o", dir.file("back.dat")}).status, 0);
        EXPECT_EQ(Cli({"diff", file, dir.file("back.dat")}).status, 0);
    }
}

TEST_F(SafeWrite, AFleetWithASilentRadio) {
    SimProcess a({}), silent({"--silent"}), weak({"--weak-row", "80"});
    RunResult r = Cli({"write", "--device", a.pty(), "--device", silent.pty(), dir.file("default.dat")});
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[1], a.pty() + '\t' + a.pty() + "\tOK\tyes");
    EXPECT_EQ(lines[2], silent.pty() + '\t' + silent.pty() + "\tComm Timeout Error\t-");
    r = Cli({"write", "--device", a.pty(), "--device", weak.pty(), dir.file("default.dat")});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(Lines(r.out).at(2), weak.pty() + '\t' + weak.pty() + "\tOK\tno");
    EXPECT_NE(r.err.find(weak.pty() + ": VFO: offset "), std::string::npos) << r.err;
}

// An update that stops after its start command, by a failure or a stop signal, says what the radio
// holds.
TEST_F(SafeWrite, AFlashStoppedPartWaySaysWhatTheRadioHolds) {
    std::ofstream(dir.file("fw.hex")) << ":0400000001020304F2\r\n:00000001FF\r\n";
    const std::string partly =
        "The radio now holds a partly written firmware. Loading the firmware again restores it.\n";
    SimProcess refusing({"--bad-status-at", "5"}); // the fourth block
    RunResult run = Cli({"flash", "--device", refusing.pty(), dir.file("fw.hex")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Comm Data Error\n" + partly);

    SimProcess paced({"--pace"}); // about 40 s for 2,977 blocks
    const std::string err = dir.file("err.txt");
    pid_t cli = test_process::StartCli({"flash", "--device", paced.pty(), dir.file("fw.hex")},
                                       dir.file("out.txt"), err);
    ASSERT_GT(cli, 0);
    usleep(1000000); // well into the blocks
    EXPECT_EQ(StopWith(cli, SIGTERM), 128 + SIGTERM);
    EXPECT_EQ(tqtest::ReadFile(err), partly);
}

TEST(VerifiedWriteCore, TwoTransfersAtOnce) {
    TempDir dir;
    SimProcess weak({"--weak-row", "8,33"}), sound({});
    struct Side {
        CComm port;
        CRelay relay{port};
        std::unique_ptr<RadioImage> image = std::make_unique<RadioImage>(DefaultImage());
        CEeprom eeprom{*image};
        WriteReport report;
        int saved = 0;
    };
    auto one = std::make_unique<Side>(), two = std::make_unique<Side>();
    auto run = [](Side& s, const std::string& device) {
        s.report = VerifiedWrite(s.relay, device, s.eeprom, nullptr, [&s](const RadioImage&) { ++s.saved; });
    };
    std::thread t1(run, std::ref(*one), weak.pty());
    std::thread t2(run, std::ref(*two), sound.pty());
    t1.join();
    t2.join();
    EXPECT_EQ(one->report.result, kResultOk);
    EXPECT_TRUE(one->report.started);
    EXPECT_EQ(one->report.differingRows, 2);
    EXPECT_FALSE(one->report.verified());
    ASSERT_EQ(one->report.differences.size(), 2u);
    EXPECT_EQ(one->report.differences[0].Text(), "settings: dcsScanSpeed 0 -> 1");
    EXPECT_EQ(one->report.differences[1].Text(), "row 8 byte 5: 00 -> 01");
    EXPECT_TRUE(two->report.verified());
    EXPECT_EQ(one->saved + two->saved, 2);
}

TEST(VerifiedWriteCore, ReadFirstLeavesTheImageToWriteAlone) {
    SimProcess sim({});
    CComm port;
    CRelay relay{port};
    auto toWrite = std::make_unique<RadioImage>(DefaultImage());
    (*toWrite)[0] = 0x42;         // row 0 is never read
    (*toWrite)[32 * 16 + 2] ^= 1; // beep: read and written
    const RadioImage copy = *toWrite;
    ReadFirstResult first = ReadRadioFirst(relay, sim.pty(), *toWrite, nullptr);
    ASSERT_EQ(first.result, kResultOk);
    EXPECT_EQ(*toWrite, copy);
    EXPECT_EQ((*first.radio)[0], 0x42);
    EXPECT_EQ((*first.radio)[32 * 16 + 2], DefaultImage()[32 * 16 + 2]);
    EXPECT_FALSE(WrittenRowsEqual(*first.radio, *toWrite));
    RadioImage after = ImageAfterWrite(*first.radio, *toWrite);
    EXPECT_TRUE(WrittenRowsEqual(after, *toWrite));
    EXPECT_EQ(CompareImages(*first.radio, after).size(), 1u);
}
