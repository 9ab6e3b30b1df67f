/*
 * Carries out request-and-reply exchanges with the radio over a SerialTransport. A request is a
 * lead byte, digits, CR and LF; a reply has a lead of its own and ends at LF. Each public transfer
 * builds its frame and gives Exchange a step that takes one byte through TakeByte, feeds it to
 * Assemble and judges a finished frame. Exchange repeats the request until a step gives a definite
 * result or the attempts run out. The frame buffer, counters and trace state are shared by all
 * steps, so only one exchange can run at a time.
 */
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
// Each reply lead is its request's lead plus one, as 0xF0 and 0xF1; the receivers pick replies out
// of the stream by it.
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

// High digit first. HexDigitChar is handed the value unmasked, so it must use the low four bits
// alone; RowToDigits relies on the same.
void CSupport::ByteToDigits(std::uint8_t value, std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(HexDigitChar(value >> 4));
    out[1] = static_cast<std::uint8_t>(HexDigitChar(value));
}

// Row 298 is 0x12A and goes out as the digits for 1, 2 and 10. Only the low 12 bits are sent.
void CSupport::RowToDigits(int row, std::uint8_t* out) {
    const auto digits = static_cast<unsigned>(row);
    out[0] = static_cast<std::uint8_t>(HexDigitChar(digits >> 8));
    out[1] = static_cast<std::uint8_t>(HexDigitChar(digits >> 4));
    out[2] = static_cast<std::uint8_t>(HexDigitChar(digits));
}

CRelay::CRelay(SerialTransport& port, LinkTimeouts timeouts) : port_(port), timeouts_(timeouts) {}

CRelay::~CRelay() {
    ClosePort();
}

bool CRelay::OpenPort(const std::string& device) {
    // A port left open from an earlier call is closed first, so opening again switches devices.
    ClosePort();
    if (port_.Open(device)) {
        if (trace_)
            trace_->Note(0, "port " + device + " opened");
        return true;
    }
    // The error number is fetched before ClosePort touches the transport again.
    if (trace_)
        trace_->Note(0, "port " + device + " did not open (error " + std::to_string(port_.LastOpenError()) +
                            ")");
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
    // Lead, three row digits and '0' fill 0 to 4, the 16 bytes take two digits each from 5 to 36,
    // and CR and LF end the frame: 39 in all.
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
    // A kind out of range is pulled to the nearest end: -1 sends '0' and 9 sends '6'.
    std::uint8_t digit = kCommandDigits[std::clamp(kind, 0, 3)];
    return {kLeadCommand, digit, digit, digit, digit, digit, kCr, kLf};
}

std::vector<std::uint8_t> CRelay::UpdateFrame(bool end) {
    std::uint8_t digit = end ? '2' : '0';
    return {kLeadUpdate, digit, digit, digit, digit, digit, kCr, kLf};
}

std::vector<std::uint8_t> CRelay::FirmwareBlockFrame(const FirmwareImage& firmware, int index) {
    // One lead, 128 digits from 64 bytes, one checksum byte, CR and LF make 132.
    std::vector<std::uint8_t> f(132);
    f[0] = kLeadBlock;
    std::size_t base = static_cast<std::size_t>(index) * kFirmwareBlockSize;
    unsigned sum = 0;
    for (std::size_t j = 0; j < kFirmwareBlockSize; ++j) {
        ByteToDigits(firmware.at(base + j), &f[1 + 2 * j]);
        // The sum runs over the digit characters as sent, not over the firmware bytes. With a sum
        // ending in 0x34 the checksum is 0x100 - 0x34 = 0xCC, so digits and checksum add up to 0
        // modulo 256. It is sent as one raw byte, not as digits.
        sum += f[1 + 2 * j] + f[2 + 2 * j];
    }
    f[129] = static_cast<std::uint8_t>(0x100 - (sum & 0xFF)); // two's complement of the digit sum
    f[130] = kCr;
    f[131] = kLf;
    return f;
}

