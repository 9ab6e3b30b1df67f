/*
 * Installs one handler for three signals, which passes each to RecordStopSignal and acts on the
 * answer.
 */
#include "cli/stop_signals.h"

#include <csignal>
#include <unistd.h>

namespace {

void OnStopSignal(int sig) {
    switch (RecordStopSignal(sig)) {
    case StopAction::Again:
        // The signal is blocked while its handler runs, so the raised one arrives on return and
        // meets the default action.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    case StopAction::EndNow:
        _exit(128 + sig);
    case StopAction::Recorded:
        return;
    }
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
