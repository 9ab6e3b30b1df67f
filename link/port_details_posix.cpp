/*
 * Follows a tty's `device` link in sysfs to its real folder and climbs from there to the USB
 * device that carries the ids. ReadPortDetails drives it: driver and latency timer are read only
 * once a vendor id was found, while the by-id link is looked up for any port. A missing file or
 * link ends as an empty string or nullopt, not as an error.
 */
#include "link/port_details_posix.h"

#include "memory/ascii_text.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A USB tty's device is the interface (cdc_acm) or the usb-serial port below it (ftdi_sio and
// the other usb-serial drivers); the USB device with the ids is the first folder above that
// has idVendor.
constexpr int kLevelsUpToUsbDevice = 3;

// Resolves the whole chain of symlinks, so two names of one node compare equal; a path that does
// not exist gives "".
std::string Canonical(const fs::path& path) {
    std::error_code ec;
    fs::path c = fs::canonical(path, ec);
    return ec ? std::string() : c.string();
}

std::optional<int> ReadNumber(const fs::path& file) {
    std::string text = ReadFirstLine(file.string());
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole line must be the number: "16" gives 16, while "16 ms" or an empty line gives
    // nullopt.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void ReadUsbDevice(const fs::path& device, PortDetails& d) {
    fs::path dir = device;
    // The device's own folder is tried first, then three parents. has_relative_path stops the
    // climb at "/", which is its own parent.
    for (int up = 0; up <= kLevelsUpToUsbDevice && dir.has_relative_path(); ++up, dir = dir.parent_path()) {
        std::string vendor = ReadFirstLine((dir / "idVendor").string());
        if (vendor.empty())
            continue;
        d.vendorId = vendor;
        d.productId = ReadFirstLine((dir / "idProduct").string());
        d.manufacturer = ReadFirstLine((dir / "manufacturer").string());
        d.product = ReadFirstLine((dir / "product").string());
        d.serialNumber = ReadFirstLine((dir / "serial").string());
        return;
    }
}

} // namespace

std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return std::string(TrimEnd(line, "\r "));
}

std::string ByIdLink(const std::string& devicePath, const std::string& devDir) {
    const std::string target = Canonical(devicePath);
    if (target.empty())
        return {};
    std::vector<std::string> links;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(devDir) / "serial/by-id", ec))
        if (entry.is_symlink(ec) && Canonical(entry.path()) == target)
            links.push_back(entry.path().string());
    // One adapter can have several names (if00, if01 ...): take the same one every time.
    std::sort(links.begin(), links.end());
    return links.empty() ? std::string() : links.front();
}

PortDetails ReadPortDetails(const std::string& ttyEntry, const std::string& devicePath,
                            const std::string& devDir) {
    PortDetails d;
    const fs::path link = fs::path(ttyEntry) / "device";
    const std::string device = Canonical(link);
    if (!device.empty()) {
        ReadUsbDevice(device, d);
        if (!d.vendorId.empty()) {
            // `driver` is a link to the driver's folder, whose last component is the name; without
            // the link this stays "".
            d.driver = fs::path(Canonical(link / "driver")).filename().string();
            d.latencyTimerMs = ReadNumber(link / "latency_timer");
        }
    }
    d.byIdPath = ByIdLink(devicePath, devDir);
    return d;
}
