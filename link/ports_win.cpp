/*
 * Lists the COM ports Windows knows and turns COM numbers into device paths. DiscoverPorts first
 * takes the present devices of the Ports class, with their USB ids and driver details, then adds
 * names found only in the SERIALCOMM key, and sorts the result by number. The order matters,
 * because the second pass skips numbers that the first has already filled in. ComNumberOfName
 * decides in both passes which names count as COM ports.
 */
#include "link/ports_win.h"
#include "files/utf16_win.h"
#include "memory/ascii_text.h"

#include <algorithm>
#include <cctype>
#include <windows.h>

#include <devguid.h>
#include <setupapi.h>

namespace {

// The 4 hexadecimal digits after `key` ("VID_"), in lower case as Linux shows them.
std::string IdAfter(const std::string& text, const std::string& key) {
    // The search ignores case by looking in an upper-case copy, so `key` must be upper case. In
    // "USB\VID_0403&PID_6001" the key "VID_" is at 4 and the id is the four characters from 8;
    // fewer than four left gives "".
    const std::size_t at = Upper(text).find(key);
    if (at == std::string::npos || at + key.size() + 4 > text.size())
        return {};
    return Lower(text.substr(at + key.size(), 4));
}

std::string RegistryString(HKEY key, const wchar_t* name) {
    DWORD type = 0, size = 0;
    // The first call asks only for the size in bytes and the type; anything but a plain string is
    // refused.
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return {};
    // The extra zeroed character ends the text even when the stored value has no terminator, which
    // the registry does not guarantee.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) !=
        ERROR_SUCCESS)
        return {};
    value.resize(wcsnlen(value.c_str(), value.size()));
    return Utf8(value);
}

std::string DeviceProperty(HDEVINFO set, SP_DEVINFO_DATA& info, DWORD property) {
    DWORD type = 0, size = 0;
    // This call is made for the size alone and its result is ignored; a size still 0 means that
    // the device lacks the property.
    SetupDiGetDeviceRegistryPropertyW(set, &info, property, &type, nullptr, 0, &size);
    if (size == 0)
        return {};
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    if (!SetupDiGetDeviceRegistryPropertyW(set, &info, property, &type, reinterpret_cast<BYTE*>(value.data()),
                                           size, nullptr))
        return {};
    // A multi-string (the hardware ids) gives its first string.
    value.resize(wcsnlen(value.c_str(), value.size()));
    return Utf8(value);
}

std::string InstanceId(HDEVINFO set, SP_DEVINFO_DATA& info) {
    wchar_t id[512] = {};
    if (!SetupDiGetDeviceInstanceIdW(set, &info, id, static_cast<DWORD>(std::size(id)), nullptr))
        return {};
    return Utf8(id);
}

void AddPlugAndPlayPorts(std::vector<PortInfo>& ports) {
    HDEVINFO set = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return;
    SP_DEVINFO_DATA info{};
    // SetupAPI rejects the structure unless its size is set before the first call.
    info.cbSize = sizeof info;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &info); ++i) {
        // The device's hardware key, where the port driver keeps PortName and its settings.
        HKEY key = SetupDiOpenDevRegKey(set, &info, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE)
            continue;
        const std::string portName = RegistryString(key, L"PortName");
        std::optional<int> latency;
        DWORD timer = 0, size = sizeof timer, type = 0;
        // FTDI's driver keeps its latency timer here.
        if (RegQueryValueExW(key, L"LatencyTimer", nullptr, &type, reinterpret_cast<BYTE*>(&timer), &size) ==
                ERROR_SUCCESS &&
            type == REG_DWORD)
            latency = static_cast<int>(timer);
        // Closed before the name is judged, so the `continue` below leaves no key open.
        RegCloseKey(key);
        const unsigned com = ComNumberOfName(portName);
        if (com == 0)
            continue; // a printer port (LPT) or a modem without a COM name
        PortInfo port;
        port.comNumber = static_cast<std::uint16_t>(com);
        port.devicePath = "\\\\.\\" + Upper(portName);
        port.friendlyName = DeviceProperty(set, info, SPDRP_FRIENDLYNAME);
        PortDetails& d = port.details;
        // Must see the hardware id for vendor and product and the instance id for the serial
        // number, since neither string holds everything.
        ParseUsbIds(DeviceProperty(set, info, SPDRP_HARDWAREID), InstanceId(set, info), d);
        d.manufacturer = DeviceProperty(set, info, SPDRP_MFG);
        d.product = DeviceProperty(set, info, SPDRP_DEVICEDESC);
        d.driver = DeviceProperty(set, info, SPDRP_SERVICE);
        d.latencyTimerMs = latency;
        if (port.friendlyName.empty())
            port.friendlyName = d.product;
        ports.push_back(port);
    }
    SetupDiDestroyDeviceInfoList(set);
}

