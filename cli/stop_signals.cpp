#include "cli/stop_signals.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

// A signal handler can only reach process-wide state; this is it. Lock-free, so that the handler
// may set it and the threads of a fleet transfer may read it.
std::atomic<int> stopSignal{0};
std::atomic<bool> stopWatched{false};
std::atomic<int> savesUnderWay{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// How long a wait runs on before it looks for a stop signal again.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

} // namespace

StopAction RecordStopSignal(int sig) {
    if (stopSignal != 0)
        return StopAction::Again;
    stopSignal = sig;
    return !stopWatched && savesUnderWay == 0 ? StopAction::EndNow : StopAction::Recorded;
}

int StopSignal() {
    return stopSignal;
}

void WatchStopSignals() {
    stopWatched = true;
}

StopDeferred::StopDeferred() {
    ++savesUnderWay;
}

StopDeferred::~StopDeferred() {
    if (--savesUnderWay == 0 && !stopWatched && stopSignal != 0)
        std::exit(128 + stopSignal);
}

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
