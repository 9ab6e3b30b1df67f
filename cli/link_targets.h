#pragma once
// The radios a transfer verb talks to, and programming several of them at once.
#include "link/relay.h"

#include <functional>
#include <string>
#include <vector>

struct LinkTarget {
    std::string device;
    std::string portName; // "COM3", or the device path given
};

struct LinkArgs {
    std::vector<LinkTarget> targets;
    std::string base;
    std::string output;
    bool readFirst = false;
    bool dryRun = false;
    std::string trace; // --trace FILE: the transfer log goes there
    std::vector<std::string> positional;
};

// The detail line under a link failure: what went wrong with which device.
std::string LinkDetail(int code, const LinkTarget& target, const CRelay& relay);

// How one radio of a fleet ended.
struct RadioOutcome {
    int code = 0;                     // the link's result code
    std::string message;              // "OK", or the system's message for the code
    std::vector<std::string> details; // lines printed under the summary, prefixed with the port
    bool verified = true;             // a write whose echoes matched; always true for other verbs
};

// Runs `job` for every target at once, each on its own thread with its own progress line (while
// stderr is a terminal), then prints the summary table: port, device, result, and for writes
// whether the radio verified. 0 when all succeeded and verified, 3 when all succeeded but some
// write did not verify, 1 otherwise.
using RadioJob =
    std::function<RadioOutcome(const LinkTarget& target, const std::function<void(int)>& progress)>;
int RunFleet(const std::vector<LinkTarget>& targets, int progressMaximum, bool writes, const RadioJob& job);
