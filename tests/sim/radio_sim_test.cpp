// tq7440-radio-sim as a process: how it ends, and what it leaves behind.
#include "files/data_file.h"
#include "link/comm_posix.h"
#include "link/ports.h"
#include "link/relay.h"
#include "link/sim_process.h"
#include "memory/default_image.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

struct RadioSimTest : ::testing::Test {
    TempDir dir;
    void SetUp() override { setenv("TQ7440_CONFIG_DIR", dir.path().c_str(), 1); }
    void TearDown() override { unsetenv("TQ7440_CONFIG_DIR"); }
};

} // namespace

// SIGHUP (the terminal closed) ends the simulator as SIGTERM and Ctrl-C do: it saves its memory
// and takes its COM registration away.
TEST_F(RadioSimTest, StopSignalsSaveAndUnregister) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        fs::remove(dir.file("radio.dat"));
        SimProcess sim({"--com", "4", "--save", dir.file("radio.dat")});
        ASSERT_TRUE(fs::is_symlink(dir.file("ports/com4")));
        ASSERT_TRUE(fs::exists(dir.file("ports/com4.pid")));
        EXPECT_EQ(sim.Signal(sig), 0);
        auto saved = std::make_unique<RadioImage>();
        int readOnly = 0;
        EXPECT_EQ(LoadDataFile(dir.file("radio.dat"), *saved, readOnly), 1);
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(dir.file("ports/com4"))));
        EXPECT_FALSE(fs::exists(dir.file("ports/com4.pid")));
    }
}

// A stop signal while a reply waits out --latency ends the simulator then, not when the wait is
// over (20 s here).
TEST_F(RadioSimTest, StopSignalCutsTheLatencyWaitShort) {
    SimProcess sim({"--latency", "20000", "--save", dir.file("radio.dat")});
    CComm port;
    ASSERT_TRUE(port.Open(sim.pty()));
    port.Write(CRelay::RowReadFrame(1));
    port.PurgeOutput();
    usleep(200000); // the request has arrived and the wait has begun
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sim.Stop(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(fs::exists(dir.file("radio.dat")));
}

// --firmware-out is written crash-safe: a write that fails part-way leaves the old file whole.
TEST_F(RadioSimTest, FirmwareOutFailurePartWayKeepsTheOldFile) {
    const std::string out = dir.file("fw.bin");
    tqtest::WriteFile(out, "old firmware");
    // A file size limit, inherited by the simulator, fails its write after 4 KiB as a full disk
    // would; a block or two are enough to go past it.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    auto sim = std::make_unique<SimProcess>(std::vector<std::string>{"--firmware-out", out});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    CComm port;
    CRelay relay(port);
    auto firmware = std::make_unique<FirmwareImage>();
    firmware->fill(0x12);
    ASSERT_TRUE(relay.OpenPort(sim->pty()));
    ASSERT_EQ(relay.SendUpdateCommand(false), kResultOk);
    for (int block = 0; block < 100; ++block)
        ASSERT_EQ(relay.SendFirmwareBlock(*firmware, block), kResultOk);
    relay.ClosePort();
    EXPECT_EQ(sim->Stop(), 1);
    EXPECT_EQ(tqtest::ReadFile(out), "old firmware");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"fw.bin"}));
}
