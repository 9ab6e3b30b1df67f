/*
 * Gathers received bytes into request frames and builds the radio's answer to each complete one.
 * Feed does the framing: it fills request_, records a finished frame, hands it to Answer and
 * empties the buffer. Answer picks the work by lead byte, updates the image or firmware store, and
 * builds the reply in a scratch vector that the faults then alter by fixed index. BlockReply reads
 * request_ directly, so the buffer must stay filled until Answer returns.
 */
#include "sim/sim_radio.h"

#include "memory/ascii_text.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;
// Lead, 128 hex digits for 64 bytes, the check byte at index 129, and two closing bytes whose
// values are not looked at.
constexpr std::size_t kBlockFrameLength = 132;
constexpr std::size_t kMaxRequestLength = 200;
constexpr std::uint8_t kNoise[] = {0x00, 0x55, 0xEE, 0x0D, 0x0A, 0x7F};

// Does not check its input: '/' gives -1 and 'G' gives 16, so Answer has to range-check the row it
// computes.
int Digit(std::uint8_t c) {
    return c >= 0x41 ? c - 0x37 : c - 0x30;
}

void PutByte(std::vector<std::uint8_t>& out, std::uint8_t v) {
    out.push_back(static_cast<std::uint8_t>(HexDigitChar(v >> 4)));
    out.push_back(static_cast<std::uint8_t>(HexDigitChar(v)));
}

void StatusReply(std::uint8_t lead, std::uint8_t digit, std::vector<std::uint8_t>& out) {
    out.push_back(lead);
    out.insert(out.end(), 5, digit);
    out.push_back(kCr);
    out.push_back(kLf);
}

bool IsRequestLead(std::uint8_t b) {
    return b == 0xF0 || b == 0xF2 || b == 0xFA || b == 0xF4 || b == 0xFD;
}

} // namespace

bool SimRadio::Feed(std::uint8_t byte, std::vector<std::uint8_t>& reply) {
    if (request_.empty()) {
        if (IsRequestLead(byte))
            request_.push_back(byte);
        return false;
    }
    request_.push_back(byte);
    // A block's raw check byte may be an LF, so blocks end by length.
    bool complete = request_[0] == 0xF4 ? request_.size() == kBlockFrameLength : byte == kLf;
    if (!complete) {
        // Gives up on a frame whose LF never came, so a stray lead byte cannot swallow later
        // requests without end. The limit lies above the 132 bytes of a block.
        if (request_.size() > kMaxRequestLength)
            request_.clear();
        return false;
    }
    // Recorded before Answer runs, so dropped and rejected requests are listed too.
    requests_.push_back(request_);
    bool answered = Answer(reply);
    lastRequestLength_ = request_.size();
    request_.clear();
    return answered;
}

void SimRadio::RowReply(std::uint8_t lead, int row, std::vector<std::uint8_t>& out) const {
    const auto digits = static_cast<unsigned>(row);
    out.push_back(lead);
    out.push_back(static_cast<std::uint8_t>(HexDigitChar(digits >> 8)));
    out.push_back(static_cast<std::uint8_t>(HexDigitChar(digits >> 4)));
    out.push_back(static_cast<std::uint8_t>(HexDigitChar(digits)));
    out.push_back('0');
    for (std::uint8_t b : imageRow(image_, static_cast<std::size_t>(row)))
        PutByte(out, b);
    out.push_back(kCr);
    out.push_back(kLf);
}

// Bytes 1 to 129 must add up to 0 modulo 256: 127 digits '0' and one '1' give 0x1801, so the check
// byte has to be 0xFF. A refused block stores nothing, so sending it again does not duplicate
// data.
void SimRadio::BlockReply(bool refuse, std::vector<std::uint8_t>& out) {
    unsigned sum = 0;
    for (std::size_t i = 1; i <= 129; ++i)
        sum += request_[i];
    if (refuse || (sum & 0xFF) != 0) {
        StatusReply(0xF5, '1', out);
        return;
    }
    for (std::size_t j = 0; j < 64; ++j)
        firmware_.push_back(
            static_cast<std::uint8_t>(Digit(request_[1 + 2 * j]) * 16 + Digit(request_[2 + 2 * j])));
    StatusReply(0xF5, '0', out);
}

bool SimRadio::Answer(std::vector<std::uint8_t>& reply) {
    // Unanswered requests count as well. The first is number 1, so a fault number of 0 matches
    // none.
    const long n = ++requestCount_;
    lastReplyDelay_ = std::chrono::milliseconds(0);
    if (faults_.silent || n == faults_.dropAt)
        return false;
    std::vector<std::uint8_t> out;
    const std::uint8_t lead = request_[0];
    const bool badStatus = n == faults_.badStatusAt;
    if (lead == 0xF0 || lead == 0xF2) {
        if (request_.size() < 7)
            return false;
        int row = Digit(request_[1]) * 256 + Digit(request_[2]) * 16 + Digit(request_[3]);
        if (row < 0 || row >= static_cast<int>(kRadioRowCount))
            return false;
        if (lead == 0xF2) {
            // Five leading bytes, 32 data digits and two line-end bytes make 39.
            if (request_.size() < 39)
                return false;
            auto dest = imageRow(image_, static_cast<std::size_t>(row));
            for (std::size_t j = 0; j < kRowSize; ++j)
                dest[j] =
                    static_cast<std::uint8_t>(Digit(request_[5 + 2 * j]) * 16 + Digit(request_[6 + 2 * j]));
            if (faults_.weakRows.count(row))
                dest[5] ^= 0x01; // the echo below shows what was stored
        }
        if (auto late = faults_.lateReplies.find(row); late != faults_.lateReplies.end()) {
            lastReplyDelay_ = late->second;
            faults_.lateReplies.erase(late); // only the first reply
        }
        auto wrong = faults_.wrongRows.find(row);
        // For a wrong row both number and data come from the other row, while a write has already
        // gone to the row asked for.
        RowReply(lead == 0xF0 ? 0xF1 : 0xF3, wrong == faults_.wrongRows.end() ? row : wrong->second, out);
        if (faults_.badDigitRows.count(row))
            out[5] = 'G'; // a link's old digit rule would read it as 16: a wrong byte stored
    } else if (lead == 0xFA) {
        std::uint8_t digit = request_[1];
        if (digit == '4')
            digit = static_cast<std::uint8_t>('0' + faults_.status);
        else if (digit == '6')
            digit = static_cast<std::uint8_t>('0' + faults_.edition);
        StatusReply(0xFB, digit, out);
        if (badStatus)
            out[2] = static_cast<std::uint8_t>(out[1] == '9' ? '8' : out[1] + 1); // two digits that differ
    } else if (lead == 0xF4) {
        BlockReply(badStatus, out);
    } else if (lead == 0xFD) {
        if (request_[1] == '0')
            firmware_.clear();
        StatusReply(0xFE, request_[1], out);
        if (badStatus)
            out[1] = out[2] = '1';
    } else {
        return false;
    }
    // Lead and CR LF survive, so the frame still looks whole and only its digits are unreadable.
    if (n == faults_.corruptAt)
        std::fill(out.begin() + 1, out.end() - 2, static_cast<std::uint8_t>('Z'));
    reply.clear();
    if (faults_.noise)
        reply.assign(std::begin(kNoise), std::end(kNoise));
    reply.insert(reply.end(), out.begin(), out.end());
    return true;
}
