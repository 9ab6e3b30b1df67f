// COM numbers to devices, and the ports found in sysfs and the ports/ folder.
#include "link/ports_posix.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "sim_process.h"

namespace fs = std::filesystem;

TEST(ComPortDevice, TableAndFallback) {
    TempDir config;
    struct Case {
        unsigned com;
        const char* device;
    } cases[] = {
        {1, "/dev/ttyUSB0"},
        {32, "/dev/ttyUSB31"},
        {33, "/dev/ttyACM0"},
        {64, "/dev/ttyACM31"},
        {65, "/dev/ttyS0"},
        {96, "/dev/ttyS31"},
        {97, "/dev/rfcomm0"},
        {128, "/dev/rfcomm31"},
        {129, ""},
        {256, ""},
        {0, "/dev/ttyUSB0"},
        {257, "/dev/ttyUSB0"},
        {65535, "/dev/ttyUSB0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComPortDevice(c.com, config.path()), c.device) << c.com;
}

TEST(ComPortDevice, LinksInThePortsFolderComeFirst) {
    TempDir config;
    fs::create_directories(config.file("ports"));
    fs::create_symlink("/dev/pts/7", config.file("ports/com1"));
    fs::create_symlink("../dev/ttyX", config.file("ports/com200"));
    EXPECT_EQ(ComPortDevice(1, config.path()), "/dev/pts/7");
    EXPECT_EQ(ComPortDevice(0, config.path()), "/dev/pts/7");
    EXPECT_EQ(ComPortDevice(200, config.path()), (fs::path(config.path()) / "dev/ttyX").string());
    EXPECT_EQ(ComPortDevice(2, config.path()), "/dev/ttyUSB1");
}

// A sysfs tree and /dev of our own: a USB adapter, a real and a placeholder 8250 port, a
// console without a device, and links to a pty, to a missing device and to the adapter.
TEST(DiscoverPorts, SysfsDevicesThenLinksEachOnce) {
    TempDir scratch;
    const fs::path root = scratch.path();
    const fs::path sys = root / "sys", dev = root / "dev", config = root / "config";
    const fs::path usb = root / "devices/usb1/1-1";
    fs::create_directories(usb / "1-1:1.0/ttyUSB0");
    std::ofstream(usb / "product") << "FT232R USB UART\n";
    std::ofstream(usb / "manufacturer") << "FTDI\n";
    std::ofstream(usb / "idVendor") << "0403\n";
    fs::create_directories(root / "devices/platform/serial8250");
    auto ttyEntry = [&](const std::string& name, const fs::path& device, const char* type) {
        fs::create_directories(sys / name);
        if (!device.empty())
            fs::create_directory_symlink(device, sys / name / "device");
        if (type)
            std::ofstream(sys / name / "type") << type << "\n";
        std::ofstream(dev / name);
    };
    fs::create_directories(dev / "pts");
    ttyEntry("ttyUSB0", usb / "1-1:1.0", nullptr);
    ttyEntry("ttyS0", root / "devices/platform/serial8250", "4");
    ttyEntry("ttyS1", root / "devices/platform/serial8250", "0");
    ttyEntry("tty0", "", nullptr);
    std::ofstream(dev / "pts/3");
    fs::create_directories(config / "ports");
    fs::create_symlink(dev / "pts/3", config / "ports/com7");
    fs::create_symlink(dev / "gone", config / "ports/com8");
    fs::create_symlink(dev / "ttyUSB0", config / "ports/com9");

    auto ports = DiscoverPorts(config.string(), sys.string(), dev.string());
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[0].comNumber, 9);
    EXPECT_EQ(ports[0].devicePath, (dev / "ttyUSB0").string());
    EXPECT_EQ(ports[0].friendlyName, "FTDI FT232R USB UART");
    EXPECT_EQ(ports[1].comNumber, 65);
    EXPECT_EQ(ports[1].devicePath, (dev / "ttyS0").string());
    EXPECT_EQ(ports[2].comNumber, 7);
    EXPECT_EQ(ports[2].devicePath, (dev / "pts/3").string());
    EXPECT_EQ(ports[2].friendlyName, "pseudo-terminal");
}

// A simulator killed with SIGKILL leaves its link; the pty number may since belong to someone
// else's terminal, so the link is dropped rather than followed.
TEST(ComPortDevice, LinkOfASimulatorThatIsGoneIsRemovedNotFollowed) {
    TempDir config;
    setenv("TQ7440_CONFIG_DIR", config.path().c_str(), 1);
    SimProcess killed({"--com", "5"});
    SimProcess live({"--com", "6"});
    unsetenv("TQ7440_CONFIG_DIR");
    ASSERT_EQ(ComPortDevice(5, config.path()), killed.pty());
    killed.Kill();
    ASSERT_TRUE(fs::is_symlink(config.file("ports/com5")));

    EXPECT_EQ(ComPortDevice(5, config.path()), "/dev/ttyUSB4");
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(config.file("ports/com5"))));
    EXPECT_FALSE(fs::exists(config.file("ports/com5.pid")));
    EXPECT_EQ(ComPortDevice(6, config.path()), live.pty());

    // A record whose pid now names another process (this test) is stale as well, and so is one
    // that cannot be read; the ports list drops such links too.
    fs::create_symlink("/dev/pts/99", config.file("ports/com7"));
    tqtest::WriteFile(config.file("ports/com7.pid"), std::to_string(getpid()) + " 1\n");
    fs::create_symlink("/dev/pts/98", config.file("ports/com8"));
    tqtest::WriteFile(config.file("ports/com8.pid"), "garbage");
    auto ports = DiscoverPorts(config.path(), config.file("no-sys"), "/dev");
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].comNumber, 6);
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(config.file("ports/com7"))));
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(config.file("ports/com8"))));
    EXPECT_EQ(ComPortDevice(7, config.path()), "/dev/ttyUSB6");

    // A link of the user's own has no record and always counts.
    fs::create_symlink("/dev/pts/97", config.file("ports/com9"));
    EXPECT_EQ(ComPortDevice(9, config.path()), "/dev/pts/97");
}
