// The termios port on a pseudo-terminal that the test holds itself.
#include "link/comm_posix.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "pty.h"
#include "sim_process.h"

using namespace std::chrono_literals;

// Terminal settings belong to the device and not to a descriptor, so the test spoils them through
// one descriptor, lets CComm open the port, and reads the result back through another.
TEST(CComm, OpensRawAt115200With2StopBitsAndNoFlowControl) {
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    // Start from settings the radio cannot use.
    int fd = open(pty.path.c_str(), O_RDWR | O_NOCTTY);
    termios tio{};
    tcgetattr(fd, &tio);
    tio.c_cflag |= PARENB | CRTSCTS;
    tio.c_iflag |= IXON | IXOFF | ICRNL;
    tio.c_lflag |= ICANON | ECHO;
    cfsetspeed(&tio, B9600);
    tcsetattr(fd, TCSANOW, &tio);
    close(fd);

    CComm port;
    ASSERT_TRUE(port.Open(pty.path));
    // This plain open has to succeed while the port still holds the device.
    fd = open(pty.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(tcgetattr(fd, &tio), 0);
    close(fd);
    EXPECT_EQ(cfgetospeed(&tio), B115200);
    EXPECT_EQ(cfgetispeed(&tio), B115200);
    // CSIZE covers a field of several bits, so it is compared whole: a bare bit test would also
    // pass for CS7.
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_TRUE(tio.c_cflag & CLOCAL);
    EXPECT_TRUE(tio.c_cflag & CREAD);
    EXPECT_FALSE(tio.c_cflag & (PARENB | CRTSCTS));
    EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF | ICRNL));
    EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_FALSE(tio.c_oflag & OPOST);
}

TEST(CComm, CloseRestoresTheSettingsItFound) {
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    // A terminal's settings, as if the user's own terminal were given as the device.
    int fd = open(pty.path.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios before{};
    tcgetattr(fd, &before);
    before.c_lflag |= ICANON | ECHO | ISIG;
    before.c_iflag |= ICRNL;
    before.c_oflag |= OPOST;
    cfsetspeed(&before, B9600);
    ASSERT_EQ(tcsetattr(fd, TCSANOW, &before), 0);
    // Read back because tcsetattr reports success even if only some of the changes were made; the
    // comparison needs what the terminal really holds.
    tcgetattr(fd, &before);

    CComm port;
    ASSERT_TRUE(port.Open(pty.path));
    termios during{};
    // The descriptor opened before the port sees the port's settings too, which proves that Close
    // has something to undo.
    tcgetattr(fd, &during);
    EXPECT_FALSE(during.c_lflag & ECHO);
    port.Close();
    termios after{};
    ASSERT_EQ(tcgetattr(fd, &after), 0);
    close(fd);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(cfgetospeed(&after), B9600);
}

TEST(CComm, BytesBothWays) {
    Pty pty;
    CComm port;
    ASSERT_TRUE(port.Open(pty.path));
    // CR and LF at the end would show any output translation: exactly 7 bytes must arrive,
    // unchanged.
    const std::uint8_t request[] = {0xF0, '0', '0', '1', '0', 0x0D, 0x0A};
    port.Write(request);
    port.PurgeOutput(); // must not throw the request away
    std::uint8_t got[16] = {};
    // The poll bounds the wait to two seconds, so a lost request fails the test instead of
    // blocking in read.
    pollfd p{pty.master, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 2000), 1);
    ASSERT_EQ(read(pty.master, got, sizeof got), 7);
    EXPECT_TRUE(std::equal(std::begin(request), std::end(request), got));

    // With ICRNL left on, 0x0D would arrive as 0x0A.
    const std::uint8_t reply[] = {0xFB, 0x0A, 0x0D, 0x00};
    ASSERT_EQ(write(pty.master, reply, sizeof reply), 4);
    ASSERT_EQ(port.WaitInput(std::chrono::steady_clock::now() + 2s), WaitResult::Ready);
    std::vector<std::uint8_t> in;
    std::uint8_t b;
    // The size is checked first, so no wait follows the fourth byte; each earlier byte gets a
    // fresh two-second deadline.
    while (in.size() < 4 && port.WaitInput(std::chrono::steady_clock::now() + 2s) == WaitResult::Ready &&
           port.ReadByte(b))
        in.push_back(b);
    EXPECT_EQ(in, std::vector<std::uint8_t>(std::begin(reply), std::end(reply)));
    EXPECT_FALSE(port.LineError()); // a pty has no line-error counters

    ASSERT_EQ(write(pty.master, reply, sizeof reply), 4);
    // Gives the bytes time to reach the input queue, so that the purge has something to discard.
    usleep(20000);
    port.PurgeInput();
    EXPECT_EQ(port.InputCount(), 0u);
}

TEST(CComm, WaitEndsAtTheDeadlineOrWhenTheOtherEndGoes) {
    // Held by pointer so that the master end can be closed while the port stays open.
    auto pty = std::make_unique<Pty>();
    CComm port;
    ASSERT_TRUE(port.Open(pty->path));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.WaitInput(start + 50ms), WaitResult::TimedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
    pty.reset(); // the radio end hangs up
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.WaitInput(start + 5s), WaitResult::Failed);
    // Well under the 5 s deadline, so the failure must come from the hang-up and not from time
    // running out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST(CComm, ExclusiveOpen) {
    Pty pty;
    CComm first, second;
    ASSERT_TRUE(first.Open(pty.path));
    EXPECT_FALSE(second.Open(pty.path));
    EXPECT_EQ(second.LastOpenError(), EBUSY);
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    EXPECT_TRUE(second.Open(pty.path)); // closing releases the port
}

TEST(CComm, OpenFailures) {
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Open.
    std::ofstream(dir.file("plain.txt")) << "not a tty";
    struct Case {
        std::string device;
        int error;
    } cases[] = {
        {dir.file("missing"), ENOENT},
        {dir.file("plain.txt"), ENOTTY},
    };
    for (const auto& c : cases) {
        // A new port for each case, so no error carries over from the one before.
        CComm port;
        EXPECT_FALSE(port.Open(c.device));
        EXPECT_EQ(port.LastOpenError(), c.error);
    }
}