// Gives -1 when `byte` was filled and otherwise the result to pass on. Callers test for r >= 0, so
// no kResult code may be negative.
int CRelay::TakeByte(std::uint8_t& byte) {
    if (port_.InputCount() == 0)
        return kResultPending;
    if (port_.LineError())
        return kResultLineError;
    if (!port_.ReadByte(byte))
        return kResultNoReply;
    return -1;
}

// Clears the lead and the count only. The rest of the frame stays in the buffer, where the
// receivers read its digits after Assemble has returned.
void CRelay::ResetAssembler() {
    frame_[0] = 0;
    frameCount_ = 0;
}

void CRelay::TraceReceived(int count, const char* outcome) {
    if (!trace_)
        return;
    // Noise came in before this frame, so it is written out first to keep the trace in order of
    // arrival.
    TraceNoise();
    std::vector<std::uint8_t> bytes(frame_.begin(), frame_.begin() + count);
    // Assemble has already zeroed the lead in the buffer; lastLead_ puts it back for the trace.
    bytes[0] = lastLead_;
    trace_->Frame(attemptCount_ + 1, TransferTrace::Direction::Received, bytes, outcome);
}

void CRelay::TraceNoise() {
    if (!trace_ || noise_.empty())
        return;
    trace_->Frame(attemptCount_ + 1, TransferTrace::Direction::Received, noise_, "noise dropped");
    noise_.clear();
}

// Returns 0 until a frame is finished, then its length with lead and LF. While idle, bytes other
// than the two leads are skipped, and kept only for the trace.
int CRelay::Assemble(std::uint8_t byte, std::uint8_t lead1, std::uint8_t lead2) {
    if (frameCount_ == 0) {
        if (byte == lead1 || byte == lead2) {
            TraceNoise();
            frame_[0] = byte;
            frameCount_ = 1;
        } else if (trace_) {
            noise_.push_back(byte);
        }
        return 0;
    }
    // The index stays inside the buffer because a frame that reaches kFrameBufferSize is ended
    // below. An LF that lands in the last place still completes its frame.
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
    const int count = frameCount_;
    lastLead_ = frame_[0];
    ResetAssembler();
    if (complete == 0) {
        ++brokenFrames_;
        TraceReceived(count, byte == kLf ? "other reply dropped" : "overlong frame dropped");
    }
    return complete;
}

namespace {
// The value of `n` digits from `digits`, or -1 when one of them is no digit.
int DigitsValue(const std::uint8_t* digits, int n) {
    // Base 16, highest digit first, the reverse of RowToDigits: digits 1, 2 and 10 give 1 * 256 +
    // 2 * 16 + 10 = 298.
    int value = 0;
    for (int i = 0; i < n; ++i) {
        const int d = CSupport::DigitValue(digits[i]);
        if (d < 0)
            return -1;
        value = value * 16 + d;
    }
    return value;
}
} // namespace

// Serves both ReadRow and WriteRow, so it takes either row reply lead. A dropped frame gives
// kResultPending, which leaves the current attempt waiting for a better one until its deadline.
int CRelay::ReceiveRowReply(RadioImage& image, int row) {
    std::uint8_t byte = 0;
    if (int r = TakeByte(byte); r >= 0)
        return r;
    int count = Assemble(byte, kReplyRowRead, kReplyRowWrite);
    if (count == 0)
        return kResultPending;
    // A frame cut short would store bytes of an earlier frame left in the buffer: no reply.
    if (count < kMinRowReplyLength) {
        ++brokenFrames_;
        TraceReceived(count, "short frame dropped");
        return kResultPending;
    }
    // Checked whole before a byte is stored: a broken frame is dropped as one cut short is.
    std::array<std::uint8_t, kRowSize> bytes{};
    // The row number is in 1 to 3 and the data starts at 5; the character at 4 is not looked at.
    const int named = DigitsValue(&frame_[1], 3);
    bool broken = named < 0;
    for (std::size_t j = 0; j < kRowSize && !broken; ++j) {
        const int value = DigitsValue(&frame_[5 + 2 * j], 2);
        broken = value < 0;
        bytes[j] = static_cast<std::uint8_t>(value);
    }
    if (broken) {
        ++brokenFrames_;
        TraceReceived(count, "broken frame dropped");
        return kResultPending;
    }
    // A well-formed reply for another row may be a late answer to an earlier request, so it must
    // not end this exchange. The bounds on `row` keep imageRow within the image.
    if (named != row || row < 0 || row >= static_cast<int>(kRowCount)) {
        ++wrongRows_;
        TraceReceived(count, "stale row dropped");
        return kResultPending;
    }
    TraceReceived(count, "accepted");
    // After a write this stores the row as the radio sent it back, so the image then holds the
    // radio's version.
    std::copy(bytes.begin(), bytes.end(), imageRow(image, static_cast<std::size_t>(row)).begin());
    return kResultOk;
}

