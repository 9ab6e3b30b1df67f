#pragma once
// The radio side of the programming protocol, for tq7440-radio-sim: it assembles request frames
// from the PC and produces the radio's replies, with the faults the options ask for.
#include "memory/image.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

struct SimFaults {
    int status = 4;             // digit answered to the status query
    int edition = 6;            // digit answered to the edition query
    bool silent = false;        // never answer
    long dropAt = 0;            // ignore the Nth request (1-based; 0 = none)
    long badStatusAt = 0;       // answer the Nth command, block or update request with a wrong status
    long corruptAt = 0;         // replace the digits of the Nth reply with non-digits
    bool noise = false;         // stray non-lead bytes before every reply
    std::set<int> weakRows;     // rows stored with bit 0 of byte 5 inverted when written
    std::set<int> badDigitRows; // every reply for the row carries a 'G' for its first data digit
    // The first reply to a request for the row comes this late (on top of any latency).
    std::map<int, std::chrono::milliseconds> lateReplies;
    std::map<int, int> wrongRows; // a request for the row is answered with the other row
};

class SimRadio {
  public:
    SimRadio(RadioImage& image, SimFaults faults) : image_(image), faults_(faults) {}

    // Feeds one received byte. When it completes a request that gets an answer, the reply is
    // put in `reply` (noise included) and true is returned.
    bool Feed(std::uint8_t byte, std::vector<std::uint8_t>& reply);
    bool Collecting() const { return !request_.empty(); }
    // Length of the request that the last reply answers, for pacing.
    std::size_t LastRequestLength() const { return lastRequestLength_; }
    // How much later than usual the last reply goes out (--late-reply).
    std::chrono::milliseconds LastReplyDelay() const { return lastReplyDelay_; }
    // Every complete request received, in order.
    const std::vector<std::vector<std::uint8_t>>& Requests() const { return requests_; }
    // Firmware bytes acknowledged since the last update start command, in the order received.
    const std::vector<std::uint8_t>& Firmware() const { return firmware_; }

  private:
    bool Answer(std::vector<std::uint8_t>& reply);
    void RowReply(std::uint8_t lead, int row, std::vector<std::uint8_t>& reply) const;
    // Stores a block whose check byte is right and acknowledges it; anything else gets status 1.
    void BlockReply(bool refuse, std::vector<std::uint8_t>& reply);

    RadioImage& image_;
    SimFaults faults_;
    std::vector<std::uint8_t> request_;
    std::vector<std::uint8_t> firmware_;
    std::vector<std::vector<std::uint8_t>> requests_;
    long requestCount_ = 0;
    std::size_t lastRequestLength_ = 0;
    std::chrono::milliseconds lastReplyDelay_{0};
};
