/*
 * Builds the text log of a transfer in one growing string. Frame and Note both end in Line, which
 * stamps the time since the last Restart and appends one finished line.
 */
#include "link/transfer_trace.h"

#include "memory/ascii_text.h"

#include <cstdio>

std::string ReadableFrame(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::uint8_t b : bytes) {
        // Doubling the backslash keeps the text unambiguous: the byte 0x10 shows as \x10, while
        // the four characters \x10 show as \\x10.
        if (b == '\\') {
            text += "\\\\";
        } else if (b >= 0x20 && b < 0x7F) {
            text += static_cast<char>(b);
        } else {
            text += "\\x" + HexByteText(b);
        }
    }
    return text;
}

void TransferTrace::Restart(std::string_view title) {
    start_ = std::chrono::steady_clock::now();
    text_.clear();
    text_ += "# ";
    text_ += title;
    text_ += "\n#     ms try dir   frame  outcome\n";
}

void TransferTrace::Line(int attempt, std::string_view direction, std::string_view body,
                         std::string_view outcome) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
            .count();
    // The widest line head just fits: 20 characters for the time, 11 for a 32-bit attempt, 5 for
    // the direction, 3 spaces and the terminating zero make 40. A direction longer than 5
    // characters would use up that margin.
    char head[40];
    std::snprintf(head, sizeof head, "%8lld %3d %-5s ", static_cast<long long>(ms), attempt,
                  std::string(direction).c_str());
    text_ += head;
    text_ += body;
    if (!outcome.empty()) {
        text_ += "  ";
        text_ += outcome;
    }
    text_ += '\n';
}

void TransferTrace::Frame(int attempt, Direction direction, std::span<const std::uint8_t> bytes,
                          std::string_view outcome) {
    Line(attempt,
         direction == Direction::Sent       ? "sent"
         : direction == Direction::Received ? "recv"
                                            : "--",
         ReadableFrame(bytes), outcome);
}

void TransferTrace::Note(int attempt, std::string_view text) {
    Line(attempt, "--", text, {});
}
