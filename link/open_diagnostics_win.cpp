/*
 * Explains on Windows why a port did not open, choosing the text by errno value. For a missing
 * port it lists those present and then searches the USB devices for a known adapter that lacks a
 * driver. That search yields an empty string when it finds none or cannot run.
 */
#include "files/utf16_win.h"
#include "link/open_diagnostics.h"
#include "link/ports.h"
#include "link/ports_win.h"

#include <cerrno>
#include <cstring>
#include <windows.h>

#include <cfgmgr32.h>
#include <setupapi.h>

namespace {

// The common adapter chips, whose drivers Windows may not have.
constexpr const char* kAdapterIds[][2] = {
    {"0403", "6001"}, {"0403", "6015"}, {"067b", "2303"}, {"10c4", "ea60"}, {"1a86", "7523"},
};

std::string AdapterWithoutDriver() {
    // All classes are asked for because a device without a driver may have no setup class yet;
    // DIGCF_PRESENT leaves out adapters that are unplugged.
    HDEVINFO set = SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return {};
    std::string found;
    SP_DEVINFO_DATA info{};
    // SetupAPI rejects the structure unless its size is filled in before the call.
    info.cbSize = sizeof info;
    for (DWORD i = 0; found.empty() && SetupDiEnumDeviceInfo(set, i, &info); ++i) {
        ULONG status = 0, problem = 0;
        // Only a failed or absent driver installation counts; a device that is disabled or has
        // another problem is passed over.
        if (CM_Get_DevNode_Status(&status, &problem, info.DevInst, 0) != CR_SUCCESS ||
            !(status & DN_HAS_PROBLEM) ||
            (problem != CM_PROB_FAILED_INSTALL && problem != CM_PROB_NOT_CONFIGURED))
            continue;
        wchar_t id[512] = {};
        if (!SetupDiGetDeviceInstanceIdW(set, &info, id, static_cast<DWORD>(std::size(id)), nullptr))
            continue;
        PortDetails d;
        ParseUsbIds(Utf8(id), "", d);
        // The comparison is exact, so the ids must come out of ParseUsbIds in lower case to match
        // entries such as 10c4:ea60.
        for (const auto& known : kAdapterIds)
            if (d.vendorId == known[0] && d.productId == known[1])
                found = d.vendorId + ":" + d.productId;
    }
    // The loop has no return in it, so the device list is freed on each path that obtained it.
    SetupDiDestroyDeviceInfoList(set);
    return found;
}

std::string MissingDetail(const std::string& device) {
    std::string text = device + ": no such port. ";
    const std::vector<PortInfo> ports = DiscoverPorts();
    if (ports.empty()) {
        text += "No serial port is present: is the cable plugged in?";
    } else {
        text += "Ports present:";
        for (std::size_t i = 0; i < ports.size(); ++i) {
            text += (i ? ", COM" : " COM") + std::to_string(ports[i].comNumber);
            if (!ports[i].friendlyName.empty())
                text += " (" + ports[i].friendlyName + ")";
        }
        text += ".";
    }
    // Checked even when other ports are listed, since the adapter the user wants may be the one
    // without a driver.
    if (const std::string adapter = AdapterWithoutDriver(); !adapter.empty())
        text +=
            " A USB serial adapter (" + adapter +
            ") is plugged in without a driver: install the driver for its chip (Windows Update offers it, "
            "or the chip maker's site), then plug the cable in again.";
    return text;
}

} // namespace

std::string OpenFailureDetail(const std::string& device, int sysError) {
    switch (sysError) {
    // Windows denies access to a port that is already open elsewhere, so EACCES is treated as busy
    // here, not as a matter of permissions.
    case EBUSY:
    case EACCES:
        // Windows does not say which program has it.
        return device + ": another program holds the port. Close the program that uses it (another "
                        "programming or terminal program) and try again.";
    case ENOENT:
    case ENODEV:
        return MissingDetail(device);
    case ENOTTY:
        return device + ": not a serial port";
    default:
        return device + ": " + std::strerror(sysError);
    }
}
