#pragma once
// Ctrl-C, SIGTERM and SIGHUP end tq7440-cli cleanly, with 128 + the signal number. A verb that
// watches for the stop (a transfer) has the handler only record the signal: the transfer gives
// way within a tenth of a second through StoppablePort, the port is closed as after any transfer
// (DTR lowered, exclusive mode off, lock released, line settings put back) and nothing is
// written. Any other verb ends at once, wherever it waits (a silent pipe, a terminal), except
// while it saves a file, which is finished first. A second signal ends the program at once.
#include "link/transport.h"

// The platform's part (stop_signals_posix.cpp, stop_signals_win.cpp).
// Installs the handlers, leaving alone a signal that the program was started ignoring (nohup).
void InstallStopSignals();

// The portable part (stop_signals.cpp).
// The signal that asked the program to stop, or 0.
int StopSignal();
// Called by a verb that looks at StopSignal() itself, before it starts.
void WatchStopSignals();

// What a stop signal asks of the platform's handler.
enum class StopAction {
    Recorded, // the verb watches for it, or a file is being saved: carry on
    EndNow,   // nothing would look at it: end with 128 + the signal, wherever the verb waits
    Again,    // a second signal: the user means it now
};
// The platform's handler calls this with each stop signal. Lock-free, so that a signal handler
// may call it.
StopAction RecordStopSignal(int sig);

// While one exists, a stop signal is only recorded; the last one to go ends the program then
// when the verb does not watch for the stop itself. Around saving a file, so that a stop never
// leaves one half-written or a temporary file behind.
class StopDeferred {
  public:
    StopDeferred();
    ~StopDeferred();
    StopDeferred(const StopDeferred&) = delete;
    StopDeferred& operator=(const StopDeferred&) = delete;
};

// The port of a transfer, which stops reading and writing once a stop signal has come, so that
// each exchange fails at once and the transfer ends and closes the port.
class StoppablePort final : public SerialTransport {
  public:
    explicit StoppablePort(SerialTransport& port) : port_(port) {}

    bool Open(const std::string& device) override { return port_.Open(device); }
    void Close() override { port_.Close(); }
    bool IsOpen() const override { return port_.IsOpen(); }
    int LastOpenError() const override { return port_.LastOpenError(); }
    void Write(std::span<const std::uint8_t> bytes) override;
    std::size_t InputCount() override;
    WaitResult WaitInput(std::chrono::steady_clock::time_point deadline) override;
    bool LineError() override { return port_.LineError(); }
    bool ReadByte(std::uint8_t& byte) override { return port_.ReadByte(byte); }
    void PurgeInput() override { port_.PurgeInput(); }
    void PurgeOutput() override { port_.PurgeOutput(); }

  private:
    SerialTransport& port_;
};
