#pragma once
// A sysfs and a /dev of the test's own, laid out as the kernel and udev lay them out: USB devices
// under devices/ and listed in bus/usb/devices, their serial ports below an interface, tty entries
// in class/tty whose "device" leads there, driver links, and /dev/serial/by-id links.
#include "support/files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

class FakeSysfs {
  public:
    using Path = std::filesystem::path;
    using Attributes = std::map<std::string, std::string>;

    FakeSysfs()
        : root_(scratch_.path()), sys_(root_ / "sys"), dev_(root_ / "dev"),
          devices_(sys_ / "devices/pci0000:00/usb1") {
        for (const Path& p : {sys_ / "class/tty", sys_ / "bus/usb/devices", dev_ / "serial/by-id"})
            std::filesystem::create_directories(p);
    }

    std::string sys() const { return sys_.string(); }
    std::string dev() const { return dev_.string(); }
    std::string classTty() const { return (sys_ / "class/tty").string(); }
    std::string node(const std::string& tty) const { return (dev_ / tty).string(); }
    // A folder for a ports/ folder or anything else the test needs.
    std::string scratch(const std::string& name) const {
        std::filesystem::create_directories(root_ / name);
        return (root_ / name).string();
    }

    // A USB device such as "1-1" with idVendor, idProduct, manufacturer ... and its first interface.
    Path UsbDevice(const std::string& name, const Attributes& attributes) {
        const Path dir = devices_ / name;
        std::filesystem::create_directories(dir / (name + ":1.0"));
        for (const auto& [key, value] : attributes)
            std::ofstream(dir / key) << value << "\n";
        std::filesystem::create_directory_symlink(dir, sys_ / "bus/usb/devices" / name);
        return dir;
    }

    // A usb-serial port (ftdi_sio, ch341 ...): its own folder below the interface is the device.
    Path UsbSerialPort(const Path& usbDevice, const std::string& tty, const std::string& driver) {
        const Path port = usbDevice / (usbDevice.filename().string() + ":1.0") / tty;
        std::filesystem::create_directories(port);
        Tty(tty, port, driver);
        return port;
    }

    // A CDC ACM port: the interface is the device.
    void AcmPort(const Path& usbDevice, const std::string& tty) {
        Tty(tty, usbDevice / (usbDevice.filename().string() + ":1.0"), "cdc_acm");
    }

    // A tty entry whose device is `device` (bound to `driver` when given), and its /dev node.
    void Tty(const std::string& tty, const Path& device, const std::string& driver) {
        std::filesystem::create_directories(sys_ / "class/tty" / tty);
        std::filesystem::create_directories(device);
        std::filesystem::create_directory_symlink(device, sys_ / "class/tty" / tty / "device");
        if (!driver.empty()) {
            const Path drv = sys_ / "bus/drivers" / driver;
            std::filesystem::create_directories(drv);
            std::filesystem::create_directory_symlink(drv, device / "driver");
        }
        std::ofstream(dev_ / tty);
    }

    void Attribute(const Path& dir, const std::string& name, const std::string& value) {
        std::ofstream(dir / name) << value << "\n";
    }

    // /dev/serial/by-id/NAME -> ../../TTY, as udev makes it.
    std::string ByIdLink(const std::string& name, const std::string& tty) {
        const Path link = dev_ / "serial/by-id" / name;
        std::filesystem::create_symlink("../../" + tty, link);
        return link.string();
    }

  private:
    tqtest::TempDir scratch_;
    Path root_, sys_, dev_, devices_;
};
