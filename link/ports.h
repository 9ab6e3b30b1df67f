#pragma once
// COM port numbers and the serial ports present. Which device a COM number names is the
// platform's rule (link/ports_posix.h); COM0 and numbers above 256 mean COM1 everywhere.
#include "link/port_details.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr unsigned kHighestComNumber = 256;

// 0 and numbers above 256 become 1.
std::uint16_t NormalizeComNumber(unsigned comNumber);

// The device path for a COM number, or "" when it names none. `configDir` holds ports/; without
// it, ConfigDirectory().
std::string ComPortDevice(unsigned comNumber, const std::string& configDir);
std::string ComPortDevice(unsigned comNumber);

// Where `tq7440-radio-sim --com N` and the user put their links.
std::string PortsFolder(const std::string& configDir);

struct PortInfo {
    std::uint16_t comNumber = 0;
    std::string devicePath;
    std::string friendlyName; // USB manufacturer and product where the device has them
    PortDetails details;
};

// The serial ports present, each device once; `configDir` holds ports/.
std::vector<PortInfo> DiscoverPorts(const std::string& configDir);
// The same, with the ports/ folder of ConfigDirectory().
std::vector<PortInfo> DiscoverPorts();
