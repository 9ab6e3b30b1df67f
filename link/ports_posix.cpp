/*
 * Maps COM numbers to Linux devices from two sources: the comN links in the ports folder, which
 * take precedence, and a fixed table of device names. ComPortDevice answers for one number;
 * DiscoverPorts walks sysfs, gives each tty a link's number or else its table number, then adds
 * the links whose targets were not met on the way. Both pass a link through RemoveIfStale before
 * reading its target, so a lookup can delete files in the ports folder.
 */
#include "link/ports_posix.h"
#include "link/port_details_posix.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// `firstCom` is the COM number of the device numbered 0.
struct DeviceRange {
    const char* prefix;
    unsigned firstCom;
};
// 32 numbers each, in COM order.
constexpr DeviceRange kRanges[] = {{"ttyUSB", 1}, {"ttyACM", 33}, {"ttyS", 65}, {"rfcomm", 97}};
constexpr unsigned kRangeSize = 32;

std::string TableDevice(unsigned com, const std::string& devDir) {
    // COM35 falls in the range from 33, so it is ttyACM and 35 - 33 = 2: /dev/ttyACM2. From COM129
    // on no range matches and the result is "".
    for (const auto& r : kRanges)
        if (com >= r.firstCom && com < r.firstCom + kRangeSize)
            return devDir + "/" + r.prefix + std::to_string(com - r.firstCom);
    return {};
}

// The table's COM number for a device name such as "ttyUSB3"; 0 when it has none.
unsigned TableNumber(const std::string& name) {
    for (const auto& r : kRanges) {
        std::string_view prefix = r.prefix;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string digits = name.substr(prefix.size());
        // At most two digits reach stoi, so it cannot overflow. "ttyUSB3" gives 1 + 3 = 4;
        // "ttyS40" passes here but fails the range check below and has no number.
        if (digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
            continue;
        unsigned n = static_cast<unsigned>(std::stoi(digits));
        if (n < kRangeSize)
            return r.firstCom + n;
    }
    return 0;
}

// Follows one link only and does not ask whether the target exists. A relative target counts from
// the link's own folder, not from the working directory.
std::string LinkTarget(const fs::path& link) {
    std::error_code ec;
    fs::path target = fs::read_symlink(link, ec);
    if (ec)
        return {};
    if (target.is_relative())
        target = link.parent_path() / target;
    return target.lexically_normal().string();
}

// "comN" -> N, for N in 1..256.
std::optional<unsigned> LinkNumber(const std::string& name) {
    // Four to six characters span "com1" to "com256". The limit also keeps records such as
    // "com1.pid" from being taken for links.
    if (name.size() < 4 || name.size() > 6 || name.compare(0, 3, "com") != 0)
        return std::nullopt;
    std::string digits = name.substr(3);
    // With a leading zero refused, each number has a single name: "com7" counts, "com07" does not.
    if (!std::all_of(digits.begin(), digits.end(), ::isdigit) || digits[0] == '0')
        return std::nullopt;
    unsigned n = static_cast<unsigned>(std::stoi(digits));
    if (n > kHighestComNumber)
        return std::nullopt;
    return n;
}

// The 8250 driver lists every legacy port slot; a slot without a UART reports type 0.
bool IsPlaceholderUart(const fs::path& ttyEntry) {
    std::error_code ec;
    if (!fs::exists(ttyEntry / "type", ec))
        return false;
    return ReadFirstLine((ttyEntry / "type").string()) == "0";
}

// A link through /dev/serial/by-id names the same device as its ttyUSB node.
bool SameDevice(const std::string& a, const std::string& b) {
    std::error_code ec;
    // With an error code, equivalent gives false instead of throwing when a path is missing, so
    // absent devices match by their text alone.
    return a == b || fs::equivalent(a, b, ec);
}

// True when `link` was made by a simulator that is no longer running; the link and its record
// are then removed, unless the link has been replaced meanwhile.
bool RemoveIfStale(const fs::path& link) {
    // Read before the record is examined, so that the comparison further down can tell whether the
    // link was replaced in between.
    const std::string target = LinkTarget(link);
    const std::string recordPath = SimulatorRecordPath(link.string());
    std::ifstream in(recordPath);
    // No record means that the link is the user's own, and it stays.
    if (!in)
        return false;
    const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    long pid = 0;
    try {
        pid = std::stol(record);
    } catch (const std::exception&) {
        // A record that does not start with a number counts as one of a dead process.
        pid = 0;
    }
    // The whole record is compared, start time included, so another process that has been given
    // the same pid does not keep the link alive.
    if (pid > 0 && ProcessRecord(pid) == record)
        return false;
    std::error_code ec;
    if (LinkTarget(link) == target)
        fs::remove(link, ec);
    fs::remove(recordPath, ec);
    return true;
}

struct Link {
    unsigned number;
    std::string target;
};

std::vector<Link> PortLinks(const std::string& configDir) {
    std::vector<Link> links;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(PortsFolder(configDir), ec)) {
        if (auto n = LinkNumber(entry.path().filename().string())) {
            if (RemoveIfStale(entry.path()))
                continue;
            std::string target = LinkTarget(entry.path());
            if (!target.empty())
                links.push_back({*n, target});
        }
    }
    // directory_iterator has no set order; sorted, the lowest number comes first, which
    // DiscoverPorts relies on when several links lead to one device.
    std::sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.number < b.number; });
    return links;
}

} // namespace

