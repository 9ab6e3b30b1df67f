#pragma once
// An in-memory serial port for the protocol tests: it records every request and answers through
// a callback, and can report the line errors that a pseudo-terminal cannot produce.
#include "link/transport.h"

#include <cerrno>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class FakePort : public SerialTransport {
  public:
    using Bytes = std::vector<std::uint8_t>;
    // Called for every request written; it may Queue() reply bytes or set lineError.
    std::function<void(const Bytes& request, FakePort& port)> respond;
    std::vector<Bytes> requests;
    std::deque<std::uint8_t> input;
    bool lineError = false;
    int openErrno = 0; // non-zero: Open fails with it
    bool open = false;
    int opens = 0;

    void Queue(const Bytes& bytes) { input.insert(input.end(), bytes.begin(), bytes.end()); }
    void Queue(const std::string& bytes) { input.insert(input.end(), bytes.begin(), bytes.end()); }

    bool Open(const std::string&) override {
        ++opens;
        open = openErrno == 0;
        return open;
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    int LastOpenError() const override { return openErrno; }
    void Write(std::span<const std::uint8_t> bytes) override {
        requests.emplace_back(bytes.begin(), bytes.end());
        if (respond)
            respond(requests.back(), *this);
    }
    std::size_t InputCount() override { return input.size(); }
    // Nothing more will come without a request, so an empty queue is a time-out at once.
    WaitResult WaitInput(std::chrono::steady_clock::time_point) override {
        return input.empty() ? WaitResult::TimedOut : WaitResult::Ready;
    }
    bool LineError() override {
        bool e = lineError;
        lineError = false;
        return e;
    }
    bool ReadByte(std::uint8_t& byte) override {
        if (input.empty())
            return false;
        byte = input.front();
        input.pop_front();
        return true;
    }
    void PurgeInput() override { input.clear(); }
    void PurgeOutput() override {}
};

inline FakePort::Bytes WireBytes(std::initializer_list<int> values) {
    FakePort::Bytes out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// Lead byte, ASCII body, CR LF.
inline FakePort::Bytes Frame(std::uint8_t lead, const std::string& body) {
    FakePort::Bytes out;
    out.reserve(body.size() + 3);
    out.push_back(lead);
    for (char c : body)
        out.push_back(static_cast<std::uint8_t>(c));
    out.push_back(0x0D);
    out.push_back(0x0A);
    return out;
}
