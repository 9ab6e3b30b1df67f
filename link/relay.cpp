#include "link/relay.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kLeadRowRead = 0xF0;
constexpr std::uint8_t kLeadRowWrite = 0xF2;
constexpr std::uint8_t kLeadCommand = 0xFA;
constexpr std::uint8_t kLeadBlock = 0xF4;
constexpr std::uint8_t kLeadUpdate = 0xFD;
constexpr std::uint8_t kReplyRowRead = 0xF1;
constexpr std::uint8_t kReplyRowWrite = 0xF3;
constexpr std::uint8_t kReplyCommand = 0xFB;
constexpr std::uint8_t kReplyBlock = 0xF5;
constexpr std::uint8_t kReplyUpdate = 0xFE;
// Lead byte and LF included; shorter frames are line noise.
constexpr int kMinReplyLength = 8;
// Lead, three row digits, one unexamined character, 32 data digits, LF.
constexpr int kMinRowReplyLength = 38;
constexpr std::uint8_t kCommandDigits[] = {'0', '2', '4', '6'};

} // namespace

void CSupport::ByteToDigits(std::uint8_t value, std::uint8_t* out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out[0] = static_cast<std::uint8_t>(kHex[value >> 4]);
    out[1] = static_cast<std::uint8_t>(kHex[value & 0x0F]);
}

void CSupport::RowToDigits(int row, std::uint8_t* out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out[0] = static_cast<std::uint8_t>(kHex[(row >> 8) & 0x0F]);
    out[1] = static_cast<std::uint8_t>(kHex[(row >> 4) & 0x0F]);
    out[2] = static_cast<std::uint8_t>(kHex[row & 0x0F]);
}

CRelay::CRelay(SerialTransport& port, LinkTimeouts timeouts) : port_(port), timeouts_(timeouts) {}

CRelay::~CRelay() {
    ClosePort();
}

bool CRelay::OpenPort(const std::string& device) {
    ClosePort();
    if (port_.Open(device))
        return true;
    ClosePort();
    return false;
}

void CRelay::ClosePort() {
    port_.Close();
}

std::vector<std::uint8_t> CRelay::RowReadFrame(int row) {
    std::vector<std::uint8_t> f(7);
    f[0] = kLeadRowRead;
    RowToDigits(row, &f[1]);
    f[4] = '0';
    f[5] = kCr;
    f[6] = kLf;
    return f;
}

std::vector<std::uint8_t> CRelay::RowWriteFrame(int row, std::span<const std::uint8_t, kRowSize> bytes) {
    std::vector<std::uint8_t> f(39);
    f[0] = kLeadRowWrite;
    RowToDigits(row, &f[1]);
    f[4] = '0';
    for (std::size_t j = 0; j < kRowSize; ++j)
        ByteToDigits(bytes[j], &f[5 + 2 * j]);
    f[37] = kCr;
    f[38] = kLf;
    return f;
}

std::vector<std::uint8_t> CRelay::CommandFrame(int kind) {
    std::uint8_t digit = kCommandDigits[std::clamp(kind, 0, 3)];
    return {kLeadCommand, digit, digit, digit, digit, digit, kCr, kLf};
}

std::vector<std::uint8_t> CRelay::UpdateFrame(bool end) {
    std::uint8_t digit = end ? '2' : '0';
    return {kLeadUpdate, digit, digit, digit, digit, digit, kCr, kLf};
}

std::vector<std::uint8_t> CRelay::FirmwareBlockFrame(const FirmwareImage& firmware, int index) {
    std::vector<std::uint8_t> f(132);
    f[0] = kLeadBlock;
    std::size_t base = static_cast<std::size_t>(index) * kFirmwareBlockSize;
    unsigned sum = 0;
    for (std::size_t j = 0; j < kFirmwareBlockSize; ++j) {
        ByteToDigits(firmware.at(base + j), &f[1 + 2 * j]);
        sum += f[1 + 2 * j] + f[2 + 2 * j];
    }
    f[129] = static_cast<std::uint8_t>(0x100 - (sum & 0xFF)); // two's complement of the digit sum
    f[130] = kCr;
    f[131] = kLf;
    return f;
}

int CRelay::TakeByte(std::uint8_t& byte) {
    if (port_.InputCount() == 0)
        return kResultPending;
    if (port_.LineError())
        return kResultLineError;
    if (!port_.ReadByte(byte))
        return kResultNoReply;
    return -1;
}

void CRelay::ResetAssembler() {
    frame_[0] = 0;
    frameCount_ = 0;
}

int CRelay::Assemble(std::uint8_t byte, std::uint8_t lead1, std::uint8_t lead2) {
    if (frameCount_ == 0) {
        if (byte == lead1 || byte == lead2) {
            frame_[0] = byte;
            frameCount_ = 1;
        }
        return 0;
    }
    frame_[static_cast<std::size_t>(frameCount_++)] = byte;
    int complete = 0;
    if (byte == kLf) {
        // A frame begun while another kind was awaited ends here unevaluated.
        if (frame_[0] == lead1 || frame_[0] == lead2)
            complete = frameCount_;
    } else if (frameCount_ < static_cast<int>(kFrameBufferSize)) {
        return 0;
    }
    // LF, or a frame that filled the buffer without one: back to idle either way.
    ResetAssembler();
    return complete;
}

