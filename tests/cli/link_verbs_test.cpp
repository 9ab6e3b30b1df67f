// tq7440-cli read, write, flash and ports against tq7440-radio-sim over real ptys.
#include "files/data_file.h"
#include "link/comm_posix.h"
#include "link/firmware_cases.h"
#include "link/sim_process.h"
#include "memory/default_image.h"
#include "memory/memory_map.h"
#include "shell/version.h"
#include "support/json.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The ports/ folder lives in the configuration folder, the backups in the data folder; each test
// gets its own.
struct CliTest : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        setenv("TQ7440_CONFIG_DIR", dir.path().c_str(), 1);
        setenv("TQ7440_DATA_DIR", dir.path().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TQ7440_CONFIG_DIR");
        unsetenv("TQ7440_DATA_DIR");
    }
};

// The second line under "Comm Timeout Error" for a radio on `port` (given as --device).
std::string Advice(const std::string& heard, const std::string& port) {
    return heard + " Check that the radio is switched on and its programming cable seated, that " + port +
           " is the port the cable uses, and that no other program holds it.\n";
}
const std::string kSilent = "The radio answered nothing within three tries.";
const std::string kBroken = "The radio sent only broken frames within three tries.";
const std::string kWrongRows =
    "The radio answered with other rows than the one asked for within three tries.";

} // namespace

TEST_F(CliTest, ReadIntoTheBaseImage) {
    auto zero = std::make_unique<RadioImage>();
    zero->fill(0);
    ASSERT_EQ(WriteDataFile(dir.file("base.dat"), *zero), 1);
    SimProcess sim({});
    RunResult run =
        Cli({"read", "--device", sim.pty(), "--base", dir.file("base.dat"), "-o", dir.file("out.dat")});
    ASSERT_EQ(run.status, 0) << run.err;
    auto out = Load(dir.file("out.dat"));
    ASSERT_TRUE(out);
    for (std::size_t row = 0; row < kRowCount; ++row) {
        const auto& from = rows::isRead(row) ? DefaultImage() : *zero;
        EXPECT_TRUE(std::ranges::equal(imageRow(*out, row), imageRow(from, row))) << row;
    }
}

TEST_F(CliTest, WriteThenTheSimulatorHoldsTheFile) {
    RadioImage image = DefaultImage();
    image[0x0500 + 3] ^= 0x01; // a channel record byte the codec carries
    ASSERT_EQ(WriteDataFile(dir.file("in.dat"), image), 1);
    SimProcess sim({"--save", dir.file("radio.dat")});
    RunResult run = Cli({"write", "--device", sim.pty(), dir.file("in.dat")});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Cli({"read", "--device", sim.pty(), "-o", dir.file("back.dat")}).status, 0);
    ASSERT_EQ(sim.Stop(), 0);
    auto saved = Load(dir.file("radio.dat"));
    auto back = Load(dir.file("back.dat"));
    ASSERT_TRUE(saved && back);
    for (std::size_t row = 0; row < kRadioRowCount; ++row) {
        if (rows::isWritten(row)) {
            EXPECT_TRUE(std::ranges::equal(imageRow(*saved, row), imageRow(*back, row))) << row;
        }
    }
    EXPECT_EQ((*back)[0x0503], image[0x0503]);
}

