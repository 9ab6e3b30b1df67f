#pragma once
// The transfer log: one line per frame sent or received, for finding out what a cable or adapter
// did. Each line holds the milliseconds since Restart(), the attempt (1..3), the direction, the
// frame as readable text (bytes outside printable ASCII as \xNN) and, for a received frame or the
// end of an attempt, the outcome. CRelay writes it while a transfer runs on one thread; read it
// once the transfer has ended.
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TransferTrace {
  public:
    enum class Direction { Sent, Received, Event };

    // Empties the log and starts its clock; `title` becomes its first line ("# read COM1 ...").
    void Restart(std::string_view title);
    void Frame(int attempt, Direction direction, std::span<const std::uint8_t> bytes,
               std::string_view outcome = {});
    // A line without a frame: the port opened, an attempt's time-out.
    void Note(int attempt, std::string_view text);
    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }

  private:
    void Line(int attempt, std::string_view direction, std::string_view body, std::string_view outcome);

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::string text_;
};

// The frame as the log shows it: printable ASCII as it is (a backslash doubled), every other byte
// as \xNN.
std::string ReadableFrame(std::span<const std::uint8_t> bytes);
