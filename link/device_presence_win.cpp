#include "link/device_presence.h"

#include "files/utf16_win.h"

#include <windows.h>

bool DevicePresent(const std::string& device) {
    // A COM port is a DOS device name while its driver has it: "COM3" of "\\.\COM3".
    const std::string prefix = "\\\\.\\";
    const std::string name = device.rfind(prefix, 0) == 0 ? device.substr(prefix.size()) : device;
    if (name.empty())
        return false;
    wchar_t target[1024];
    return QueryDosDeviceW(Utf16(name).c_str(), target, DWORD(std::size(target))) != 0;
}
