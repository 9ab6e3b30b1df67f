#include "link/open_diagnostics_posix.h"
#include "files/config_location.h"
#include "link/foreign_text.h"
#include "link/port_details_posix.h"
#include "link/ports_posix.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// WCH's CH340, the chip that brltty's udev rules claim on several distributions.
constexpr const char* kCh340Vendor = "1a86";
constexpr const char* kCh340Product = "7523";

bool SameFile(const struct stat& a, const struct stat& b) {
    // A device node can be reached through several paths and mounts; its device number is the same.
    if (S_ISCHR(a.st_mode) && S_ISCHR(b.st_mode))
        return a.st_rdev == b.st_rdev;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "/dev/serial/by-id/usb-... (/dev/ttyUSB0)" for a link, else the path alone.
std::string DeviceLabel(const std::string& device) {
    std::error_code ec;
    fs::path target = fs::canonical(device, ec);
    if (ec || target == fs::path(device))
        return device;
    return device + " (" + target.string() + ")";
}

std::string PermissionDetail(const std::string& device) {
    std::string text = DeviceLabel(device) + ": permission denied. ";
    struct stat st {};
    group* g = stat(device.c_str(), &st) == 0 ? getgrgid(st.st_gid) : nullptr;
    if (!g)
        return text + "Your user must be in the group that owns the device (ls -l " + device +
               " shows it); log out and in again after adding it.";
    const std::string name = g->gr_name;
    return text + "The device belongs to the group '" + name + "': run `sudo usermod -aG " + name +
           " $USER`, then log out and in again.";
}

std::string BusyDetail(const std::string& device, const std::string& procDir) {
    std::string text = DeviceLabel(device) + ": ";
    const std::vector<PortHolder> holders = ProcessesHolding(device, procDir);
    if (holders.empty())
        return text + "another program holds the port (not one this user can see: `sudo fuser -v " + device +
               "` names it). Close it and try again.";
    std::string names;
    bool modemManager = false;
    for (const PortHolder& h : holders) {
        names += (names.empty() ? "" : ", ") + h.name + " (pid " + std::to_string(h.pid) + ")";
        modemManager = modemManager || h.name == "ModemManager";
    }
    text += "the port is held by " + names + ". ";
    if (modemManager)
        return text +
               "ModemManager probes serial adapters as modems: tq7440's udev rule (60-tq7440.rules, "
               "installed with the package) tells it to leave them alone; unplug the cable and plug it "
               "in again. Until then `sudo systemctl stop ModemManager` frees the port.";
    return text + "Close that program and try again.";
}

// A CH340 on the USB bus with no ttyUSB under any of its interfaces: something else claimed it.
bool Ch340WithoutPort(const std::string& sysDir) {
    std::error_code ec;
    for (const auto& usb : fs::directory_iterator(fs::path(sysDir) / "bus/usb/devices", ec)) {
        const fs::path dev = usb.path();
        if (ReadFirstLine((dev / "idVendor").string()) != kCh340Vendor ||
            ReadFirstLine((dev / "idProduct").string()) != kCh340Product)
            continue;
        bool hasPort = false;
        std::error_code ec2;
        for (const auto& iface : fs::directory_iterator(dev, ec2)) {
            std::error_code ec3;
            for (const auto& child : fs::directory_iterator(iface.path(), ec3))
                hasPort = hasPort || child.path().filename().string().rfind("ttyUSB", 0) == 0;
        }
        if (!hasPort)
            return true;
    }
    return false;
}

std::string MissingDetail(const std::string& device, const OpenDiagnosticsRoots& roots) {
    std::string text = device + ": no such device. ";
    const std::string configDir = roots.configDir.empty() ? ConfigDirectory() : roots.configDir;
    const std::vector<PortInfo> ports =
        DiscoverPorts(configDir, (fs::path(roots.sysDir) / "class/tty").string(), roots.devDir);
    if (ports.empty()) {
        text += "No serial port is present: is the cable plugged in?";
    } else {
        text += "Ports present:";
        for (std::size_t i = 0; i < ports.size(); ++i) {
            text += (i ? ", COM" : " COM") + std::to_string(ports[i].comNumber) + " " + ports[i].devicePath;
            if (!ports[i].friendlyName.empty())
                text += " (" + ports[i].friendlyName + ")";
        }
        text += ".";
    }
    std::error_code ec;
    const bool brltty = std::any_of(roots.brlttyPrograms.begin(), roots.brlttyPrograms.end(),
                                    [&](const std::string& p) { return fs::exists(p, ec); });
    if (brltty && Ch340WithoutPort(roots.sysDir))
        text += " A CH340 adapter (1a86:7523) is plugged in but has no serial port: brltty, the braille "
                "display service, may have claimed it. If you use no braille display, run `sudo apt remove "
                "brltty` (or `sudo systemctl mask brltty-udev.service`), then plug the cable in again.";
    return text;
}

std::string Detail(const std::string& device, int sysError, const OpenDiagnosticsRoots& roots) {
    switch (sysError) {
    case EACCES:
    case EPERM:
        return PermissionDetail(device);
    case EBUSY:
        return BusyDetail(device, roots.procDir);
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return MissingDetail(device, roots);
    case ENOTTY:
        return DeviceLabel(device) + ": not a serial port";
    default:
        return DeviceLabel(device) + ": " + std::strerror(sysError);
    }
}

// Unix98 pseudo-terminals: the slaves' majors, and the master multiplexer /dev/ptmx.
constexpr unsigned kPtySlaveFirstMajor = 136;
constexpr unsigned kPtySlaveLastMajor = 143;
constexpr unsigned kPtmxMajor = 5;
constexpr unsigned kPtmxMinor = 2;

// The index N of /dev/pts/N, or -1 when the device is no pseudo-terminal's slave.
long PtyIndex(const struct stat& st) {
    if (!S_ISCHR(st.st_mode) || major(st.st_rdev) < kPtySlaveFirstMajor ||
        major(st.st_rdev) > kPtySlaveLastMajor)
        return -1;
    return static_cast<long>((major(st.st_rdev) - kPtySlaveFirstMajor) * 256 + minor(st.st_rdev));
}

// Whether the descriptor `fd` of a process is the master end of pseudo-terminal `index`: the
// kernel names the pair in the descriptor's fdinfo ("tty-index:").
bool IsPtyMaster(const fs::path& procPid, const std::string& fd, const struct stat& st, long index) {
    if (!S_ISCHR(st.st_mode) || major(st.st_rdev) != kPtmxMajor || minor(st.st_rdev) != kPtmxMinor)
        return false;
    std::ifstream info(procPid / "fdinfo" / fd);
    for (std::string line; std::getline(info, line);)
        if (line.rfind("tty-index:", 0) == 0)
            return std::atol(line.c_str() + 10) == index;
    return false;
}

} // namespace

