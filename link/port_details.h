#pragma once
// What the system says about one serial port: for a USB adapter its ids, names, serial number and
// driver, the stable path that names it whatever its number, and an FTDI chip's latency timer;
// and the texts that show them.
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

// "FTDI FT232R USB UART": the manufacturer and product, either alone when the other is missing.
std::string UsbFriendlyName(const PortDetails& details);

struct PortInfo;

// One line for `tq7440-cli ports`: the friendly name, then the details that are known,
// separated by commas, with control characters escaped (link/foreign_text.h).
std::string PortDescription(const PortInfo& port);

// "Label: value" for the device and each known detail, for a tooltip or a screen reader; each
// value escaped as PortDescription's.
std::vector<std::string> PortDetailLines(const PortInfo& port);