// Ports that no Plug and Play device stands for (a legacy or virtual port, Wine's mapped ports).
void AddSerialCommPorts(std::vector<PortInfo>& ports) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        // RegEnumValueW overwrites the size with the length of the name it returned, so it is set
        // again for each value.
        DWORD nameSize = static_cast<DWORD>(std::size(name));
        if (RegEnumValueW(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        // The value's data is the port name ("COM3"); the value's own name is that of the device
        // behind it.
        const unsigned com = ComNumberOfName(RegistryString(key, name));
        // A number that is already listed keeps its entry, which has details this key cannot give.
        if (com == 0 ||
            std::any_of(ports.begin(), ports.end(), [&](const PortInfo& p) { return p.comNumber == com; }))
            continue;
        PortInfo port;
        port.comNumber = static_cast<std::uint16_t>(com);
        port.devicePath = "\\\\.\\COM" + std::to_string(com);
        port.friendlyName = "Serial port (COM" + std::to_string(com) + ")";
        ports.push_back(port);
    }
    RegCloseKey(key);
}

} // namespace

unsigned ComNumberOfName(const std::string& name) {
    // Four to six characters leave one to three digits, so stoul below cannot overflow. "com12"
    // gives 12; "COM03", "COM300" and "LPT1" give 0.
    if (name.size() < 4 || name.size() > 6 || Upper(name.substr(0, 3)) != "COM")
        return 0;
    const std::string digits = name.substr(3);
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }) ||
        digits[0] == '0')
        return 0;
    const unsigned n = static_cast<unsigned>(std::stoul(digits));
    return n <= kHighestComNumber ? n : 0;
}

void ParseUsbIds(const std::string& hardwareId, const std::string& instanceId, PortDetails& d) {
    d.vendorId = IdAfter(hardwareId, "VID_");
    // Without a vendor id the product id is left empty too, and the serial number is not touched.
    d.productId = d.vendorId.empty() ? std::string() : IdAfter(hardwareId, "PID_");
    if (d.vendorId.empty())
        return;
    // USB\VID_x&PID_y\SERIAL: the last part is the serial number unless Windows made one up
    // (it then holds '&'). FTDIBUS\VID_x+PID_y+SERIALA\0000: the serial number with a port letter.
    const std::string upper = Upper(instanceId);
    if (upper.rfind("USB\\", 0) == 0) {
        const std::size_t slash = instanceId.rfind('\\');
        const std::string last = instanceId.substr(slash + 1);
        // The backslash of "USB\" itself is at 3, so a position above 4 means that a later one was
        // found and `last` is a part of its own.
        if (slash > 4 && last.find('&') == std::string::npos)
            d.serialNumber = last;
    } else if (upper.rfind("FTDIBUS\\", 0) == 0) {
        const std::size_t plus = instanceId.rfind('+');
        const std::size_t slash = instanceId.rfind('\\');
        // In "FTDIBUS\VID_0403+PID_6001+A1B2C3A\0000" the last plus is at 25 and the last
        // backslash at 33: 33 - 25 - 2 = 6 characters, "A1B2C3", without the port letter. The
        // condition guarantees at least one character.
        if (plus != std::string::npos && slash != std::string::npos && slash > plus + 2)
            d.serialNumber = instanceId.substr(plus + 1, slash - plus - 2);
    }
}

// The configuration folder plays no part here, and the path is returned whether or not the port is
// present.
std::string ComPortDevice(unsigned comNumber, const std::string&) {
    return "\\\\.\\COM" + std::to_string(NormalizeComNumber(comNumber));
}

std::vector<PortInfo> DiscoverPorts(const std::string&) {
    std::vector<PortInfo> ports;
    AddPlugAndPlayPorts(ports);
    AddSerialCommPorts(ports);
    std::sort(ports.begin(), ports.end(),
              [](const PortInfo& a, const PortInfo& b) { return a.comNumber < b.comNumber; });
    return ports;
}