std::vector<PortHolder> ProcessesHolding(const std::string& device, const std::string& procDir) {
    std::vector<PortHolder> holders;
    struct stat wanted {};
    if (stat(device.c_str(), &wanted) != 0)
        return holders;
    const long ptyIndex = PtyIndex(wanted);
    std::error_code ec;
    for (const auto& proc : fs::directory_iterator(procDir, ec)) {
        const std::string pid = proc.path().filename().string();
        if (!IsNumber(pid))
            continue;
        // Other users' descriptors are hidden unless we are root; skip what we may not read.
        bool holds = false;
        bool otherEnd = false;
        std::error_code ec2;
        for (const auto& fd : fs::directory_iterator(proc.path() / "fd", ec2)) {
            struct stat st {};
            if (stat(fd.path().c_str(), &st) != 0)
                continue;
            holds = holds || SameFile(st, wanted);
            otherEnd = otherEnd || (ptyIndex >= 0 &&
                                    IsPtyMaster(proc.path(), fd.path().filename().string(), st, ptyIndex));
        }
        // The program on the master end of a pseudo-terminal (the simulated radio) keeps its own
        // slave open too: it is the line's other end, not a program competing for the port.
        if (holds && !otherEnd)
            holders.push_back(
                {static_cast<pid_t>(std::stol(pid)), ReadFirstLine((proc.path() / "comm").string())});
    }
    std::sort(holders.begin(), holders.end(),
              [](const PortHolder& a, const PortHolder& b) { return a.pid < b.pid; });
    return holders;
}

std::string OpenFailureDetail(const std::string& device, int sysError, const OpenDiagnosticsRoots& roots) {
    // Device paths, process names and adapter names may hold any bytes.
    return PrintableText(Detail(device, sysError, roots));
}

std::string OpenFailureDetail(const std::string& device, int sysError) {
    return OpenFailureDetail(device, sysError, OpenDiagnosticsRoots{});
}