namespace {
const char* Outcome(int result) {
    return result == kResultOk ? "accepted" : result == kResultBadStatus ? "bad status" : "status";
}
} // namespace

// True both when no frame is finished yet and when a finished one was too short; in either case
// the caller keeps waiting.
bool CRelay::ShortReply(int count) {
    if (count == 0)
        return true;
    if (count >= kMinReplyLength)
        return false;
    ++brokenFrames_;
    TraceReceived(count, "short frame dropped");
    return true;
}

int CRelay::ReceiveCommandReply() {
    std::uint8_t byte = 0;
    if (int r = TakeByte(byte); r >= 0)
        return r;
    int count = Assemble(byte, kReplyCommand, kReplyCommand);
    if (ShortReply(count))
        return kResultPending;
    // The first two digits must be the same decimal digit: "33" gives kResultStatusBase + 3, while
    // "34" gives kResultBadStatus.
    std::uint8_t d = frame_[1];
    const int result =
        d >= '0' && d <= '9' && frame_[2] == d ? kResultStatusBase + (d - '0') : kResultBadStatus;
    TraceReceived(count, Outcome(result));
    return result;
}

int CRelay::ReceiveBlockReply() {
    std::uint8_t byte = 0;
    if (int r = TakeByte(byte); r >= 0)
        return r;
    int count = Assemble(byte, kReplyBlock, kReplyBlock);
    if (ShortReply(count))
        return kResultPending;
    const int result = (frame_[1] == '0' && frame_[2] == '0') ? kResultOk : kResultBadStatus;
    TraceReceived(count, Outcome(result));
    return result;
}

int CRelay::ReceiveUpdateReply() {
    std::uint8_t byte = 0;
    if (int r = TakeByte(byte); r >= 0)
        return r;
    int count = Assemble(byte, kReplyUpdate, kReplyUpdate);
    if (ShortReply(count))
        return kResultPending;
    // These are the two digits UpdateFrame can send, and the reply has to repeat one of them in
    // its first two places.
    bool ok = frame_[1] == frame_[2] && (frame_[1] == '0' || frame_[1] == '2');
    const int result = ok ? kResultOk : kResultBadStatus;
    TraceReceived(count, Outcome(result));
    return result;
}

