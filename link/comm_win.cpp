#include "files/utf16_win.h"
#include "link/comm.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <windows.h>

namespace {

constexpr DWORD kWriteTimeoutPerByteMs = 100;
constexpr DWORD kWriteTimeoutConstantMs = 5000;
constexpr DWORD kLineErrors = CE_FRAME | CE_OVERRUN | CE_RXPARITY | CE_BREAK | CE_RXOVER;

// "COM3" and "\\.\COM3" name the same port; only the second form reaches COM10 and above.
std::wstring DevicePath(const std::string& device) {
    std::wstring path = Utf16(device);
    if (path.rfind(L"\\\\", 0) != 0)
        path = L"\\\\.\\" + path;
    return path;
}

// The serial port on Win32: opened without sharing (a port another program holds fails to open),
// 115,200 baud, 8 data bits, no parity, 2 stop bits, no flow control, DTR and RTS raised. Reads
// are buffered; a wait is one read of a single byte that returns as soon as a byte arrives
// (ReadIntervalTimeout and ReadTotalTimeoutMultiplier MAXDWORD), so nothing spins and no read
// waits out its whole time-out once a byte is there, on Windows and under Wine alike.
class WinSerialPort final : public SerialTransport {
  public:
    WinSerialPort() = default;
    ~WinSerialPort() override { Close(); }
    WinSerialPort(const WinSerialPort&) = delete;
    WinSerialPort& operator=(const WinSerialPort&) = delete;

    bool Open(const std::string& device) override;
    void Close() override;
    bool IsOpen() const override { return handle_ != INVALID_HANDLE_VALUE; }
    int LastOpenError() const override { return openError_; }

    void Write(std::span<const std::uint8_t> bytes) override;
    std::size_t InputCount() override;
    WaitResult WaitInput(std::chrono::steady_clock::time_point deadline) override;
    bool LineError() override;
    bool ReadByte(std::uint8_t& byte) override;
    void PurgeInput() override;
    void PurgeOutput() override;

  private:
    // Moves what the driver holds into rx_ without waiting; false when the device failed.
    bool Fill();
    bool SetReadTimeout(DWORD ms);
    void Fail() { failed_ = true; }

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    int openError_ = 0;
    bool failed_ = false;
    bool lineError_ = false;
    DCB foundState_{};
    COMMTIMEOUTS foundTimeouts_{};
    bool haveFound_ = false;
    DWORD readTimeout_ = 0;
    std::array<std::uint8_t, 4096> rx_{};
    std::size_t rxHead_ = 0;
    std::size_t rxTail_ = 0;
};

bool WinSerialPort::Open(const std::string& device) {
    Close();
    openError_ = 0;
    HANDLE h = CreateFileW(DevicePath(device).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        // A COM port that exists but cannot be opened is held by another program.
        openError_ = (e == ERROR_ACCESS_DENIED || e == ERROR_SHARING_VIOLATION) ? EBUSY : ErrnoFromWin32(e);
        return false;
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (GetFileType(h) != FILE_TYPE_CHAR || !GetCommState(h, &dcb)) {
        openError_ = ENOTTY;
        CloseHandle(h);
        return false;
    }
    foundState_ = dcb;
    haveFound_ = GetCommTimeouts(h, &foundTimeouts_) != 0;
    dcb.BaudRate = CBR_115200;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = TWOSTOPBITS;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    if (!SetCommState(h, &dcb)) {
        openError_ = ErrnoFromWin32(GetLastError());
        CloseHandle(h);
        return false;
    }
    // A driver that has no modem lines refuses these; there is nothing to raise then.
    EscapeCommFunction(h, SETDTR);
    EscapeCommFunction(h, SETRTS);
    handle_ = h;
    readTimeout_ = 0;
    if (!SetReadTimeout(1)) {
        openError_ = ErrnoFromWin32(GetLastError());
        Close();
        return false;
    }
    failed_ = false;
    lineError_ = false;
    rxHead_ = rxTail_ = 0;
    PurgeComm(handle_, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return true;
}

void WinSerialPort::Close() {
    if (handle_ == INVALID_HANDLE_VALUE)
        return;
    EscapeCommFunction(handle_, CLRDTR);
    PurgeComm(handle_, PURGE_RXCLEAR | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_TXABORT);
    if (haveFound_) {
        // The port is left as it was found, DTR lowered.
        DCB found = foundState_;
        found.fDtrControl = DTR_CONTROL_DISABLE;
        SetCommState(handle_, &found);
        SetCommTimeouts(handle_, &foundTimeouts_);
    }
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    rxHead_ = rxTail_ = 0;
}

bool WinSerialPort::SetReadTimeout(DWORD ms) {
    if (ms == readTimeout_)
        return true;
    COMMTIMEOUTS t{};
    t.ReadIntervalTimeout = MAXDWORD;
    t.ReadTotalTimeoutMultiplier = MAXDWORD;
    t.ReadTotalTimeoutConstant = ms;
    t.WriteTotalTimeoutMultiplier = kWriteTimeoutPerByteMs;
    t.WriteTotalTimeoutConstant = kWriteTimeoutConstantMs;
    if (!SetCommTimeouts(handle_, &t))
        return false;
    readTimeout_ = ms;
    return true;
}

void WinSerialPort::Write(std::span<const std::uint8_t> bytes) {
    if (handle_ == INVALID_HANDLE_VALUE)
        return;
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        if (!WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &n, nullptr) ||
            n == 0)
            return; // a request that never arrives shows up as a missing reply
        done += n;
    }
}

bool WinSerialPort::Fill() {
    if (handle_ == INVALID_HANDLE_VALUE || failed_)
        return false;
    if (rxHead_ == rxTail_)
        rxHead_ = rxTail_ = 0;
    DWORD errors = 0;
    COMSTAT status{};
    if (!ClearCommError(handle_, &errors, &status)) {
        Fail(); // unplugged
        return false;
    }
    if (errors & kLineErrors)
        lineError_ = true;
    const std::size_t room = rx_.size() - rxTail_;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(status.cbInQue, room));
    if (want == 0)
        return true;
    // What the driver holds is there: the read returns at once.
    DWORD n = 0;
    if (!ReadFile(handle_, rx_.data() + rxTail_, want, &n, nullptr)) {
        Fail();
        return false;
    }
    rxTail_ += n;
    return true;
}

