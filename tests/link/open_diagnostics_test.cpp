// What the user is told under "Comm Open Error", each case on a real or a built condition: a
// pseudo-terminal held by a child process, one that user nobody may not open, a missing device.
#include "link/comm_posix.h"
#include "link/open_diagnostics_posix.h"

#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fake_sysfs.h"
#include "pty.h"
#include "sim_process.h"

namespace fs = std::filesystem;

namespace {

// A child process, named `name`, that holds `device` open through CComm until destroyed. The
// child lets go of `parentsEnd`, the pseudo-terminal's master that it would inherit: a program
// that opens a port holds no such thing.
class Holder {
  public:
    Holder(const std::string& device, const char* name, int parentsEnd = -1) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(release_) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(release_[1]);
            if (parentsEnd >= 0)
                close(parentsEnd);
            prctl(PR_SET_NAME, name);
            CComm port;
            char ok = port.Open(device) ? 1 : 0;
            (void)!write(ready[1], &ok, 1);
            char c;
            (void)!read(release_[0], &c, 1); // until the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(release_[0]);
        char ok = 0;
        opened_ = read(ready[0], &ok, 1) == 1 && ok == 1;
        close(ready[0]);
    }
    ~Holder() {
        if (pid_ <= 0)
            return;
        close(release_[1]);
        waitpid(pid_, nullptr, 0);
    }
    bool opened() const { return opened_; }
    pid_t pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
    int release_[2] = {-1, -1};
    bool opened_ = false;
};

} // namespace

TEST(OpenDiagnostics, BusyNamesTheProcessThatHoldsThePort) {
    struct Case {
        const char* name;
        std::string advice;
    } cases[] = {
        {"minicom", "Close that program and try again."},
        {"ModemManager",
         "ModemManager probes serial adapters as modems: tq7440's udev rule (60-tq7440.rules, installed with "
         "the "
         "package) tells it to leave them alone; unplug the cable and plug it in again. Until then `sudo "
         "systemctl stop ModemManager` frees the port."},
    };
    for (const Case& c : cases) {
        Pty pty;
        Holder holder(pty.path, c.name, pty.master);
        ASSERT_TRUE(holder.opened()) << c.name;
        CComm port;
        ASSERT_FALSE(port.Open(pty.path));
        ASSERT_EQ(port.LastOpenError(), EBUSY);
        EXPECT_EQ(OpenFailureDetail(pty.path, EBUSY), pty.path + ": the port is held by " + c.name +
                                                          " (pid " + std::to_string(holder.pid()) + "). " +
                                                          c.advice);
    }
}

// The simulated radio keeps its pseudo-terminal's slave open as well as the master: it is the
// line's other end, and only the program that took the port is named.
TEST(OpenDiagnostics, TheSimulatorIsNoHolderOfItsOwnPty) {
    SimProcess sim({});
    ASSERT_FALSE(sim.pty().empty());
    Holder holder(sim.pty(), "minicom");
    ASSERT_TRUE(holder.opened());
    EXPECT_EQ(OpenFailureDetail(sim.pty(), EBUSY), sim.pty() + ": the port is held by minicom (pid " +
                                                       std::to_string(holder.pid()) +
                                                       "). Close that program and try again.");
}

// A path and a process name with control characters and bytes that are no UTF-8 stay on one
// line, escaped.
TEST(OpenDiagnostics, ForeignTextIsEscaped) {
    Pty pty;
    FakeSysfs dir;
    const std::string link = dir.scratch("links") + "/port\t\x1b[2J\n\xff";
    ASSERT_EQ(symlink(pty.path.c_str(), link.c_str()), 0);
    Holder holder(link, "ev\til\x1b]0;x\x07", pty.master);
    ASSERT_TRUE(holder.opened());
    const std::string shown = dir.scratch("links") + "/port\\t\\x1b[2J\\n\\xff (" + pty.path + ")";
    EXPECT_EQ(OpenFailureDetail(link, EBUSY), shown + ": the port is held by ev\\til\\x1b]0;x\\x07 (pid " +
                                                  std::to_string(holder.pid()) +
                                                  "). Close that program and try again.");
    EXPECT_EQ(OpenFailureDetail(link, ENOTTY), shown + ": not a serial port");
}

TEST(OpenDiagnostics, BusyWithTheHolderOutOfSight) {
    Pty pty;
    Holder holder(pty.path, "hidden", pty.master);
    ASSERT_TRUE(holder.opened());
    FakeSysfs emptyProc; // a /proc that shows no process
    OpenDiagnosticsRoots roots;
    roots.procDir = emptyProc.scratch("proc");
    EXPECT_EQ(OpenFailureDetail(pty.path, EBUSY, roots),
              pty.path + ": another program holds the port (not one this user can see: `sudo fuser -v " +
                  pty.path + "` names it). Close it and try again.");
}

