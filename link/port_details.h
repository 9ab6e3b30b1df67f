#pragma once
// What sysfs and /dev say about one serial port: for a USB adapter its ids, names, serial number
// and driver, the stable /dev/serial/by-id link, and an FTDI chip's latency timer. Both roots are
// parameters so that tests can build a tree of their own.
#include <optional>
#include <string>
#include <vector>

struct PortDetails {
    std::string vendorId;  // "0403"; empty for a port that is not on USB
    std::string productId; // "6001"
    std::string manufacturer;
    std::string product;
    std::string serialNumber;
    std::string driver;   // ftdi_sio, ch341, pl2303, cp210x, cdc_acm ...
    std::string byIdPath; // /dev/serial/by-id/... when udev made one
    std::optional<int> latencyTimerMs;
};

// `ttyEntry` is the port's folder in sysfs (/sys/class/tty/ttyUSB0), `devicePath` its node and
// `devDir` the /dev that holds serial/by-id.
PortDetails ReadPortDetails(const std::string& ttyEntry, const std::string& devicePath,
                            const std::string& devDir);

// The first line of a file (a sysfs attribute, /proc/PID/comm) without trailing blanks; "" when it cannot be
// read.
std::string ReadFirstLine(const std::string& path);

// The link in devDir/serial/by-id that leads to `devicePath`, or "".
std::string ByIdLink(const std::string& devicePath, const std::string& devDir);

// "FTDI FT232R USB UART": the manufacturer and product, either alone when the other is missing.
std::string UsbFriendlyName(const PortDetails& details);

struct PortInfo;

// One line for `tq7440-cli ports`: the friendly name, then the details that are known,
// separated by commas.
std::string PortDescription(const PortInfo& port);

// "Label: value" for the device and each known detail, for a tooltip or a screen reader.
std::vector<std::string> PortDetailLines(const PortInfo& port);
