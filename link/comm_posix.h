#pragma once
// CComm: the serial port of link/comm.h on POSIX termios. Open() takes the device
// exclusively (TIOCEXCL and flock, so a port another program holds fails even for root) and sets
// 115,200 baud, 8 data bits, no parity, 2 stop bits, raw, no flow control, DTR and RTS raised.
// A USB serial adapter is switched to low latency while open (link/low_latency_posix.h).
// Close() lowers DTR, purges, puts back the line settings the device had before Open(), and
// releases the device. Reads are buffered and waited for with
// poll(); nothing spins.
#include "link/low_latency_posix.h"
#include "link/transport.h"

#include <array>
#include <linux/serial.h>
#include <string>
#include <termios.h>

class CComm final : public SerialTransport {
  public:
    CComm() = default;
    ~CComm() override;
    CComm(const CComm&) = delete;
    CComm& operator=(const CComm&) = delete;

    bool Open(const std::string& device) override;
    void Close() override;
    bool IsOpen() const override { return fd_ >= 0; }
    int LastOpenError() const override { return openError_; }

    void Write(std::span<const std::uint8_t> bytes) override;
    std::size_t InputCount() override;
    WaitResult WaitInput(std::chrono::steady_clock::time_point deadline) override;
    bool LineError() override;
    bool ReadByte(std::uint8_t& byte) override;
    void PurgeInput() override;
    void PurgeOutput() override;

  private:
    // Moves what the driver holds into rx_; false when the device failed.
    bool Fill();
    void SampleLineErrors();

    int fd_ = -1;
    int openError_ = 0;
    bool failed_ = false;
    bool lineError_ = false;
    bool haveCounters_ = false;
    serial_icounter_struct counters_{};
    LowLatency lowLatency_;
    termios foundSettings_{};
    bool haveFoundSettings_ = false;
    std::array<std::uint8_t, 4096> rx_{};
    std::size_t rxHead_ = 0;
    std::size_t rxTail_ = 0;
};