std::size_t WinSerialPort::InputCount() {
    if (rxHead_ == rxTail_)
        Fill();
    return rxTail_ - rxHead_;
}

WaitResult WinSerialPort::WaitInput(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    for (;;) {
        if (InputCount() > 0)
            return WaitResult::Ready;
        if (handle_ == INVALID_HANDLE_VALUE || failed_)
            return WaitResult::Failed;
        const auto now = steady_clock::now();
        if (now > deadline)
            return WaitResult::TimedOut;
        // Rounded up, so that the wait never ends before the deadline.
        const auto left = duration_cast<milliseconds>(deadline - now + milliseconds(1) - nanoseconds(1));
        const DWORD ms = static_cast<DWORD>(std::clamp<long long>(left.count(), 1, MAXDWORD - 1));
        if (!SetReadTimeout(ms)) {
            Fail();
            return WaitResult::Failed;
        }
        rxHead_ = rxTail_ = 0;
        DWORD n = 0;
        if (!ReadFile(handle_, rx_.data(), 1, &n, nullptr)) {
            Fail();
            return WaitResult::Failed;
        }
        rxTail_ = n;
        if (n == 0 && steady_clock::now() >= deadline)
            return WaitResult::TimedOut;
    }
}

bool WinSerialPort::LineError() {
    const bool e = lineError_;
    lineError_ = false;
    return e;
}

bool WinSerialPort::ReadByte(std::uint8_t& byte) {
    if (InputCount() == 0)
        return false;
    byte = rx_[rxHead_++];
    return true;
}

void WinSerialPort::PurgeInput() {
    rxHead_ = rxTail_ = 0;
    if (handle_ != INVALID_HANDLE_VALUE)
        PurgeComm(handle_, PURGE_RXCLEAR);
}

void WinSerialPort::PurgeOutput() {
    // The flush returns once the driver has sent what it holds; only a failed one leaves bytes to discard.
    if (handle_ != INVALID_HANDLE_VALUE && !FlushFileBuffers(handle_))
        PurgeComm(handle_, PURGE_TXCLEAR);
}

} // namespace

std::unique_ptr<SerialTransport> MakeSerialPort() {
    return std::make_unique<WinSerialPort>();
}
