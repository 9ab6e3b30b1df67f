#include "cli/stop_signals.h"

#include <csignal>
#include <windows.h>

namespace {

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

// Runs on a thread of its own, which the system starts for each console event.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    const int sig = SignalOf(event);
    const bool key = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
    const StopAction action = RecordStopSignal(sig);
    if (action == StopAction::EndNow || (action == StopAction::Again && key))
        ExitProcess(128 + sig);
    if (key)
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
