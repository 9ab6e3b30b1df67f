#pragma once
// Runs tq7440-radio-sim for a test: starts it with the given options, takes the pty path from
// its first line of output, and stops it (SIGTERM) when the object goes away.
#include "files/data_file.h"
#include "support/files.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using tqtest::RunProgram;
using tqtest::RunResult;
using tqtest::TempDir;

extern char** environ;

// tq7440-cli of this build with `args`.
inline RunResult Cli(std::vector<std::string> args) {
    return RunProgram(std::string(TQ_BIN_DIR) + "/tq7440-cli", args);
}

// The image of the data file at `path`, or null when it does not load.
inline std::unique_ptr<RadioImage> Load(const std::string& path) {
    auto image = std::make_unique<RadioImage>();
    int readOnly = 0;
    if (!LoadDataFile(path, *image, readOnly))
        return nullptr;
    return image;
}

namespace test_process {

inline std::vector<char*> Argv(const std::string& program, std::vector<std::string>& args) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// Starts tq7440-cli with the stop signals at their defaults (whatever the test runner ignores).
// stdout goes to `out` (inherited when empty; a pipe or device is opened as it is), stderr to
// `err`.
inline pid_t StartCli(std::vector<std::string> args, const std::string& out = "",
                      const std::string& err = "/dev/null") {
    const std::string program = std::string(TQ_BIN_DIR) + "/tq7440-cli";
    auto argv = Argv(program, args);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (!out.empty())
        posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &fa, &attr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&attr);
    return pid;
}

} // namespace test_process

class SimProcess {
  public:
    explicit SimProcess(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        std::string program = std::string(TQ_BIN_DIR) + "/tq7440-radio-sim";
        auto argv = test_process::Argv(program, args);
        if (posix_spawn(&pid_, program.c_str(), &fa, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        close(out[1]);
        out_ = out[0];
        // The first line is the pty's path; give a loaded machine a few seconds.
        std::string line;
        char c;
        pollfd p{out_, POLLIN, 0};
        while (pid_ > 0 && poll(&p, 1, 10000) > 0 && ::read(out_, &c, 1) == 1 && c != '\n')
            line += c;
        pty_ = line;
    }
    ~SimProcess() { Stop(); }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    const std::string& pty() const { return pty_; }
    bool running() const { return pid_ > 0; }

    // SIGTERM and wait; the exit status, or -1.
    int Stop() { return Signal(SIGTERM); }
    int Kill() { return Signal(SIGKILL); }
    // Sends `sig` and waits; the exit status, or -1 when the signal ended the process.
    int Signal(int sig) {
        if (pid_ <= 0)
            return -1;
        kill(pid_, sig);
        int ws = 0;
        waitpid(pid_, &ws, 0);
        pid_ = -1;
        if (out_ >= 0)
            close(out_);
        out_ = -1;
        return WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pty_;
};
