// The Windows serial port's names, ids and open errors. No COM port is opened here: under Wine
// an unmapped one reaches a device of the host.
#include "link/comm.h"
#include "link/open_diagnostics.h"
#include "link/ports_win.h"
#include "support/files.h"

#include <cerrno>
#include <gtest/gtest.h>

TEST(PortsWin, ComNumbersAreTheSystemsOwn) {
    EXPECT_EQ(ComPortDevice(3, ""), "\\\\.\\COM3");
    EXPECT_EQ(ComPortDevice(12, ""), "\\\\.\\COM12");
    EXPECT_EQ(ComPortDevice(0, ""), "\\\\.\\COM1");
    const std::pair<const char*, unsigned> names[] = {
        {"COM3", 3}, {"com12", 12}, {"COM256", 256}, {"COM257", 0},
        {"COM0", 0}, {"COM03", 0},  {"LPT1", 0},     {"COM", 0},
    };
    for (const auto& [name, number] : names)
        EXPECT_EQ(ComNumberOfName(name), number) << name;
}

TEST(PortsWin, UsbIdsAndSerialNumbersFromTheDeviceIds) {
    struct Case {
        const char* hardwareId;
        const char* instanceId;
        const char* vendor;
        const char* product;
        const char* serial;
    };
    const Case cases[] = {
        {"USB\\VID_0403&PID_6001&REV_0600", "USB\\VID_0403&PID_6001\\A1B2C3", "0403", "6001", "A1B2C3"},
        {"FTDIBUS\\COMPORT&VID_0403&PID_6015", "FTDIBUS\\VID_0403+PID_6015+DK0ABCDEA\\0000", "0403", "6015",
         "DK0ABCDE"},
        // Windows makes up an instance id for a device without a serial number: it has '&'.
        {"USB\\VID_1A86&PID_7523&REV_0264", "USB\\VID_1A86&PID_7523\\5&2D9A1C3&0&2", "1a86", "7523", ""},
        {"ACPI\\PNP0501", "ACPI\\PNP0501\\1", "", "", ""},
    };
    for (const Case& c : cases) {
        PortDetails d;
        ParseUsbIds(c.hardwareId, c.instanceId, d);
        EXPECT_EQ(d.vendorId, c.vendor) << c.instanceId;
        EXPECT_EQ(d.productId, c.product) << c.instanceId;
        EXPECT_EQ(d.serialNumber, c.serial) << c.instanceId;
    }
}

TEST(SerialPortWin, OpenErrorsSayWhy) {
    auto port = MakeSerialPort();
    EXPECT_FALSE(port->Open("\\\\.\\TQ7440NoSuchPort"));
    EXPECT_EQ(port->LastOpenError(), ENOENT);
    EXPECT_NE(OpenFailureDetail("\\\\.\\TQ7440NoSuchPort", ENOENT).find("no such port"), std::string::npos);

    // A file is no serial port.
    tqtest::TempDir dir;
    tqtest::WriteFile(dir.file("not-a-port"), "x");
    EXPECT_FALSE(port->Open(dir.file("not-a-port")));
    EXPECT_EQ(port->LastOpenError(), ENOTTY);
    EXPECT_FALSE(port->IsOpen());

    EXPECT_NE(OpenFailureDetail("\\\\.\\COM3", EBUSY).find("another program holds the port"),
              std::string::npos);
}
