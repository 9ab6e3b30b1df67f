#include "cli/stop_signals.h"

#include <algorithm>

namespace {

// How long a wait runs on before it looks for a stop signal again.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

} // namespace

void StoppablePort::Write(std::span<const std::uint8_t> bytes) {
    if (StopSignal() == 0)
        port_.Write(bytes);
}

std::size_t StoppablePort::InputCount() {
    return StopSignal() == 0 ? port_.InputCount() : 0;
}

WaitResult StoppablePort::WaitInput(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (StopSignal() != 0)
            return WaitResult::Failed;
        const auto slice = std::min(deadline, std::chrono::steady_clock::now() + kStopCheck);
        const WaitResult r = port_.WaitInput(slice);
        if (r != WaitResult::TimedOut || slice >= deadline)
            return r;
    }
}
