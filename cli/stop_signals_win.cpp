#include "cli/stop_signals.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <windows.h>

namespace {

// The console's control handler runs on a thread of its own; this is what it tells the rest.
// The same goes for whether the verb watches for the stop and how many saves are under way.
std::atomic<int> stopSignal{0};
std::atomic<bool> stopWatched{false};
std::atomic<int> savesUnderWay{0};

// The numbers that the exit status reports, as the POSIX program gives them (128 + N).
constexpr int kInterrupt = SIGINT; // Ctrl+C
constexpr int kBreak = SIGBREAK;   // Ctrl+Break
constexpr int kHangUp = 1;         // the console closed, the user logged off, the system shut down

int SignalOf(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
        return kInterrupt;
    case CTRL_BREAK_EVENT:
        return kBreak;
    default:
        return kHangUp;
    }
}

BOOL WINAPI OnConsoleEvent(DWORD event) {
    const int sig = SignalOf(event);
    if (stopSignal != 0 && (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT))
        ExitProcess(128 + sig); // asked twice: the user means it now
    stopSignal = sig;
    // Nothing would look at the flag: end here, wherever the verb waits.
    if (!stopWatched && savesUnderWay == 0)
        ExitProcess(128 + sig);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    // For a closing console the process ends when this returns: give the transfer the tenth of a
    // second it takes to close the port, and a file being written the time to be finished.
    Sleep(2000);
    return TRUE;
}

} // namespace

void InstallStopSignals() {
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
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
