#include "cli/stop_signals.h"

#include <atomic>
#include <csignal>

namespace {

// A signal handler can only reach process-wide state; this is the one piece of it. Lock-free,
// so that the handler may set it and the threads of a fleet transfer may read it.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnStopSignal(int sig) {
    if (stopSignal != 0) {
        // Asked twice: the user means it now.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    stopSignal = sig;
}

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
