#pragma once
// COM numbers on Linux. COMn is the device that the link "comN" in the ports/ folder of the
// configuration folder points to; without one, COM1-32 are /dev/ttyUSB0-31, COM33-64
// /dev/ttyACM0-31, COM65-96 /dev/ttyS0-31, COM97-128 /dev/rfcomm0-31, and other numbers have no
// device.
#include "link/ports.h"

#include <string>
#include <vector>

// tq7440-radio-sim records itself beside its link ports/comN, in comN.pid: its pid and start
// time, so that a link whose simulator is gone (killed, or its pid taken by another process) is
// recognised. Such a stale link is never followed: looking a COM number up removes it and falls
// back to the table. Links without a record are the user's own and always count.
std::string SimulatorRecordPath(const std::string& link);
// "PID START\n" for a running process; "" when there is none.
std::string ProcessRecord(long pid);

// The serial devices present (from `sysClassTty`, normally /sys/class/tty) that have a COM number,
// followed by the ports/ links whose devices exist; each device once, in that order.
std::vector<PortInfo> DiscoverPorts(const std::string& configDir, const std::string& sysClassTty,
                                    const std::string& devDir = "/dev");
