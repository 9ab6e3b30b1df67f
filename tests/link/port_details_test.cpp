// What discovery tells about each kind of port, over sysfs and /dev trees built here.
#include "link/port_details.h"
#include "link/ports_posix.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "fake_sysfs.h"

namespace fs = std::filesystem;

namespace {

// An FTDI adapter with its by-id link and latency timer, a CH340, a CDC ACM board and a
// motherboard UART; the user linked COM5 to the FTDI adapter's by-id name.
struct FourPorts {
    FakeSysfs sys;
    // Filled in by the constructor, because the tests build their expected values from these
    // paths: the by-id links become part of the descriptions, and config is the folder handed to
    // DiscoverPorts.
    std::string ftdiById, ch340ById, config;
    FourPorts() {
        auto ftdi = sys.UsbDevice("1-1", {{"idVendor", "0403"},
                                          {"idProduct", "6001"},
                                          {"manufacturer", "FTDI"},
                                          {"product", "FT232R USB UART"},
                                          {"serial", "A1B2C3"}});
        // UsbSerialPort returns the folder that takes the port's own attributes. The 16 written
        // there comes back as latencyTimerMs; a port without this attribute reports nullopt.
        sys.Attribute(sys.UsbSerialPort(ftdi, "ttyUSB0", "ftdi_sio"), "latency_timer", "16");
        ftdiById = sys.ByIdLink("usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0", "ttyUSB0");
        // No manufacturer and no serial: the friendly name is then the product alone, and the
        // description leaves the serial out.
        auto ch340 =
            sys.UsbDevice("1-2", {{"idVendor", "1a86"}, {"idProduct", "7523"}, {"product", "USB Serial"}});
        sys.UsbSerialPort(ch340, "ttyUSB1", "ch341");
        ch340ById = sys.ByIdLink("usb-1a86_USB_Serial-if00-port0", "ttyUSB1");
        // The opposite gap: without a product the manufacturer alone becomes the name. No by-id
        // link is made for this board either, so its byIdPath has to stay empty.
        auto acm = sys.UsbDevice("1-3", {{"idVendor", "2341"},
                                         {"idProduct", "0043"},
                                         {"manufacturer", "Arduino (www.arduino.cc)"},
                                         {"serial", "85734323231351F0E0A1"}});
        sys.AcmPort(acm, "ttyACM0");
        auto uart = fs::path(sys.sys()) / "devices/platform/serial8250";
        sys.Tty("ttyS0", uart, "serial8250");
        // A type other than 0 marks an 8250 port with hardware behind it; a placeholder of type 0
        // would not be listed.
        sys.Attribute(fs::path(sys.classTty()) / "ttyS0", "type", "4");
        config = sys.scratch("config");
        fs::create_directories(config + "/ports");
        // Two links in a row: com5 leads to the by-id name, and that leads to ttyUSB0. Discovery
        // has to follow both to see that this is the adapter it found in sysfs; by the number
        // table alone ttyUSB0 would be COM1.
        fs::create_symlink(ftdiById, config + "/ports/com5");
    }
};

} // namespace

// The list follows the devices, not the COM numbers, so COM5 stands before COM2. Ports without a
// link take their table number: ttyUSB1 is COM2, ttyACM0 COM33, ttyS0 COM65.
TEST(PortDetails, EachKindOfPort) {
    FourPorts f;
    const auto ports = DiscoverPorts(f.config, f.sys.classTty(), f.sys.dev());
    struct Expected {
        unsigned com;
        std::string device, name, vendor, product, driver, byId, description;
        std::optional<int> latency;
    } expected[] = {
        // The link through by-id claims the adapter: it is listed once, as COM5.
        {5, f.sys.node("ttyUSB0"), "FTDI FT232R USB UART", "0403", "6001", "ftdi_sio", f.ftdiById,
         "FTDI FT232R USB UART, 0403:6001, serial A1B2C3, ftdi_sio, latency timer 16 ms, " + f.ftdiById, 16},
        {2, f.sys.node("ttyUSB1"), "USB Serial", "1a86", "7523", "ch341", f.ch340ById,
         "USB Serial, 1a86:7523, ch341, " + f.ch340ById, std::nullopt},
        {33, f.sys.node("ttyACM0"), "Arduino (www.arduino.cc)", "2341", "0043", "cdc_acm", "",
         "Arduino (www.arduino.cc), 2341:0043, serial 85734323231351F0E0A1, cdc_acm", std::nullopt},
        {65, f.sys.node("ttyS0"), "", "", "", "", "", "", std::nullopt},
    };
    // Fatal on a mismatch, since the loop indexes both lists with the same i. A second entry for
    // the linked adapter would also show up here.
    ASSERT_EQ(ports.size(), std::size(expected));
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const PortInfo& p = ports[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.device);
        EXPECT_EQ(p.comNumber, e.com);
        EXPECT_EQ(p.devicePath, e.device);
        EXPECT_EQ(p.friendlyName, e.name);
        EXPECT_EQ(p.details.vendorId, e.vendor);
        EXPECT_EQ(p.details.productId, e.product);
        EXPECT_EQ(p.details.driver, e.driver);
        EXPECT_EQ(p.details.byIdPath, e.byId);
        EXPECT_EQ(p.details.latencyTimerMs, e.latency);
        EXPECT_EQ(PortDescription(p), e.description);
    }
}

