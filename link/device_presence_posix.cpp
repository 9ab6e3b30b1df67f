#include "link/device_presence.h"

#include <sys/stat.h>

bool DevicePresent(const std::string& device) {
    // Follows a ports/ link to its device, so that a link left behind counts as absent.
    struct stat info {};
    return !device.empty() && stat(device.c_str(), &info) == 0;
}
