#pragma once
// The byte-level serial port that the radio link runs on. MakeSerialPort() (link/comm.h) gives
// the platform's; tests put an in-memory fake behind it. Every operation works on the open port; none of them
// throws.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

enum class WaitResult { Ready, TimedOut, Failed };

class SerialTransport {
  public:
    virtual ~SerialTransport() = default;

    // Opens and configures the device; false leaves the port closed and LastOpenError() set.
    virtual bool Open(const std::string& device) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // errno of the last failed Open (EBUSY when another program holds the port).
    virtual int LastOpenError() const = 0;

    // Hands a whole request to the device. The result is not examined by the protocol: a request
    // that never arrives shows up as a missing reply.
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;
    // Received bytes waiting to be read, without blocking.
    virtual std::size_t InputCount() = 0;
    // Blocks until a byte is waiting, the deadline passes, or the device fails (unplugged, hung up).
    virtual WaitResult WaitInput(std::chrono::steady_clock::time_point deadline) = 0;
    // True once per line error (framing, overrun, parity, break, buffer overflow) seen since the
    // last call.
    virtual bool LineError() = 0;
    virtual bool ReadByte(std::uint8_t& byte) = 0;
    // Discards every received byte not yet read.
    virtual void PurgeInput() = 0;
    // Waits for the request to leave, and discards what is left only if that wait failed.
    virtual void PurgeOutput() = 0;
};