// Only known facts get a line. The USB adapter has no "Name:" line, as its manufacturer and
// product lines already say it; the UART is left with its device alone.
TEST(PortDetails, LinesForATooltip) {
    FourPorts f;
    const auto ports = DiscoverPorts(f.config, f.sys.classTty(), f.sys.dev());
    ASSERT_EQ(ports.size(), 4u);
    EXPECT_EQ(PortDetailLines(ports[0]), (std::vector<std::string>{
                                             "Device: " + f.sys.node("ttyUSB0"),
                                             "Stable path: " + f.ftdiById,
                                             "USB id: 0403:6001",
                                             "Manufacturer: FTDI",
                                             "Product: FT232R USB UART",
                                             "Serial number: A1B2C3",
                                             "Driver: ftdi_sio",
                                             "Latency timer: 16 ms",
                                         }));
    EXPECT_EQ(PortDetailLines(ports[3]), std::vector<std::string>{"Device: " + f.sys.node("ttyS0")});
    // Built by hand with empty details: a friendly name that comes from no USB descriptor gets a
    // "Name:" line.
    PortInfo pty{7, "/dev/pts/3", "pseudo-terminal", {}};
    EXPECT_EQ(PortDetailLines(pty),
              (std::vector<std::string>{"Device: /dev/pts/3", "Name: pseudo-terminal"}));
}

// A descriptor holds whatever its maker wrote: escape sequences, tabs, C1 controls and bytes that
// are no UTF-8 are shown escaped, on one line.
TEST(PortDetails, ForeignTextIsEscaped) {
    FakeSysfs sys;
    // The product literal is split after \x9b because a hex escape would otherwise swallow the
    // digit 1 as well. C2 9B is the UTF-8 form of the control U+009B, C3 A9 is a printable letter
    // that must pass unchanged, and FF and FE can't occur in UTF-8, so each is escaped as a single
    // byte.
    auto usb = sys.UsbDevice("1-1", {{"idVendor", "0403"},
                                     {"idProduct", "6001"},
                                     {"manufacturer", "Evil\x1b[2J"},
                                     {"product", "Tab\there \xc2\x9b"
                                                 "1m \xc3\xa9"},
                                     {"serial", "\xff\xfe"}});
    sys.UsbSerialPort(usb, "ttyUSB0", "ftdi_sio");
    const auto ports = DiscoverPorts(sys.scratch("config"), sys.classTty(), sys.dev());
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(PortDescription(ports[0]),
              "Evil\\x1b[2J Tab\\there \\u009b1m \xc3\xa9, 0403:6001, serial \\xff\\xfe, ftdi_sio");
    const std::vector<std::string> lines = PortDetailLines(ports[0]);
    // Device, USB id, manufacturer, product, serial and driver. With no by-id link there is no
    // "Stable path:" line, so the manufacturer is at index 2, not 3.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Manufacturer: Evil\\x1b[2J");
    EXPECT_EQ(lines[3], "Product: Tab\\there \\u009b1m \xc3\xa9");
    EXPECT_EQ(lines[4], "Serial number: \\xff\\xfe");
}