// As root the open is tried by a child that has become nobody; otherwise the device's mode
// keeps its own user out.
TEST(OpenDiagnostics, PermissionNamesTheGroupAndTheCommand) {
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    int error = 0;
    std::string detail;
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        const group* dialout = getgrnam("dialout");
        if (!nobody || !dialout)
            GTEST_SKIP() << "no user nobody or group dialout";
        ASSERT_EQ(chown(pty.path.c_str(), 0, dialout->gr_gid), 0);
        ASSERT_EQ(chmod(pty.path.c_str(), 0660), 0);
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        pid_t pid = fork();
        if (pid == 0) {
            close(out[0]);
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                _exit(1);
            CComm port;
            int e = port.Open(pty.path) ? 0 : port.LastOpenError();
            std::string text = std::to_string(e) + "\n" + OpenFailureDetail(pty.path, e);
            (void)!write(out[1], text.data(), text.size());
            _exit(0);
        }
        close(out[1]);
        std::string text;
        char buf[512];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
            text.append(buf, static_cast<std::size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_EQ(status, 0);
        error = std::stoi(text.substr(0, text.find('\n')));
        detail = text.substr(text.find('\n') + 1);
    } else {
        ASSERT_EQ(chmod(pty.path.c_str(), 0), 0);
        CComm port;
        ASSERT_FALSE(port.Open(pty.path));
        error = port.LastOpenError();
        detail = OpenFailureDetail(pty.path, error);
    }
    EXPECT_EQ(error, EACCES);
    struct stat st {};
    ASSERT_EQ(stat(pty.path.c_str(), &st), 0);
    const group* owner = getgrgid(st.st_gid);
    ASSERT_NE(owner, nullptr);
    const std::string name = owner->gr_name;
    EXPECT_EQ(detail, pty.path + ": permission denied. The device belongs to the group '" + name +
                          "': run `sudo usermod -aG " + name + " $USER`, then log out and in again.");
}

// A missing device: the ports present, and the brltty hint only when brltty is installed and a
// CH340 sits on the bus without a serial port.
TEST(OpenDiagnostics, MissingListsThePortsAndSuspectsBrltty) {
    const std::string brlttyHint =
        " A CH340 adapter (1a86:7523) is plugged in but has no serial port: brltty, the braille display "
        "service, may have claimed it. If you use no braille display, run `sudo apt remove brltty` (or `sudo "
        "systemctl mask brltty-udev.service`), then plug the cable in again.";
    struct Case {
        const char* what;
        bool ftdi, ch340, ch340HasPort, brltty;
        std::string tail; // after "DEVICE: no such device. "; @ stands for the fake /dev
    } cases[] = {
        {"nothing plugged in", false, false, false, false,
         "No serial port is present: is the cable plugged in?"},
        {"another adapter", true, false, false, true,
         "Ports present: COM1 @/ttyUSB0 (FTDI FT232R USB UART)."},
        {"CH340 claimed, brltty installed", true, true, false, true,
         "Ports present: COM1 @/ttyUSB0 (FTDI FT232R USB UART)." + brlttyHint},
        {"CH340 claimed, no brltty", false, true, false, false,
         "No serial port is present: is the cable plugged in?"},
        {"CH340 with its port", false, true, true, true, "Ports present: COM2 @/ttyUSB1 (USB Serial)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSysfs sys;
        if (c.ftdi) {
            auto usb = sys.UsbDevice("1-1", {{"idVendor", "0403"},
                                             {"idProduct", "6001"},
                                             {"manufacturer", "FTDI"},
                                             {"product", "FT232R USB UART"}});
            sys.UsbSerialPort(usb, "ttyUSB0", "ftdi_sio");
        }
        if (c.ch340) {
            auto usb = sys.UsbDevice(
                "1-2", {{"idVendor", "1a86"}, {"idProduct", "7523"}, {"product", "USB Serial"}});
            if (c.ch340HasPort)
                sys.UsbSerialPort(usb, "ttyUSB1", "ch341");
        }
        OpenDiagnosticsRoots roots;
        roots.sysDir = sys.sys();
        roots.devDir = sys.dev();
        roots.configDir = sys.scratch("config");
        const std::string brltty = sys.scratch("bin") + "/brltty";
        if (c.brltty)
            tqtest::WriteFile(brltty, "");
        roots.brlttyPrograms = {brltty};
        const std::string device = sys.dev() + "/ttyUSB5";
        CComm port;
        ASSERT_FALSE(port.Open(device));
        std::string tail = c.tail;
        for (std::size_t at; (at = tail.find('@')) != std::string::npos;)
            tail.replace(at, 1, sys.dev());
        EXPECT_EQ(OpenFailureDetail(device, port.LastOpenError(), roots),
                  device + ": no such device. " + tail);
    }
}

TEST(OpenDiagnostics, ALinkIsShownWithTheDeviceItLeadsTo) {
    Pty pty;
    FakeSysfs sys;
    const std::string link = sys.scratch("by-id") + "/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0";
    fs::create_symlink(pty.path, link);
    EXPECT_EQ(OpenFailureDetail(link, ENOTTY), link + " (" + pty.path + "): not a serial port");
}
