#pragma once
// CRelay: the radio's programming protocol over a SerialTransport. Each exchange sends one request
// frame and waits for one reply frame, at most three times; the outcome is a result code (below).
// The frame assembler (the Receive* steps) starts empty at every attempt, so that a reply cut short
// in one attempt is never joined to the next one's.
#include "link/firmware_file.h"
#include "link/transfer_trace.h"
#include "link/transport.h"
#include "memory/ascii_text.h"
#include "memory/image.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// Result codes of the link. 128 + d is a control command's status digit d.
inline constexpr int kResultOk = 0;
inline constexpr int kResultLineError = 1;
inline constexpr int kResultNoReply = 2;
inline constexpr int kResultPending = 3;
inline constexpr int kResultBadStatus = 4;
inline constexpr int kResultOpenError = 16;
inline constexpr int kResultStatusBase = 128;
inline constexpr int kResultBandError = 149;

enum CommandKind { kStartCommand = 0, kEndCommand = 1, kStatusQuery = 2, kEditionQuery = 3 };

// Reply time-out per attempt; tests shorten them.
struct LinkTimeouts {
    std::chrono::milliseconds reply{500};   // rows, control commands, firmware blocks
    std::chrono::milliseconds update{1000}; // update start and end commands
};

// The hexadecimal conversions of the wire: upper-case digits both ways.
struct CSupport {
    static void ByteToDigits(std::uint8_t value, std::uint8_t* out);
    static void RowToDigits(int row, std::uint8_t* out);
    // 0..15 for '0'..'9' and 'A'..'F'; -1 for any other character, which makes its frame broken
    // (a reply holding "G!" or "ff" must never be stored as some other byte).
    static int DigitValue(std::uint8_t c) {
        // The lower-case letters lie above 'F'.
        return c <= 'F' ? HexDigitValue(static_cast<char>(c)) : -1;
    }
};

// What the radio sent during the three attempts of an exchange that got no accepted reply.
enum class NoReplyKind {
    Nothing,      // no frame at all
    BrokenFrames, // frames cut short, overlong, of another kind, or with a character that is no digit
    WrongRows,    // row replies naming other rows than the one asked for
};

class CRelay : public CSupport {
  public:
    static constexpr int kAttempts = 3;
    static constexpr std::size_t kFrameBufferSize = 4096;

    explicit CRelay(SerialTransport& port, LinkTimeouts timeouts = {});
    ~CRelay();
    CRelay(const CRelay&) = delete;
    CRelay& operator=(const CRelay&) = delete;

    bool OpenPort(const std::string& device);
    void ClosePort();
    int LastOpenError() const { return port_.LastOpenError(); }
    // What the last exchange that ended in kResultNoReply heard.
    NoReplyKind LastNoReply() const { return lastNoReply_; }
    // Every frame from here on goes to `trace` (null: none). The trace must outlive the transfers.
    void SetTrace(TransferTrace* trace) { trace_ = trace; }
    TransferTrace* trace() const { return trace_; }
    const LinkTimeouts& timeouts() const { return timeouts_; }

    // Rows 0..1091. Only a reply that names `row` and whose row and data are all digits counts;
    // it is stored in `image` at that row.
    int ReadRow(RadioImage& image, int row);
    // Sends the image row; the radio's echo of that row is stored back over it.
    int WriteRow(RadioImage& image, int row);
    // 128..137, 4, 1 or 2; never 0.
    int SendCommand(int kind);
    // The update start (end = false) or end command with its 1,000 ms attempts.
    int SendUpdateCommand(bool end);
    // One exchange for a firmware block: the block frame and its acknowledgement.
    int SendFirmwareBlock(const FirmwareImage& firmware, int index);

    // One step of the frame assembler for each reply kind; kResultPending while undecided.
    // A row reply that names another row than `row` is a late answer to an earlier request (its
    // retry made the radio answer twice): taking it would leave `row` unread and shift every later
    // exchange onto the previous request's reply, so it is dropped and the wait goes on.
    int ReceiveRowReply(RadioImage& image, int row);
    int ReceiveCommandReply();
    int ReceiveBlockReply();
    int ReceiveUpdateReply();

    // Request frames, byte for byte.
    static std::vector<std::uint8_t> RowReadFrame(int row);
    static std::vector<std::uint8_t> RowWriteFrame(int row, std::span<const std::uint8_t, kRowSize> bytes);
    static std::vector<std::uint8_t> CommandFrame(int kind);
    static std::vector<std::uint8_t> UpdateFrame(bool end);
    static std::vector<std::uint8_t> FirmwareBlockFrame(const FirmwareImage& firmware, int index);

  private:
    // Returns the step's byte, or the step's result when there is no byte to assemble.
    int TakeByte(std::uint8_t& byte);
    // Assembles one byte for a reply kind; the length of a frame of that kind that an LF has just
    // ended, else 0.
    int Assemble(std::uint8_t byte, std::uint8_t lead1, std::uint8_t lead2);
    void ResetAssembler();
    // The received frame of `count` bytes that the assembler has just ended, to the trace.
    void TraceReceived(int count, const char* outcome);
    void TraceNoise();
    // True for no frame, and for a frame too short to be the reply (dropped, to the trace).
    bool ShortReply(int count);
    template <typename Step>
    int Exchange(const std::vector<std::uint8_t>& request, std::chrono::milliseconds timeout, Step step);

    SerialTransport& port_;
    LinkTimeouts timeouts_;
    std::array<std::uint8_t, kFrameBufferSize> frame_{};
    int frameCount_ = 0;
    int attemptCount_ = 0;
    std::uint8_t lastLead_ = 0; // position 0 of the frame the assembler ended last
    int brokenFrames_ = 0;      // in the current exchange
    int wrongRows_ = 0;
    NoReplyKind lastNoReply_ = NoReplyKind::Nothing;
    TransferTrace* trace_ = nullptr;
    std::vector<std::uint8_t> noise_; // bytes dropped while idle, for the trace
};
