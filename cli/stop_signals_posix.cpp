#include "cli/stop_signals.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

// A signal handler can only reach process-wide state; this is the one piece of it. Lock-free,
// so that the handler may set it and the threads of a fleet transfer may read it.
// The same goes for whether the verb watches for the stop and how many saves are under way.
std::atomic<int> stopSignal{0};
std::atomic<bool> stopWatched{false};
std::atomic<int> savesUnderWay{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void OnStopSignal(int sig) {
    if (stopSignal != 0) {
        // Asked twice: the user means it now.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    stopSignal = sig;
    // Nothing would look at the flag: end here, wherever the verb waits.
    if (!stopWatched && savesUnderWay == 0)
        _exit(128 + sig);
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
