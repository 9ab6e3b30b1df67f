#pragma once
// Low latency for USB serial adapters. An adapter holds received bytes until its latency timer
// runs out (16 ms on FTDI chips) unless ASYNC_LOW_LATENCY is set, and every exchange with the
// radio waits for that. The flag is set when the port opens and the old flags are put back when
// it closes; a device that refuses it (a pseudo-terminal, a driver without it, no permission)
// simply runs without. Only the POSIX serial port (link/comm_posix.h) uses this.
#include <linux/serial.h>

// The two ioctls and the question whether a descriptor is a USB serial adapter, so that tests can
// stand in for a driver.
class SerialFlagsIo {
  public:
    virtual ~SerialFlagsIo() = default;
    virtual bool IsUsbSerial(int fd) = 0;
    // 0 on success, as ioctl().
    virtual int GetSerial(int fd, serial_struct& info) = 0;
    virtual int SetSerial(int fd, const serial_struct& info) = 0;
};

// TIOCGSERIAL and TIOCSSERIAL on the device; a USB serial adapter is a ttyUSB node.
SerialFlagsIo& SystemSerialFlags();

class LowLatency {
  public:
    explicit LowLatency(SerialFlagsIo& io = SystemSerialFlags()) : io_(io) {}

    // Sets ASYNC_LOW_LATENCY where the device is a USB serial adapter that allows it.
    void Enable(int fd);
    // Clears the flag again if Enable set it; call before the descriptor is closed.
    void Restore(int fd);
    // Whether Enable set the flag and Restore has not cleared it yet.
    bool Active() const { return set_; }

  private:
    SerialFlagsIo& io_;
    bool set_ = false;
};