int CRelay::ReceiveRowReply(RadioImage& image, int row) {
    std::uint8_t byte = 0;
    if (int r = TakeByte(byte); r >= 0)
        return r;
    int count = Assemble(byte, kReplyRowRead, kReplyRowWrite);
    // A frame cut short would store bytes of an earlier frame left in the buffer: no reply.
    if (count < kMinRowReplyLength)
        return kResultPending;
    const int named = DigitValue(frame_[1]) * 256 + DigitValue(frame_[2]) * 16 + DigitValue(frame_[3]);
    if (named != row || row < 0 || row >= static_cast<int>(kRowCount))
        return kResultPending;
    auto dest = imageRow(image, static_cast<std::size_t>(row));
    for (std::size_t j = 0; j < kRowSize; ++j)
        dest[j] =
            static_cast<std::uint8_t>(DigitValue(frame_[5 + 2 * j]) * 16 + DigitValue(frame_[6 + 2 * j]));
    return kResultOk;
}

int CRelay::ReceiveCommandReply() {
    std::uint8_t byte = 0;
    if (int r = TakeByte(byte); r >= 0)
        return r;
    int count = Assemble(byte, kReplyCommand, kReplyCommand);
    if (count < kMinReplyLength)
        return kResultPending;
    std::uint8_t d = frame_[1];
    if (d >= '0' && d <= '9' && frame_[2] == d)
        return kResultStatusBase + (d - '0');
    return kResultBadStatus;
}

int CRelay::ReceiveBlockReply() {
    std::uint8_t byte = 0;
    if (int r = TakeByte(byte); r >= 0)
        return r;
    int count = Assemble(byte, kReplyBlock, kReplyBlock);
    if (count < kMinReplyLength)
        return kResultPending;
    return (frame_[1] == '0' && frame_[2] == '0') ? kResultOk : kResultBadStatus;
}

int CRelay::ReceiveUpdateReply() {
    std::uint8_t byte = 0;
    if (int r = TakeByte(byte); r >= 0)
        return r;
    int count = Assemble(byte, kReplyUpdate, kReplyUpdate);
    if (count < kMinReplyLength)
        return kResultPending;
    bool ok = frame_[1] == frame_[2] && (frame_[1] == '0' || frame_[1] == '2');
    return ok ? kResultOk : kResultBadStatus;
}

template <typename Step>
int CRelay::Exchange(const std::vector<std::uint8_t>& request, std::chrono::milliseconds timeout, Step step) {
    using clock = std::chrono::steady_clock;
    for (attemptCount_ = 0; attemptCount_ < kAttempts; ++attemptCount_) {
        // Purging before the request, not after it, discards the same stale bytes but cannot
        // throw away a reply that comes back before the purge would have run (a fast radio, a
        // simulator, or this thread preempted just after the write).
        port_.PurgeInput();
        // A frame cut short in an earlier attempt must not be completed by this attempt's reply.
        ResetAssembler();
        port_.Write(request);
        port_.PurgeOutput();
        const auto deadline = clock::now() + timeout;
        std::size_t lateBytes = 0;
        for (;;) {
            if (port_.InputCount() == 0) {
                if (port_.WaitInput(deadline) != WaitResult::Ready)
                    break; // time-out, or a device failure counted like one
            } else if (clock::now() > deadline && ++lateBytes > kFrameBufferSize) {
                // Bytes that were already waiting when the deadline passed (this process was
                // stopped or starved) still count; a line that never falls silent does not.
                break;
            }
            int r = step();
            if (r == kResultPending)
                continue;
            if (r == kResultNoReply)
                break;
            return r;
        }
    }
    return kResultNoReply;
}

int CRelay::ReadRow(RadioImage& image, int row) {
    return Exchange(RowReadFrame(row), timeouts_.reply, [&] { return ReceiveRowReply(image, row); });
}

int CRelay::WriteRow(RadioImage& image, int row) {
    return Exchange(RowWriteFrame(row, imageRow(image, static_cast<std::size_t>(row))), timeouts_.reply,
                    [&] { return ReceiveRowReply(image, row); });
}

int CRelay::SendCommand(int kind) {
    return Exchange(CommandFrame(kind), timeouts_.reply, [&] { return ReceiveCommandReply(); });
}

int CRelay::SendUpdateCommand(bool end) {
    return Exchange(UpdateFrame(end), timeouts_.update, [&] { return ReceiveUpdateReply(); });
}

int CRelay::SendFirmwareBlock(const FirmwareImage& firmware, int index) {
    return Exchange(FirmwareBlockFrame(firmware, index), timeouts_.reply,
                    [&] { return ReceiveBlockReply(); });
}