std::string ComPortDevice(unsigned comNumber, const std::string& configDir) {
    unsigned com = NormalizeComNumber(comNumber);
    fs::path link = fs::path(PortsFolder(configDir)) / ("com" + std::to_string(com));
    std::error_code ec;
    // A stale link is removed by the test itself, and the number then falls through to the table.
    if (fs::is_symlink(link, ec) && !RemoveIfStale(link))
        return LinkTarget(link);
    return TableDevice(com, "/dev");
}

std::string SimulatorRecordPath(const std::string& link) {
    return link + ".pid";
}

std::string ProcessRecord(long pid) {
    // Field 22 of /proc/PID/stat is the start time; the name before it may hold spaces and ')'.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return {};
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // The text after the name begins with field 3, the process state, so the count starts at 3 and
    // the start time is the 20th word read.
    for (int n = 3; n <= 22 && fields >> field; ++n) {
        if (n == 22)
            return std::to_string(pid) + " " + field + "\n";
    }
    return {};
}

std::vector<PortInfo> DiscoverPorts(const std::string& configDir, const std::string& sysClassTty,
                                    const std::string& devDir) {
    const std::vector<Link> links = PortLinks(configDir);
    // True when a link has taken this COM number, whatever device it leads to.
    auto linked = [&](unsigned com) {
        return std::any_of(links.begin(), links.end(), [&](const Link& l) { return l.number == com; });
    };

    std::vector<PortInfo> ports;
    auto listed = [&](const std::string& path) {
        return std::any_of(ports.begin(), ports.end(),
                           [&](const PortInfo& p) { return SameDevice(p.devicePath, path); });
    };

    std::vector<std::pair<unsigned, fs::path>> present;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sysClassTty, ec)) {
        std::error_code ec2;
        if (!fs::exists(entry.path() / "device", ec2) || IsPlaceholderUart(entry.path()))
            continue;
        present.emplace_back(TableNumber(entry.path().filename().string()), entry.path());
    }
    // Orders by table number, then by path; entries without a table number carry 0 and come first.
    std::sort(present.begin(), present.end());

    for (const auto& [tableCom, entry] : present) {
        std::string path = devDir + "/" + entry.filename().string();
        // A link can claim the device under another number, or take its table number away.
        unsigned com = 0;
        // The first match wins, which is the link with the lowest number. With com5 leading to
        // /dev/ttyUSB0, that port is listed as COM5, not COM1.
        for (const Link& l : links)
            if (SameDevice(l.target, path)) {
                com = l.number;
                break;
            }
        if (com == 0 && tableCom != 0 && !linked(tableCom))
            com = tableCom;
        // Neither a link nor the table names the device, or a link to another device holds its
        // table number: no COM number reaches it, so it is not listed.
        if (com == 0)
            continue;
        PortDetails details = ReadPortDetails(entry.string(), path, devDir);
        ports.push_back({static_cast<std::uint16_t>(com), path, UsbFriendlyName(details), details});
    }
    for (const Link& l : links) {
        std::error_code ec2;
        // `listed` also sees the links added by this loop, so two links to one device give one
        // entry, under the lower number.
        if (listed(l.target) || !fs::exists(l.target, ec2))
            continue;
        std::string name = l.target.rfind(devDir + "/pts/", 0) == 0 ? "pseudo-terminal" : "";
        ports.push_back({static_cast<std::uint16_t>(l.number), l.target, name, PortDetails{}});
    }
    return ports;
}

std::vector<PortInfo> DiscoverPorts(const std::string& configDir) {
    return DiscoverPorts(configDir, "/sys/class/tty", "/dev");
}
