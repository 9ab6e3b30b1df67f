#include "cli/stop_signals.h"

#include <algorithm>
#include <csignal>

namespace {

// A signal handler can only reach process-wide state; this is the one piece of it.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int sig) {
    if (stopSignal != 0) {
        // Asked twice: the user means it now.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    stopSignal = sig;
}

// How long a wait runs on before it looks for a stop signal again.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

} // namespace

void InstallStopSignals() {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, nullptr);
    }
}

int StopSignal() {
    return stopSignal;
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
