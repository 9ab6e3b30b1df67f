// The firmware update: phases, progress and messages, against the simulator and the fake port.
#include "fake_port.h"
#include "link/comm_posix.h"
#include "link/firmware_update.h"
#include "sim_process.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The cases with a silent radio or a dropped frame have to wait these times out, so they set how
// long the tests take.
constexpr LinkTimeouts kQuick{250ms, 500ms};

// Distinct bytes in blocks 0..lastBlock, 0xFF after.
std::unique_ptr<FirmwareImage> FirmwareUpTo(int lastBlock) {
    auto fw = std::make_unique<FirmwareImage>();
    fw->fill(0xFF);
    // The i / 256 term keeps blocks apart. i * 13 alone repeats every 256 bytes, so block 4 would
    // equal block 0 and a wrong order could pass; with it, byte 256 is 1 where byte 0 is 0.
    for (std::size_t i = 0; i < static_cast<std::size_t>(lastBlock + 1) * kFirmwareBlockSize; ++i)
        (*fw)[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
    return fw;
}

// A file that cannot be opened gives an empty string, which then fails the comparison with the
// expected bytes.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(FirmwareUpdate, SendsTheBlocksInOrderAndEndsTheBar) {
    TempDir dir;
    SimProcess sim({"--firmware-out", dir.file("fw.bin")});
    auto fw = FirmwareUpTo(130);
    CComm port;
    CRelay relay(port, kQuick);
    std::vector<int> positions;
    ASSERT_EQ(UpdateFirmware(relay, sim.pty(), *fw, [&](int p) { positions.push_back(p); }), kResultOk);
    // The simulator has to be stopped before its output file is read, so that nothing is still
    // being written to it.
    ASSERT_EQ(sim.Stop(), 0);
    std::string expected;
    for (int block : FirmwareBlockOrder(130))
        expected.append(reinterpret_cast<const char*>(fw->data()) + block * kFirmwareBlockSize,
                        kFirmwareBlockSize);
    EXPECT_EQ(ReadAll(dir.file("fw.bin")), expected);
    // 1 for the start phase, 1..67 after each of the 67 blocks, 68 for the end phase, then 0.
    const int maximum = FirmwareProgressMaximum(130);
    EXPECT_EQ(maximum, 68);
    ASSERT_EQ(positions.size(), 1u + 67u + 1u + 1u);
    EXPECT_EQ(positions.front(), 1);
    // Index 0 holds the start phase, so index n is the position after the nth block; the value 1
    // therefore appears twice in a row.
    EXPECT_EQ(positions[67], 67);
    EXPECT_EQ(positions[positions.size() - 2], maximum);
    EXPECT_EQ(positions.back(), 0);
    EXPECT_STREQ(FirmwareMessage(kResultOk), "Update Software OK");
}

TEST(FirmwareUpdate, FailuresAndTheirMessages) {
    // The frame numbers below depend on this 3: frame 1 is the start, 2 to 5 are blocks 0 to 3,
    // and 6 is the end. Another last block moves the end frame.
    auto fw = FirmwareUpTo(3);
    struct Case {
        std::vector<std::string> options;
        int result;
        const char* message;
    } cases[] = {
        {{"--silent"}, kResultNoReply, "Comm Timeout Error"},
        {{"--bad-status-at", "1"}, kResultBadStatus, "Comm Data Error"}, // update start
        {{"--bad-status-at", "3"}, kResultBadStatus, "Comm Data Error"}, // block 1
        {{"--corrupt-at", "6"}, kResultBadStatus, "Comm Data Error"},    // update end
        {{"--drop", "2"}, kResultOk, "Update Software OK"},              // block 0 retried
    };
    for (const auto& c : cases) {
        SimProcess sim(c.options);
        CComm port;
        CRelay relay(port, kQuick);
        // Progress is optional: an empty callback is accepted.
        int r = UpdateFirmware(relay, sim.pty(), *fw, nullptr);
        EXPECT_EQ(r, c.result) << c.options[0];
        EXPECT_STREQ(FirmwareMessage(r), c.message);
        // The port must be closed after every outcome, failure or success.
        EXPECT_FALSE(port.IsOpen());
    }
    CComm port;
    CRelay relay(port, kQuick);
    EXPECT_EQ(UpdateFirmware(relay, "/dev/tq7440-missing", *fw, nullptr), kResultOpenError);
    EXPECT_STREQ(FirmwareMessage(kResultOpenError), "Comm Open Error");
    EXPECT_STREQ(FirmwareMessage(kResultLineError), "Comm Error");
}

TEST(FirmwareUpdate, NoEndCommandAfterARefusedBlock) {
    FakePort port;
    int blocks = 0;
    // Start and end requests (0xFD) are answered with their own second byte repeated five times.
    // Blocks (0xF4) get "00000", except the third, which gets the refusal "11111".
    port.respond = [&](const FakePort::Bytes& req, FakePort& p) {
        if (req[0] == 0xFD)
            p.Queue(Frame(0xFE, std::string(5, static_cast<char>(req[1]))));
        else if (req[0] == 0xF4)
            p.Queue(Frame(0xF5, ++blocks == 3 ? "11111" : "00000"));
    };
    CRelay relay(port, kQuick);
    auto fw = FirmwareUpTo(10);
    EXPECT_EQ(UpdateFirmware(relay, "fake", *fw, nullptr), kResultBadStatus);
    // The start and three blocks, nothing more: the refused block is not sent again, unlike one
    // whose reply is missing, and no end command follows. Blocks count from 0, so the third one is
    // block 2.
    ASSERT_EQ(port.requests.size(), 1u + 3u);
    EXPECT_EQ(port.requests[0], CRelay::UpdateFrame(false));
    EXPECT_EQ(port.requests[3], CRelay::FirmwareBlockFrame(*fw, 2));
    EXPECT_FALSE(port.open);
}

TEST(RadioSimulator, RefusesABlockWithAWrongCheckByte) {
    SimProcess sim({});
    auto fw = FirmwareUpTo(0);
    CComm port;
    ASSERT_TRUE(port.Open(sim.pty()));
    std::vector<std::uint8_t> replies;
    // The damaged frame goes first and the intact one second, which also shows that the simulator
    // still accepts a block after refusing one.
    for (std::uint8_t flip : {0x01, 0x00}) {
        FakePort::Bytes frame = CRelay::FirmwareBlockFrame(*fw, 0);
        // Index 129 is the frame's check byte; XOR with 0x00 leaves it as built.
        frame[129] ^= flip;
        port.Write(frame);
        // Reset for each frame, because the 0x0A that ended the previous reply would stop the loop
        // before it read anything. The two-second limit starts again with each byte.
        std::uint8_t b = 0;
        while (b != 0x0A && port.WaitInput(std::chrono::steady_clock::now() + 2s) == WaitResult::Ready &&
               port.ReadByte(b))
            replies.push_back(b);
    }
    std::vector<std::uint8_t> expected = Frame(0xF5, "11111");
    auto ok = Frame(0xF5, "00000");
    expected.insert(expected.end(), ok.begin(), ok.end());
    EXPECT_EQ(replies, expected);
}
