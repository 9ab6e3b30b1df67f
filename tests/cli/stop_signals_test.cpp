// A stop signal ends every verb of tq7440-cli promptly, also one that waits on a silent pipe.
#include "link/sim_process.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace tqtest;
using test_process::StartCli;

// Waits until the program has its stop handlers (SigCgt in /proc/PID/status holds SIGINT and
// SIGTERM), so that a signal never meets the default action of a program still starting.
bool WaitForHandlers(pid_t pid) {
    const unsigned long wanted = (1ul << (SIGINT - 1)) | (1ul << (SIGTERM - 1));
    for (int tries = 0; tries < 500; ++tries) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigCgt:", 0) == 0 && (std::stoul(line.substr(7), nullptr, 16) & wanted) == wanted)
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The exit status once the program has ended, or -1 when it is still running after `limit`
// (then it is killed).
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int ws = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &ws, WNOHANG) == pid)
            return WIFEXITED(ws) ? WEXITSTATUS(ws) : -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &ws, 0);
    return -1;
}

// Each verb is left waiting on a pipe that stays silent (its input) or full (its output); one
// signal ends it with 128 + the signal, and nothing is written.
TEST(StopSignals, OneSignalEndsAVerbThatWaitsOnAPipe) {
    TempDir dir;
    const std::string fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Held open both ways by the test, so that the pipe neither ends nor refuses.
    const int held = open(fifo.c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(RunProgram(TQ_BIN_DIR "/tq7440-cli", {"new", dir / "base.dat"}).status, 0);
    struct Case {
        std::vector<std::string> args;
        std::string stdoutPath;
    };
    const Case cases[] = {
        {{"load", fifo, dir / "out.dat"}, "/dev/null"},
        {{"import-csv", fifo, dir / "base.dat", dir / "out.dat"}, "/dev/null"},
        {{"diff", fifo, dir / "base.dat"}, "/dev/null"},
        // dump prints more than the pipe holds, and nobody reads it.
        {{"dump", dir / "base.dat"}, fifo},
    };
    for (const Case& c : cases) {
        for (int sig : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(c.args[0] + " " + std::to_string(sig));
            const pid_t cli = StartCli(c.args, c.stdoutPath);
            ASSERT_GT(cli, 0);
            ASSERT_TRUE(WaitForHandlers(cli));
            // Then time to reach the wait on the pipe.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            kill(cli, sig);
            EXPECT_EQ(WaitFor(cli, std::chrono::seconds(3)), 128 + sig);
            EXPECT_FALSE(FileExists(dir / "out.dat"));
            // Empty the pipe for the next case.
            char buf[65536];
            fcntl(held, F_SETFL, O_NONBLOCK);
            while (read(held, buf, sizeof buf) > 0) {
            }
        }
    }
    close(held);
}

} // namespace
