#pragma once
// The details of link/port_details.h as sysfs and /dev give them. Both roots are parameters so
// that tests can build a tree of their own.
#include "link/port_details.h"

#include <string>

// `ttyEntry` is the port's folder in sysfs (/sys/class/tty/ttyUSB0), `devicePath` its node and
// `devDir` the /dev that holds serial/by-id.
PortDetails ReadPortDetails(const std::string& ttyEntry, const std::string& devicePath,
                            const std::string& devDir);

// The first line of a file (a sysfs attribute, /proc/PID/comm) without trailing blanks; "" when it cannot be
// read.
std::string ReadFirstLine(const std::string& path);

// The link in devDir/serial/by-id that leads to `devicePath`, or "".
std::string ByIdLink(const std::string& devicePath, const std::string& devDir);
