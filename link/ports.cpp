/*
 * Holds the COM number rules that need no platform call: the range check, the path of ports/, and
 * the overloads that supply ConfigDirectory() to the platform's own functions.
 */
#include "link/ports.h"
#include "files/config_location.h"
#include "files/utf8_path.h"

#include <filesystem>

namespace fs = std::filesystem;

std::uint16_t NormalizeComNumber(unsigned comNumber) {
    return static_cast<std::uint16_t>((comNumber == 0 || comNumber > kHighestComNumber) ? 1 : comNumber);
}

std::string PortsFolder(const std::string& configDir) {
    return Utf8String(Utf8Path(configDir) / "ports");
}

std::string ComPortDevice(unsigned comNumber) {
    return ComPortDevice(comNumber, ConfigDirectory());
}

std::vector<PortInfo> DiscoverPorts() {
    return DiscoverPorts(ConfigDirectory());
}
