// Several radios programmed at once: one thread, port and progress line per radio, then a summary.
#include "cli/link_targets.h"
#include "cli/stop_signals.h"
#include "cli/terminal.h"
#include "cli/verbs.h"
#include "link/comm.h"
#include "link/no_reply_advice.h"
#include "link/open_diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>

// Builds the second line of a failure from what the relay remembers of its last attempt, so it
// needs the relay that returned the code. Codes without a detail give an empty string, which
// callers take as nothing to print.
std::string LinkDetail(int code, const LinkTarget& target, const CRelay& relay) {
    if (code == kResultOpenError) {
        // No device was found for the COM number, so there is no open error to explain.
        if (target.device.empty())
            return target.portName + ": no device has this COM number";
        return OpenFailureDetail(target.device, relay.LastOpenError());
    }
    if (code == kResultNoReply)
        return NoReplyAdvice(relay.LastNoReply(), target.portName, target.device,
                             UsbNameOfDevice(target.device));
    if (code == kResultLineError)
        return target.device + ": line error";
    return {};
}

namespace {

// One line per radio on stderr while it is a terminal; a line is redrawn only when its figure
// changes, under one lock since every radio reports from its own thread.
class FleetProgress {
  public:
    // Keeps a reference to the targets, so the list must outlive this object. The maximum is
    // raised to at least 1 because Update divides by it, and -1 in shown_ matches no real
    // percentage, so a first report gets drawn.
    FleetProgress(const std::vector<LinkTarget>& targets, int maximum)
        : targets_(targets), maximum_(std::max(maximum, 1)), shown_(targets.size(), -1),
          enabled_(StderrIsTerminal()) {
        if (!enabled_)
            return;
        // Prints one line per radio and leaves the cursor just below the last. Update and the
        // destructor count their cursor moves from that resting place.
        for (std::size_t i = 0; i < targets_.size(); ++i)
            std::fprintf(stderr, "%s\n", Line(i, 0).c_str());
    }
    ~FleetProgress() {
        if (!enabled_)
            return;
        // Clear the lines so the summary takes their place.
        std::fprintf(stderr, "\033[%zuA\033[J", targets_.size());
    }
    void Update(std::size_t i, int position) {
        if (!enabled_ || position <= 0)
            return;
        const int percent = position * 100 / maximum_;
        // Covers both the compare with shown_ and the drawing. Without it two threads could mix
        // their cursor moves and redraw the wrong line.
        std::lock_guard lock(mutex_);
        if (percent == shown_[i])
            return;
        shown_[i] = percent;
        // With three radios, the line of index 1 is two above the cursor: go up 2, redraw, come
        // back down 2.
        const std::size_t up = targets_.size() - i;
        std::fprintf(stderr, "\033[%zuA\r\033[K%s\033[%zuB\r", up, Line(i, percent).c_str(), up);
        std::fflush(stderr);
    }

  private:
    std::string Line(std::size_t i, int percent) const {
        constexpr int kWidth = 40;
        // At 25 percent this gives 10 marks of 40. The cap holds the bar to its width if a
        // position passes the maximum.
        std::string bar(static_cast<std::size_t>(std::min(percent * kWidth / 100, kWidth)), '#');
        bar.resize(kWidth, '.');
        char buf[32];
        std::snprintf(buf, sizeof buf, "] %3d%%", percent);
        return targets_[i].portName + " [" + bar + buf;
    }

    const std::vector<LinkTarget>& targets_;
    int maximum_;
    std::vector<int> shown_;
    bool enabled_;
    std::mutex mutex_;
};

} // namespace

int RunFleet(const std::vector<LinkTarget>& targets, int progressMaximum, bool writes, const RadioJob& job) {
    // Sized before any thread starts, so each thread fills its own element without a lock and no
    // element moves.
    std::vector<RadioOutcome> outcomes(targets.size());
    {
        // The inner block ends after the joins, so the progress lines are cleared once no thread
        // can draw and before anything else is printed.
        FleetProgress progress(targets, progressMaximum);
        std::vector<std::thread> threads;
        threads.reserve(targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i)
            threads.emplace_back([&, i] {
                // The index is captured by value since the loop variable moves on while the thread
                // runs. The job itself is shared, so it must bear being called from several
                // threads at once.
                outcomes[i] = job(targets[i], [&progress, i](int position) { progress.Update(i, position); });
            });
        for (std::thread& t : threads)
            t.join();
    }
    std::string table = writes ? "PORT\tDEVICE\tRESULT\tVERIFIED\n" : "PORT\tDEVICE\tRESULT\n";
    bool allOk = true, allVerified = true;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const RadioOutcome& o = outcomes[i];
        const bool ok = o.code == kResultOk;
        allOk = allOk && ok;
        allVerified = allVerified && o.verified;
        table += targets[i].portName + '\t' + targets[i].device + '\t' + o.message;
        // A failed radio shows "-" as its verification means nothing.
        if (writes)
            table += ok ? (o.verified ? "\tyes" : "\tno") : "\t-";
        table += '\n';
        for (const std::string& line : o.details)
            std::fprintf(stderr, "%s: %s\n", targets[i].portName.c_str(), line.c_str());
    }
    // Stopped part-way, the table still says what each radio now holds.
    const bool written = WriteStdout(table);
    // A stop outranks the other results: SIGINT, signal 2, gives 130. Next come a failed print or
    // a failed radio with 1, then an unverified write with 3.
    if (int sig = StopSignal())
        return 128 + sig;
    if (!written)
        return 1;
    if (!allOk)
        return 1;
    return allVerified ? 0 : 3;
}
