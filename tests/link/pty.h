#pragma once
// A pseudo-terminal pair: the test holds the master side, the code under test opens `path`.
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

struct Pty {
    int master = -1;
    std::string path;
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            path = ptsname(master);
    }
    ~Pty() {
        if (master >= 0)
            close(master);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
};