// Sends `request` up to kAttempts times and returns the first definite result of `step`. Silence,
// a device failure or a failed read costs one attempt; a line error or a bad status is returned at
// once, without another try.
template <typename Step>
int CRelay::Exchange(const std::vector<std::uint8_t>& request, std::chrono::milliseconds timeout, Step step) {
    using clock = std::chrono::steady_clock;
    // Cleared once per exchange, not per attempt, because the reason given at the end covers all
    // attempts.
    brokenFrames_ = 0;
    wrongRows_ = 0;
    for (attemptCount_ = 0; attemptCount_ < kAttempts; ++attemptCount_) {
        // Purging before the request, not after it, discards the same stale bytes but cannot
        // throw away a reply that comes back before the purge would have run (a fast radio, a
        // simulator, or this thread preempted just after the write).
        port_.PurgeInput();
        // A frame cut short in an earlier attempt must not be completed by this attempt's reply.
        ResetAssembler();
        noise_.clear();
        port_.Write(request);
        port_.PurgeOutput();
        if (trace_)
            trace_->Frame(attemptCount_ + 1, TransferTrace::Direction::Sent, request);
        // One deadline for the whole attempt: bytes that trickle in do not extend it.
        const auto deadline = clock::now() + timeout;
        std::size_t lateBytes = 0;
        const char* ending = "time-out";
        for (;;) {
            // Waits only when nothing is queued, so waiting bytes are taken one per turn without a
            // call to WaitInput.
            if (port_.InputCount() == 0) {
                const WaitResult wait = port_.WaitInput(deadline);
                if (wait == WaitResult::Failed)
                    ending = "device failed";
                if (wait != WaitResult::Ready)
                    break; // time-out, or a device failure counted like one
            } else if (clock::now() > deadline && ++lateBytes > kFrameBufferSize) {
                // Bytes that were already waiting when the deadline passed (this process was
                // stopped or starved) still count; a line that never falls silent does not.
                break;
            }
            int r = step();
            if (r == kResultPending)
                continue;
            // From a step this code means that a byte was reported but could not be read; it ends
            // the attempt, not the exchange.
            if (r == kResultNoReply) {
                ending = "read failed";
                break;
            }
            if (r == kResultLineError && trace_)
                trace_->Note(attemptCount_ + 1, "line error");
            return r;
        }
        // Counted here because the next attempt's ResetAssembler wipes the partial frame, and
        // after the last attempt nothing else would record it.
        if (frameCount_ > 0)
            ++brokenFrames_;
        if (trace_) {
            TraceNoise();
            if (frameCount_ > 0) {
                std::vector<std::uint8_t> partial(frame_.begin(), frame_.begin() + frameCount_);
                trace_->Frame(attemptCount_ + 1, TransferTrace::Direction::Received, partial, "cut short");
            }
            trace_->Note(attemptCount_ + 1, ending);
        }
    }
    // Broken frames outrank wrong rows: one of each in three attempts reports BrokenFrames.
    // Exchange sets this only on failure, so it has meaning only after kResultNoReply.
    lastNoReply_ = brokenFrames_ > 0 ? NoReplyKind::BrokenFrames
                   : wrongRows_ > 0  ? NoReplyKind::WrongRows
                                     : NoReplyKind::Nothing;
    if (trace_)
        trace_->Note(kAttempts, "no accepted reply after 3 attempts");
    return kResultNoReply;
}

int CRelay::ReadRow(RadioImage& image, int row) {
    return Exchange(RowReadFrame(row), timeouts_.reply, [&] { return ReceiveRowReply(image, row); });
}

int CRelay::WriteRow(RadioImage& image, int row) {
    // The request is built from the image before the first byte is sent, so repeated attempts send
    // the same data; the image changes only when a reply is accepted.
    return Exchange(RowWriteFrame(row, imageRow(image, static_cast<std::size_t>(row))), timeouts_.reply,
                    [&] { return ReceiveRowReply(image, row); });
}

int CRelay::SendCommand(int kind) {
    return Exchange(CommandFrame(kind), timeouts_.reply, [&] { return ReceiveCommandReply(); });
}

int CRelay::SendUpdateCommand(bool end) {
    // Update commands wait by a time-out of their own, unlike the firmware blocks, which use the
    // ordinary reply time-out.
    return Exchange(UpdateFrame(end), timeouts_.update, [&] { return ReceiveUpdateReply(); });
}

int CRelay::SendFirmwareBlock(const FirmwareImage& firmware, int index) {
    return Exchange(FirmwareBlockFrame(firmware, index), timeouts_.reply,
                    [&] { return ReceiveBlockReply(); });
}