TEST_F(CliTest, FailuresPrintTheMessageAndWriteNothing) {
    SimProcess silent({"--silent"});
    SimProcess held({});
    SimProcess xe({"--edition", "8"});
    CComm holder;
    ASSERT_TRUE(holder.Open(held.pty()));
    ASSERT_EQ(WriteDataFile(dir.file("in.dat"), DefaultImage()), 1);
    std::ofstream(dir.file("bad.hex")) << ":0400000001020304F1\r\n"; // checksum off by one
    // This test holds the port (and the simulator its own end); the detail names both.
    const std::string self = tqtest::ReadFile("/proc/self/comm");
    const std::string us = self.substr(0, self.find('\n')) + " (pid " + std::to_string(getpid()) + ")";
    std::ofstream(dir.file("empty.hex")) << ":00000001FF\r\n"; // no data: would erase the radio
    struct Case {
        std::vector<std::string> args;
        std::string err;
        bool machineDependentEnd = false; // what this machine has follows
        std::string alsoContains;
    } cases[] = {
        {{"read", "--device", silent.pty()}, "Comm Timeout Error\n" + Advice(kSilent, silent.pty())},
        {{"read", "--device", "/dev/tq7440-missing"},
         "Comm Open Error\n/dev/tq7440-missing: no such device. ",
         true},
        {{"read", "--port", "200"}, "Comm Open Error\nCOM200: no device has this COM number\n"},
        {{"read", "--device", held.pty()},
         "Comm Open Error\n" + held.pty() + ": the port is held by ",
         true,
         us},
        {{"write", "--device", xe.pty(), dir.file("in.dat")},
         "Frequency is not appropriate\nTQ-7440XE : 144MHz - 146MHz\n"},
        {{"flash", "--device", xe.pty(), dir.file("bad.hex")},
         "File read error.\n" + dir.file("bad.hex") + ": line 1: the checksum does not match\n"},
        {{"flash", "--device", xe.pty(), dir.file("empty.hex")},
         "File read error.\n" + dir.file("empty.hex") + ": no data byte differs from 0xFF\n"},
    };
    for (auto c : cases) {
        if (c.args[0] == "read") {
            c.args.push_back("-o");
            c.args.push_back(dir.file("out.dat"));
        }
        RunResult run = Cli(c.args);
        EXPECT_EQ(run.status, 1) << c.args[2];
        if (c.machineDependentEnd)
            EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        else
            EXPECT_EQ(run.err, c.err);
        EXPECT_NE(run.err.find(c.alsoContains), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir.file("out.dat")));
    }
    EXPECT_EQ(Cli({"read", "--device"}).status, 2);
    EXPECT_EQ(Cli({"write", dir.file("in.dat")}).status, 2);
}

// Every row the radio gives holds its own bytes, so that a row filled from another row's reply
// shows.
std::unique_ptr<RadioImage> DistinctRows() {
    auto image = std::make_unique<RadioImage>(DefaultImage());
    for (std::size_t row = 0; row < kRadioRowCount; ++row)
        if (rows::isRead(row))
            for (std::size_t j = 0; j < kRowSize; ++j)
                imageRow(*image, row)[j] = static_cast<std::uint8_t>(row * 7 + j * 13 + row / 256);
    return image;
}

// A late reply makes the radio answer the retry as well; a reply naming another row is a stale
// answer. Neither shifts the read onto the previous request's reply: the read gives the radio's
// exact image, or fails and writes nothing.
TEST_F(CliTest, ALateOrWrongRowReplyNeverShiftsARead) {
    auto radio = DistinctRows();
    ASSERT_EQ(WriteDataFile(dir.file("radio.dat"), *radio), 1);
    struct Case {
        std::vector<std::string> sim;
        int status;
    } cases[] = {
        // Row 40's retry is answered 10 ms after its late reply, while row 41 is awaited.
        {{"--latency", "10", "--late-reply", "40:600"}, 0},
        {{"--wrong-row", "40:41"}, 1},
        {{"--wrong-row", "1091:1090"}, 1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.sim.back());
        c.sim.insert(c.sim.end(), {"--image", dir.file("radio.dat")});
        SimProcess sim(c.sim);
        RunResult run = Cli({"read", "--device", sim.pty(), "-o", dir.file("out.dat")});
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status == 0) {
            auto out = Load(dir.file("out.dat"));
            ASSERT_TRUE(out);
            EXPECT_TRUE(*out == *radio);
        } else {
            EXPECT_EQ(run.err, "Comm Timeout Error\n" + Advice(kWrongRows, sim.pty()));
            EXPECT_FALSE(fs::exists(dir.file("out.dat")));
        }
        fs::remove(dir.file("out.dat"));
    }
}

// A radio slower than an attempt answers every request late and every retry too.
TEST_F(CliTest, ASlowRadioIsReadExactlyOrNotAtAll) {
    auto radio = DistinctRows();
    ASSERT_EQ(WriteDataFile(dir.file("radio.dat"), *radio), 1);
    SimProcess sim({"--latency", "550", "--image", dir.file("radio.dat")});
    RunResult run = Cli({"read", "--device", sim.pty(), "-o", dir.file("out.dat")});
    if (run.status == 0) {
        auto out = Load(dir.file("out.dat"));
        ASSERT_TRUE(out);
        EXPECT_TRUE(*out == *radio);
    } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_FALSE(fs::exists(dir.file("out.dat")));
    }
}

TEST_F(CliTest, WrongCommandLinesGiveStatus2) {
    const std::string out = dir.file("out.dat");
    const std::vector<std::vector<std::string>> cases = {
        {"read", "--port", "-1", "-o", out},
        {"read", "--port", "18446744073709551616", "-o", out},
        {"read", "--port", "0", "-o", out},
        {"read", "--port", "257", "-o", out},
        {"read", "--port", "0x1", "-o", out},
        {"read", "--port", "", "-o", out},
        {"read", "--port", "1", "-o", "-x"},
        {"read", "--device", "-x", "-o", out},
        {"read", "--port", "1", "--base", "--", "-o", out},
        {"write", "--port", "1", "-"},
        {"flash", "--port", "1", "--fw"},
        {"write", "--port", "1", "--", dir.file("a.dat"), dir.file("b.dat")},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        RunResult run = Cli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(out));
}

