// Low latency on USB serial adapters: set on open and put back on close through a stand-in for the
// driver's two ioctls; refused or not applicable, nothing happens.
#include "link/comm_posix.h"
#include "link/low_latency_posix.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The driver's view: the flags it holds and which requests it refuses.
struct FakeDriver final : SerialFlagsIo {
    bool usb = true;
    bool refuseGet = false;
    bool refuseSet = false;
    int flags = ASYNC_SKIP_TEST; // some flag of the driver's own, which must survive
    int sets = 0;

    bool IsUsbSerial(int) override { return usb; }
    int GetSerial(int, serial_struct& info) override {
        if (refuseGet)
            return -1;
        info = serial_struct{};
        info.flags = flags;
        return 0;
    }
    int SetSerial(int, const serial_struct& info) override {
        if (refuseSet)
            return -1;
        ++sets;
        flags = info.flags;
        return 0;
    }
};

} // namespace

TEST(LowLatency, SetOnOpenAndPutBackOnClose) {
    FakeDriver driver;
    LowLatency low(driver);
    low.Enable(3);
    EXPECT_TRUE(low.Active());
    EXPECT_EQ(driver.flags, ASYNC_SKIP_TEST | ASYNC_LOW_LATENCY);
    low.Restore(3);
    EXPECT_FALSE(low.Active());
    EXPECT_EQ(driver.flags, ASYNC_SKIP_TEST);
    low.Restore(3); // a second close changes nothing
    EXPECT_EQ(driver.sets, 2);
}

TEST(LowLatency, NothingChangesWhereItIsRefusedOrNotNeeded) {
    struct Case {
        const char* what;
        bool usb, refuseGet, refuseSet;
        int flags;
    } cases[] = {
        {"not a USB serial adapter", false, false, false, 0},
        {"flags cannot be read", true, true, false, 0},
        {"flags cannot be set (no permission, a driver without it)", true, false, true, 0},
        {"already low latency: left as the user set it", true, false, false, ASYNC_LOW_LATENCY},
    };
    for (const Case& c : cases) {
        FakeDriver driver;
        driver.usb = c.usb;
        driver.refuseGet = c.refuseGet;
        driver.refuseSet = c.refuseSet;
        driver.flags = c.flags;
        LowLatency low(driver);
        low.Enable(3);
        EXPECT_FALSE(low.Active()) << c.what;
        low.Restore(3);
        EXPECT_EQ(driver.flags, c.flags) << c.what;
        EXPECT_EQ(driver.sets, 0) << c.what;
    }
}

// The real ioctls on a pseudo-terminal: refused, and the port opens and closes as ever.
TEST(LowLatency, APseudoTerminalGoesOnSilently) {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string path = ptsname(master);
    struct UsbPretender final : SerialFlagsIo {
        bool IsUsbSerial(int) override { return true; }
        int GetSerial(int fd, serial_struct& info) override {
            return SystemSerialFlags().GetSerial(fd, info);
        }
        int SetSerial(int fd, const serial_struct& info) override {
            return SystemSerialFlags().SetSerial(fd, info);
        }
    } pretender;
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(SystemSerialFlags().IsUsbSerial(fd));
    LowLatency low(pretender);
    low.Enable(fd);
    EXPECT_FALSE(low.Active());
    low.Restore(fd);
    close(fd);
    CComm port;
    EXPECT_TRUE(port.Open(path));
    port.Close();
    close(master);
}
