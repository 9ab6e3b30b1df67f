// A save that must write a file in place (its folder takes no new file) and fails part-way, run
// as a real tq7440-cli on a disk made full by a preloaded library, or under a file size limit:
// the file keeps its old bytes, whole.
#include "files/data_file.h"
#include "memory/default_image.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace tqtest;

struct Limits {
    std::vector<std::string> env; // added to the program's environment
    rlim_t fileSize = RLIM_INFINITY;
};

// A copy of `from` that every user may run, in `folder`: the build folder may lie where only its
// owner can reach (a checkout in a private temporary folder).
std::string RunnableCopy(const std::string& from, const TempDir& folder) {
    const std::string to = folder / from.substr(from.rfind('/') + 1);
    WriteFile(to, ReadFile(from));
    if (chmod(folder.path().c_str(), 0755) != 0 || chmod(to.c_str(), 0755) != 0)
        ADD_FAILURE() << "cannot make " << to << " runnable";
    return to;
}

// Runs tq7440-cli with `args` as an ordinary user (nobody, when the test runs as root, for whom
// no folder refuses a file), its stderr into `errPath`; the exit status.
int RunCliAsUser(const std::vector<std::string>& args, const Limits& limits, const std::string& errPath) {
    static const TempDir programs;
    static const std::string cli = RunnableCopy(TQ_BIN_DIR "/tq7440-cli", programs);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 13) != "ASAN_OPTIONS=")
            env.emplace_back(*e);
    // The preloaded library comes before a sanitizer's runtime; that is what it is for.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                  "verify_asan_link_order=0");
    env.insert(env.end(), limits.env.begin(), limits.env.end());
    std::vector<char*> argv{const_cast<char*>(cli.c_str())}, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (err < 0 || dup2(err, 2) < 0)
            _exit(98);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
        // As a shell's ulimit -f does: the write fails with EFBIG instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit { limits.fileSize, limits.fileSize };
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(97);
        execve(cli.c_str(), argv.data(), envp.data());
        _exit(96);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InterruptedSave, AFailedInPlaceWriteLeavesTheOldFileWhole) {
    TempDir input, output, logs;
    const std::string source = input / "new.dat";
    ASSERT_EQ(WriteDataFile(source, DefaultImage()), 1);
    const std::string target = output / "old.dat";
    std::string old;
    for (int i = 0; old.size() < 10000; ++i)
        old += "an older file, line " + std::to_string(i) + "\n";
    const std::string full = "TQ_DISK_FULL_AT=50000";
    static const TempDir library;
    const std::string preload = "LD_PRELOAD=" + RunnableCopy(TQ_DISK_FULL_PRELOAD, library);
    struct Case {
        const char* what;
        Limits limits;
        const char* reason;
    } cases[] = {
        {"disk full: the reservation fails", {{preload, full}}, "No space left on device"},
        {"disk full, no reservation: the write fails part-way",
         {{preload, full, "TQ_DISK_RESERVE=unsupported"}},
         "No space left on device"},
        {"file size limit", {{}, 20000}, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(target, old);
        ASSERT_EQ(chmod(target.c_str(), 0666), 0);
        // The folder takes no new file from the user, so the file can only be written in place.
        ASSERT_EQ(chmod(input.path().c_str(), 0755), 0);
        ASSERT_EQ(chmod(logs.path().c_str(), 0777), 0);
        ASSERT_EQ(chmod(output.path().c_str(), geteuid() == 0 ? 0755 : 0555), 0);
        const int status = RunCliAsUser({"normalize", source, target}, c.limits, logs / "err");
        chmod(output.path().c_str(), 0755);
        EXPECT_EQ(status, 1);
        const std::string err = ReadFile(logs / "err");
        EXPECT_NE(err.find(target + " cannot be written: " + c.reason), std::string::npos) << err;
        EXPECT_TRUE(ReadFile(target) == old) << ReadFile(target).size() << " bytes";
        EXPECT_EQ(output.entries(), std::vector<std::string>{"old.dat"});
    }
    // With room enough the same in-place write succeeds, and the file is cut to its new length.
    WriteFile(target, old + old + old + old + old + old + old + old + old + old + old);
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(chmod(output.path().c_str(), geteuid() == 0 ? 0755 : 0555), 0);
    const int status =
        RunCliAsUser({"normalize", source, target}, {{preload, "TQ_DISK_FULL_AT=200000"}}, logs / "err");
    chmod(output.path().c_str(), 0755);
    EXPECT_EQ(status, 0) << ReadFile(logs / "err");
    EXPECT_TRUE(ReadFile(target) == FormatDataFile(DefaultImage()));
}

} // namespace