// One radio named twice would get two transfers at once; symbolic links are resolved first.
TEST_F(CliTest, APortGivenTwiceIsAWrongCommandLine) {
    SimProcess sim({"--com", "1"});
    const std::string p = sim.pty();
    fs::create_symlink(p, dir.file("radio"));
    ASSERT_EQ(WriteDataFile(dir.file("in.dat"), DefaultImage()), 1);
    std::ofstream(dir.file("fw.hex")) << ":0400000001020304F2\r\n:00000001FF\r\n";
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"write", "--device", p, "--device", p, dir.file("in.dat")},
         "tq7440-cli: " + p + " is given twice\n"},
        {{"write", "--port", "1", "--device", dir.file("radio"), dir.file("in.dat")},
         "tq7440-cli: COM1 and " + dir.file("radio") + " are the same port (" + p + ")\n"},
        {{"flash", "--device", dir.file("radio"), "--device", p, dir.file("fw.hex")},
         "tq7440-cli: " + dir.file("radio") + " and " + p + " are the same port (" + p + ")\n"},
    };
    for (const Case& c : cases) {
        RunResult run = Cli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(CliTest, PortsToAFullStdout) {
    SimProcess sim({"--com", "3"});
    RunResult run = RunProgram(std::string(TQ_BIN_DIR) + "/tq7440-cli", {"ports"}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tq7440-cli: cannot write to standard output: No space left on device\n");
}

TEST_F(CliTest, Flash) {
    // 40 bytes in three records, an extended address record (base 0) among them.
    std::ofstream(dir.file("fw.hex")) << ":10000000000102030405060708090A0B0C0D0E0F78\r\n"
                                         ":020000040000FA\r\n"
                                         ":10001000101112131415161718191A1B1C1D1E1F68\r\n"
                                         ":080020002021222324252627BC\r\n"
                                         ":00000001FF\r\n";
    // What will be flashed, before anything is sent.
    const std::string summary = "File: fw.hex\nData bytes: 40\nAddress range: 0x00000000\u20130x00000027\n"
                                "Blocks: 0\u201363, 128\u20133039 (2976 blocks)\nCRC-32: 0x" +
                                std::string("0DA62E3C") + "\n";
    SimProcess sim({"--firmware-out", dir.file("fw.bin")});
    RunResult run = Cli({"flash", "--device", sim.pty(), dir.file("fw.hex")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, summary);
    ASSERT_EQ(sim.Stop(), 0);
    std::ifstream in(dir.file("fw.bin"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only block 0 holds data, so the last block is 3039: blocks 0..63 and 128..3039 are sent.
    ASSERT_EQ(bytes.size(), (64u + 3039u - 127u) * 64u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]), i);
    EXPECT_EQ(static_cast<unsigned char>(bytes[40]), 0xFF);
}

TEST_F(CliTest, PortsAndComNumbers) {
    {
        SimProcess sim({"--com", "7"});
        RunResult run = Cli({"ports"});
        ASSERT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("COM7\t" + sim.pty() + "\tpseudo-terminal\n"), std::string::npos) << run.out;
        EXPECT_EQ(Cli({"read", "--port", "7", "-o", dir.file("out.dat")}).status, 0);
        EXPECT_TRUE(fs::exists(dir.file("out.dat")));
    }
    // The link is gone when the simulator has ended.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(dir.file("ports/com7"))));
}

TEST_F(CliTest, PortsAsJson) {
    SimProcess sim({"--com", "7"});
    RunResult run = Cli({"ports", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const tqtest::Json ports = tqtest::ParseJson(run.out);
    const tqtest::Json* sim7 = nullptr;
    for (const tqtest::Json& p : ports.items)
        if (p["com"].text == "COM7")
            sim7 = &p;
    ASSERT_NE(sim7, nullptr) << run.out;
    EXPECT_EQ((*sim7)["comNumber"].number, 7);
    EXPECT_EQ((*sim7)["device"].text, sim.pty());
    EXPECT_EQ((*sim7)["name"].text, "pseudo-terminal");
    for (const char* key :
         {"vendorId", "productId", "manufacturer", "product", "serialNumber", "driver", "byId"})
        EXPECT_EQ((*sim7)[key].text, "") << key;
    EXPECT_EQ((*sim7)["latencyTimerMs"].kind, tqtest::Json::Kind::Null);
    EXPECT_EQ(Cli({"ports", "--xml"}).status, 2);
}

// A device path holds whatever bytes its name has: each port stays one line of three fields, and
// the JSON stays valid UTF-8.
TEST_F(CliTest, PortsWithForeignBytesInAPath) {
    const std::string device = dir.file("we\tird\nname\x1b[2J\xff");
    tqtest::WriteFile(device, "");
    fs::create_directories(dir.file("ports"));
    fs::create_symlink(device, dir.file("ports/com9"));
    RunResult run = Cli({"ports"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("COM9\t" + dir.path() + "/we\\tird\\nname\\x1b[2J\\xff\t\n"), std::string::npos)
        << run.out;
    run = Cli({"ports", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.out.find("\"device\": \"" + dir.path() + "/we\\u0009ird\\u000aname\\u001b[2J\xef\xbf\xbd\""),
        std::string::npos)
        << run.out;
    const tqtest::Json ports = tqtest::ParseJson(run.out);
    const auto com9 = std::find_if(ports.items.begin(), ports.items.end(),
                                   [](const tqtest::Json& p) { return p["com"].text == "COM9"; });
    ASSERT_NE(com9, ports.items.end());
    EXPECT_EQ((*com9)["device"].text, dir.path() + "/we\tird\nname\x1b[2J\xef\xbf\xbd");
}

// A /dev/serial/by-id name is a link to the device node; --device takes it as it is.
TEST_F(CliTest, DeviceThroughAStableLink) {
    SimProcess sim({});
    const std::string byId = dir.file("usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0");
    fs::create_symlink(sim.pty(), byId);
    RunResult run = Cli({"read", "--device", byId, "-o", dir.file("out.dat")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(dir.file("out.dat")));
}

TEST(Programs, AnswerVersion) {
    for (const char* program : {"tq7440-cli", "tq7440-radio-sim"}) {
        RunResult run = RunProgram(std::string(TQ_BIN_DIR) + "/" + program, {"--version"});
        EXPECT_EQ(run.status, 0) << program;
        EXPECT_EQ(run.out, std::string(program) + " " + ProgramVersion() + "\n");
    }
}

// Ctrl-C, SIGTERM or SIGHUP in the middle of a read at the real wire rate: no OUT and no
// temporary file, the old OUT intact, exit status 128 + the signal, and the port left as found:
// not exclusive (every later open by an ordinary user would fail) and not left raw at 115,200.
TEST_F(CliTest, InterruptedReadLeavesNothingAndFreesThePort) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        SimProcess sim({"--pace"});
        int probe = open(sim.pty().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(probe, 0);
        termios found{};
        ASSERT_EQ(tcgetattr(probe, &found), 0);
        tqtest::WriteFile(dir.file("out.dat"), "the old file");

        pid_t cli = test_process::StartCli({"read", "--device", sim.pty(), "-o", dir.file("out.dat")});
        ASSERT_GT(cli, 0);
        usleep(700000); // the paced read takes about 5 s
        kill(cli, sig);
        int ws = 0;
        ASSERT_EQ(waitpid(cli, &ws, 0), cli);
        ASSERT_TRUE(WIFEXITED(ws)) << "ended by the signal";
        EXPECT_EQ(WEXITSTATUS(ws), 128 + sig);
        EXPECT_EQ(tqtest::ReadFile(dir.file("out.dat")), "the old file");
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.dat"});

        int exclusive = -1;
        ASSERT_EQ(ioctl(probe, TIOCGEXCL, &exclusive), 0);
        EXPECT_EQ(exclusive, 0);
        termios after{};
        ASSERT_EQ(tcgetattr(probe, &after), 0);
        EXPECT_EQ(after.c_cflag, found.c_cflag);
        close(probe);
        CComm again;
        EXPECT_TRUE(again.Open(sim.pty()));
    }
}

// A refused firmware file never reaches the radio: not even the update start command is sent.
TEST_F(CliTest, ARefusedFirmwareFileSendsNothing) {
    for (const fwcase::Refused& c : fwcase::RefusedFiles()) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir.file("fw.hex"), std::ios::binary) << c.text;
        SimProcess sim({"--requests-out", dir.file("requests.txt")});
        RunResult run = Cli({"flash", "--device", sim.pty(), dir.file("fw.hex")});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "File read error.\n" + dir.file("fw.hex") + ": " + FirmwareRefusalText([&] {
                               auto image = std::make_unique<FirmwareImage>();
                               return ParseFirmwareHex(c.text, *image);
                           }()) +
                               "\n");
        EXPECT_EQ(run.out, "");
        ASSERT_EQ(sim.Stop(), 0);
        EXPECT_EQ(tqtest::ReadFile(dir.file("requests.txt")), "");
    }
}

// --dry-run prints the summary and opens no port: a missing device is no error, and the
// simulator hears nothing.
TEST_F(CliTest, FlashDryRunOpensNoPort) {
    std::ofstream(dir.file("fw.hex")) << ":0400000001020304F2\r\n:00000001FF\r\n";
    const std::string summary = "File: fw.hex\nData bytes: 4\nAddress range: 0x00000000\u20130x00000003\n"
                                "Blocks: 0\u201363, 128\u20133039 (2976 blocks)\nCRC-32: 0xB63CFBCD\n";
    RunResult missing = Cli({"flash", "--dry-run", "--device", "/dev/tq7440-missing", dir.file("fw.hex")});
    EXPECT_EQ(missing.status, 0) << missing.err;
    EXPECT_EQ(missing.out, summary);
    SimProcess sim({"--requests-out", dir.file("requests.txt")});
    RunResult run = Cli({"flash", "--device", sim.pty(), "--dry-run", dir.file("fw.hex")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, summary);
    ASSERT_EQ(sim.Stop(), 0);
    EXPECT_EQ(tqtest::ReadFile(dir.file("requests.txt")), "");
}

// A radio whose row 40 reply holds a character that is no hexadecimal digit: the read fails, and
// neither OUT nor a backup is written.
TEST_F(CliTest, ARowReplyWithANonDigitIsNeverStored) {
    SimProcess sim({"--bad-digit-row", "40"});
    RunResult run = Cli({"read", "--device", sim.pty(), "-o", dir.file("out.dat")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Comm Timeout Error\n" + Advice(kBroken, sim.pty()));
    EXPECT_FALSE(fs::exists(dir.file("out.dat")));
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

// --trace: each frame sent and received with its outcome; a dropped reply shows as a time-out
// and the retry that was accepted.
TEST_F(CliTest, TraceLogsEveryFrame) {
    SimProcess sim({"--drop", "3"});
    RunResult run =
        Cli({"read", "--device", sim.pty(), "--trace", dir.file("read.log"), "-o", dir.file("out.dat")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = tqtest::ReadFile(dir.file("read.log"));
    EXPECT_EQ(log.rfind("# tq7440-cli " + std::string(ProgramVersion()) + " read " + sim.pty() + "\n", 0), 0u)
        << log;
    const std::string parts[] = {
        "port " + sim.pty() + " opened",
        "1 sent  \\xF00030\\x0D\\x0A\n",
        "1 --    time-out\n",
        "2 sent  \\xF00030\\x0D\\x0A\n",
        "2 recv  \\xF10030",
        "\\x0D\\x0A  accepted\n",
        "1 sent  \\xF00040\\x0D\\x0A\n",
        "1 sent  \\xF04430\\x0D\\x0A\n",
    };
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t found = log.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << log.substr(0, 2000);
        at = found + part.size();
    }
    // The log is written for a failed transfer too.
    SimProcess silent({"--silent"});
    EXPECT_EQ(
        Cli({"read", "--device", silent.pty(), "--trace", dir.file("silent.log"), "-o", dir.file("x.dat")})
            .status,
        1);
    EXPECT_NE(tqtest::ReadFile(dir.file("silent.log")).find("no accepted reply after 3 attempts"),
              std::string::npos);
    // One radio's transfer only.
    EXPECT_EQ(Cli({"flash", "--device", "a", "--device", "b", "--trace", dir.file("t.log"), "fw.hex"}).status,
              2);
}

// A backup folder another user planted (or may write) is not used: the read goes on, and says so once.
TEST_F(CliTest, ABackupFolderOfAnotherUserIsNotUsed) {
    const std::string backups = dir.file("backups");
    ASSERT_EQ(mkdir(backups.c_str(), 0700), 0);
    const bool root = geteuid() == 0;
    // By owner, not by access: root may write there all the same.
    ASSERT_EQ(root ? chown(backups.c_str(), 65534, 65534) : chmod(backups.c_str(), 0757), 0);
    SimProcess sim({});
    const RunResult run = Cli({"read", "--device", sim.pty(), "-o", dir.file("out.dat")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "tq7440-cli: warning: backup not saved: " + backups + " is not used for backups: " +
                           (root ? "it belongs to another user" : "others may write to it") + "\n");
    EXPECT_TRUE(fs::is_empty(backups));
    EXPECT_TRUE(Load(dir.file("out.dat")));
}
