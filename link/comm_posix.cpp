#include "link/comm_posix.h"
#include "link/comm.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr auto kWriteTimeoutPerByte = std::chrono::milliseconds(100);
constexpr auto kWriteTimeoutConstant = std::chrono::milliseconds(5000);

timespec RemainingUntil(std::chrono::steady_clock::time_point deadline) {
    auto left = deadline - std::chrono::steady_clock::now();
    if (left < std::chrono::nanoseconds::zero())
        left = std::chrono::nanoseconds::zero();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

bool Configure(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    tio.c_cflag &= ~(CSIZE | PARENB | CRTSCTS);
    tio.c_cflag |= CS8 | CSTOPB | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    // With VMIN 1 a non-blocking read of an empty queue says EAGAIN, so 0 can only mean hang-up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    tio.c_cc[VSTART] = 0x11;
    tio.c_cc[VSTOP] = 0x13;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

} // namespace

std::unique_ptr<SerialTransport> MakeSerialPort() {
    return std::make_unique<CComm>();
}

CComm::~CComm() {
    Close();
}

bool CComm::Open(const std::string& device) {
    Close();
    openError_ = 0;
    int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        openError_ = errno;
        return false;
    }
    // flock first: TIOCEXCL does not stop root, and a second TIOCEXCL holder must not clear ours.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        openError_ = (errno == EWOULDBLOCK) ? EBUSY : errno;
        ::close(fd);
        return false;
    }
    if (!isatty(fd)) {
        openError_ = ENOTTY;
        ::close(fd);
        return false;
    }
    ioctl(fd, TIOCEXCL);
    haveFoundSettings_ = tcgetattr(fd, &foundSettings_) == 0;
    if (!Configure(fd)) {
        openError_ = errno ? errno : EIO;
        ioctl(fd, TIOCNXCL);
        ::close(fd);
        return false;
    }
    // A pseudo-terminal has no modem lines (ENOTTY, EINVAL on older kernels): nothing to raise.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIS, &lines);
    lowLatency_.Enable(fd);
    fd_ = fd;
    failed_ = false;
    lineError_ = false;
    rxHead_ = rxTail_ = 0;
    haveCounters_ = ioctl(fd_, TIOCGICOUNT, &counters_) == 0;
    return true;
}

void CComm::Close() {
    if (fd_ < 0)
        return;
    int dtr = TIOCM_DTR;
    ioctl(fd_, TIOCMBIC, &dtr);
    tcflush(fd_, TCIOFLUSH);
    lowLatency_.Restore(fd_);
    // A terminal given by mistake must not be left raw.
    if (haveFoundSettings_)
        tcsetattr(fd_, TCSANOW, &foundSettings_);
    // The exclusive flag outlives our descriptor while anyone else holds the tty.
    ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    rxHead_ = rxTail_ = 0;
}

void CComm::Write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0)
        return;
    auto deadline = std::chrono::steady_clock::now() + kWriteTimeoutConstant +
                    kWriteTimeoutPerByte * static_cast<int>(bytes.size());
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return;
        pollfd p{fd_, POLLOUT, 0};
        timespec ts = RemainingUntil(deadline);
        if (ppoll(&p, 1, &ts, nullptr) <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return;
    }
}

bool CComm::Fill() {
    if (fd_ < 0 || failed_)
        return false;
    if (rxHead_ == rxTail_)
        rxHead_ = rxTail_ = 0;
    if (rxTail_ == rx_.size())
        return true;
    ssize_t n = ::read(fd_, rx_.data() + rxTail_, rx_.size() - rxTail_);
    if (n > 0) {
        rxTail_ += static_cast<std::size_t>(n);
        SampleLineErrors();
        return true;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    // End of file or EIO: the other end hung up or the adapter was unplugged.
    failed_ = true;
    return false;
}

void CComm::SampleLineErrors() {
    if (!haveCounters_)
        return;
    serial_icounter_struct now{};
    if (ioctl(fd_, TIOCGICOUNT, &now) != 0)
        return;
    if (now.frame != counters_.frame || now.overrun != counters_.overrun || now.parity != counters_.parity ||
        now.brk != counters_.brk || now.buf_overrun != counters_.buf_overrun)
        lineError_ = true;
    counters_ = now;
}

std::size_t CComm::InputCount() {
    if (rxHead_ == rxTail_)
        Fill();
    return rxTail_ - rxHead_;
}

WaitResult CComm::WaitInput(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (InputCount() > 0)
            return WaitResult::Ready;
        if (fd_ < 0 || failed_)
            return WaitResult::Failed;
        if (std::chrono::steady_clock::now() > deadline)
            return WaitResult::TimedOut;
        pollfd p{fd_, POLLIN, 0};
        timespec ts = RemainingUntil(deadline);
        int r = ppoll(&p, 1, &ts, nullptr);
        if (r < 0 && errno != EINTR)
            return WaitResult::Failed;
        if (r == 0)
            return WaitResult::TimedOut;
        if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) && InputCount() == 0)
            return WaitResult::Failed;
    }
}

bool CComm::LineError() {
    bool e = lineError_;
    lineError_ = false;
    return e;
}

bool CComm::ReadByte(std::uint8_t& byte) {
    if (InputCount() == 0)
        return false;
    byte = rx_[rxHead_++];
    return true;
}

void CComm::PurgeInput() {
    rxHead_ = rxTail_ = 0;
    if (fd_ >= 0)
        tcflush(fd_, TCIFLUSH);
}

void CComm::PurgeOutput() {
    // On a pseudo-terminal tcdrain returns at once and an output purge would throw away the
    // request just written; on a real port the queue is empty after the drain.
    if (fd_ >= 0 && tcdrain(fd_) != 0)
        tcflush(fd_, TCOFLUSH);
}
