#include "link/low_latency_posix.h"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The usb-serial drivers (ftdi_sio, ch341, pl2303, cp210x ...) share this major number. CDC ACM
// devices have no latency timer to shorten.
constexpr unsigned kUsbSerialMajor = 188;

class SystemIo final : public SerialFlagsIo {
  public:
    bool IsUsbSerial(int fd) override {
        struct stat st {};
        return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) == kUsbSerialMajor;
    }
    int GetSerial(int fd, serial_struct& info) override { return ioctl(fd, TIOCGSERIAL, &info); }
    int SetSerial(int fd, const serial_struct& info) override { return ioctl(fd, TIOCSSERIAL, &info); }
};

} // namespace

SerialFlagsIo& SystemSerialFlags() {
    static SystemIo io;
    return io;
}

void LowLatency::Enable(int fd) {
    set_ = false;
    if (!io_.IsUsbSerial(fd))
        return;
    serial_struct info{};
    if (io_.GetSerial(fd, info) != 0 || (info.flags & ASYNC_LOW_LATENCY))
        return;
    info.flags |= ASYNC_LOW_LATENCY;
    set_ = io_.SetSerial(fd, info) == 0;
}

void LowLatency::Restore(int fd) {
    if (!set_)
        return;
    set_ = false;
    // Read again: only our flag goes back, whatever else the driver changed meanwhile.
    serial_struct info{};
    if (io_.GetSerial(fd, info) != 0)
        return;
    info.flags &= ~ASYNC_LOW_LATENCY;
    io_.SetSerial(fd, info);
}
