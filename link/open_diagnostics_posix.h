#pragma once
// Why a serial port would not open, on Linux. A permission error names the group that owns the device and the
// command that adds the user to it; a busy port names the process that holds it (from /proc/*/fd); a missing
// device lists the ports that are present and, when brltty is installed and a CH340 adapter is
// plugged in without a serial port, says that brltty may have claimed it.
#include "link/open_diagnostics.h"

#include <string>
#include <sys/types.h>
#include <vector>

// Where the diagnosis looks; tests point these at trees of their own.
struct OpenDiagnosticsRoots {
    std::string sysDir = "/sys";
    std::string devDir = "/dev";
    std::string procDir = "/proc";
    std::string configDir; // holds ports/; empty means ConfigDirectory()
    std::vector<std::string> brlttyPrograms = {"/usr/bin/brltty", "/bin/brltty", "/usr/sbin/brltty"};
};

// OpenFailureDetail() with the diagnosis looking in `roots`.
std::string OpenFailureDetail(const std::string& device, int sysError, const OpenDiagnosticsRoots& roots);

struct PortHolder {
    pid_t pid = 0;
    std::string name; // the process's command name
};

// The processes with a descriptor open on `device`, as far as this user may see them.
std::vector<PortHolder> ProcessesHolding(const std::string& device, const std::string& procDir = "/proc");
