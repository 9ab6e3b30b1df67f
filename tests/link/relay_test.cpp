// The protocol byte for byte, over the in-memory port.
#include "fake_port.h"
#include "link/comm_posix.h"
#include "link/relay.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

using Bytes = FakePort::Bytes;

Bytes Repeat(std::uint8_t byte, std::size_t n) {
    return Bytes(n, byte);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Answers every request with the same bytes.
void AnswerWith(FakePort& port, Bytes reply) {
    port.respond = [reply](const Bytes&, FakePort& p) { p.Queue(reply); };
}

struct RelayFixture : ::testing::Test {
    FakePort port;
    CRelay relay{port};
    std::unique_ptr<RadioImage> image = std::make_unique<RadioImage>();
    void SetUp() override {
        image->fill(0xEE);
        ASSERT_TRUE(relay.OpenPort("fake"));
    }
};

// The digits of the bytes 0x01..0x10, as in a row reply.
std::string CountingDigits() {
    std::string s;
    char buf[3];
    for (int b = 1; b <= 16; ++b) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        s += buf;
    }
    return s;
}

} // namespace

TEST(RelayFrames, RequestsAreByteExact) {
    EXPECT_EQ(CRelay::RowReadFrame(32), WireBytes({0xF0, 0x30, 0x32, 0x30, 0x30, 0x0D, 0x0A}));
    EXPECT_EQ(CRelay::RowReadFrame(1091), Frame(0xF0, "4430"));
    EXPECT_EQ(CRelay::RowReadFrame(10), Frame(0xF0, "00A0"));
    std::array<std::uint8_t, 16> ff;
    ff.fill(0xFF);
    EXPECT_EQ(CRelay::RowWriteFrame(3, ff),
              Concat({WireBytes({0xF2, 0x30, 0x30, 0x33, 0x30}), Repeat(0x46, 32), WireBytes({0x0D, 0x0A})}));
    std::array<std::uint8_t, 16> mixed = {0x00, 0x1A, 0xB2, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7C};
    EXPECT_EQ(CRelay::RowWriteFrame(0x443, mixed), Frame(0xF2, "4430"
                                                               "001AB2FF" +
                                                                   std::string(22, '0') + "7C"));
    EXPECT_EQ(CRelay::CommandFrame(kStatusQuery),
              WireBytes({0xFA, 0x34, 0x34, 0x34, 0x34, 0x34, 0x0D, 0x0A}));
    EXPECT_EQ(CRelay::CommandFrame(kStartCommand), Frame(0xFA, "00000"));
    EXPECT_EQ(CRelay::CommandFrame(kEndCommand), Frame(0xFA, "22222"));
    EXPECT_EQ(CRelay::CommandFrame(kEditionQuery), Frame(0xFA, "66666"));
    EXPECT_EQ(CRelay::UpdateFrame(false), WireBytes({0xFD, 0x30, 0x30, 0x30, 0x30, 0x30, 0x0D, 0x0A}));
    EXPECT_EQ(CRelay::UpdateFrame(true), Frame(0xFD, "22222"));
}

TEST(RelayFrames, FirmwareBlockCheckBytes) {
    auto fw = std::make_unique<FirmwareImage>();
    fw->fill(0xFF);
    // Block 1: zeros; block 2: 0x12 then zeros; block 3: 0x00..0x3F.
    std::fill_n(fw->begin() + 64, 64, 0);
    std::fill_n(fw->begin() + 128, 64, 0);
    (*fw)[128] = 0x12;
    for (int j = 0; j < 64; ++j)
        (*fw)[192 + j] = static_cast<std::uint8_t>(j);
    struct Case {
        int block;
        std::uint8_t check;
    } cases[] = {{0, 0x00}, {1, 0x00}, {2, 0xFD}, {3, 0x18}};
    for (const auto& c : cases) {
        Bytes frame = CRelay::FirmwareBlockFrame(*fw, c.block);
        ASSERT_EQ(frame.size(), 132u);
        EXPECT_EQ(frame[129], c.check) << "block " << c.block;
    }
    EXPECT_EQ(CRelay::FirmwareBlockFrame(*fw, 0),
              Concat({WireBytes({0xF4}), Repeat('F', 128), WireBytes({0x00, 0x0D, 0x0A})}));
}

TEST_F(RelayFixture, RowReplyStoresTheWorkedExample) {
    Bytes reply = Frame(0xF1, "0200" + CountingDigits());
    ASSERT_EQ(reply.size(), 39u);
    AnswerWith(port, reply);
    EXPECT_EQ(relay.ReadRow(*image, 32), kResultOk);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ((*image)[32 * 16 + j], j + 1);
    ASSERT_EQ(port.requests.size(), 1u);
}

// A reply naming another row is a stale answer to an earlier request: dropped, and the wait goes on.
TEST_F(RelayFixture, OnlyAReplyNamingTheRequestedRowCounts) {
    // Asked for row 5, the radio first sends row 4's late reply, then row 5.
    AnswerWith(port, Concat({Frame(0xF1, "0040" + std::string(32, '1')),
                             Frame(0xF3, "0050" + std::string(30, '0') + "2A")}));
    EXPECT_EQ(relay.ReadRow(*image, 5), kResultOk);
    EXPECT_EQ(port.requests.size(), 1u);
    EXPECT_EQ((*image)[4 * 16], 0xEE);
    EXPECT_EQ((*image)[5 * 16], 0x00);
    EXPECT_EQ((*image)[5 * 16 + 15], 0x2A);

    // A radio that only ever names another row: no reply after three attempts, for a read and for
    // a write's echo alike, and nothing stored.
    AnswerWith(port, Frame(0xF3, "0070" + std::string(32, '2')));
    for (bool write : {false, true}) {
        port.requests.clear();
        EXPECT_EQ(write ? relay.WriteRow(*image, 6) : relay.ReadRow(*image, 6), kResultNoReply);
        EXPECT_EQ(port.requests.size(), 3u);
    }
    EXPECT_EQ((*image)[6 * 16], 0xEE);
    EXPECT_EQ((*image)[7 * 16], 0xEE);
    EXPECT_EQ(relay.LastNoReply(), NoReplyKind::WrongRows);
}

// Every digit of a row reply must be 0-9 or A-F: "G!" is not 0xF1 nor "ff" 0x1F. Such a frame is
// dropped like one cut short, for a read and for a write's echo.
TEST_F(RelayFixture, RowReplyWithANonDigitIsABrokenFrame) {
    const std::string good = std::string(30, '0') + "5A";
    const std::string cases[] = {
        "0050" + std::string(30, '0') + "G!",
        "0050" + std::string(30, '0') + "ff",
        "0050" + std::string(30, '0') + "5a",
        "00500" + std::string(31, ' '),
        "00g0" + good,
        "0 50" + good,
    };
    for (const std::string& body : cases) {
        for (bool write : {false, true}) {
            image->fill(0xEE);
            AnswerWith(port, Frame(0xF1, body));
            port.requests.clear();
            EXPECT_EQ(write ? relay.WriteRow(*image, 5) : relay.ReadRow(*image, 5), kResultNoReply) << body;
            EXPECT_EQ(port.requests.size(), 3u);
            EXPECT_EQ(relay.LastNoReply(), NoReplyKind::BrokenFrames);
            EXPECT_EQ((*image)[5 * 16 + 15], 0xEE) << body;
        }
    }
    // A good frame after a broken one in the same attempt is taken.
    AnswerWith(port, Concat({Frame(0xF1, cases[0]), Frame(0xF1, "0050" + good)}));
    port.requests.clear();
    EXPECT_EQ(relay.ReadRow(*image, 5), kResultOk);
    EXPECT_EQ(port.requests.size(), 1u);
    EXPECT_EQ((*image)[5 * 16 + 15], 0x5A);
    // Silence is told apart from broken frames.
    port.respond = nullptr;
    EXPECT_EQ(relay.ReadRow(*image, 5), kResultNoReply);
    EXPECT_EQ(relay.LastNoReply(), NoReplyKind::Nothing);
}

// The transfer log: every request, every frame with its outcome, every time-out.
TEST_F(RelayFixture, TraceHoldsEveryFrameAndOutcome) {
    TransferTrace trace;
    trace.Restart("read test");
    relay.SetTrace(&trace);
    int call = 0;
    port.respond = [&](const Bytes&, FakePort& p) {
        ++call;
        if (call == 1)
            p.Queue(Concat({WireBytes({0x00}), Frame(0xF1, "0040" + std::string(32, '1'))}));
        else if (call == 2)
            p.Queue(Frame(0xF1, "0050" + std::string(30, '0') + "G!"));
        else
            p.Queue(Frame(0xF1, "0050" + std::string(32, '0')));
    };
    relay.ReadRow(*image, 5);
    relay.SetTrace(nullptr);
    const std::string& text = trace.Text();
    const std::vector<std::string> expected = {
        "# read test",
        "1 sent  \\xF00050\\x0D\\x0A",
        "1 recv  \\x00  noise dropped",
        "1 recv  \\xF10040" + std::string(32, '1') + "\\x0D\\x0A  stale row dropped",
        "1 --    time-out",
        "2 sent  \\xF00050\\x0D\\x0A",
        "2 recv  \\xF10050" + std::string(30, '0') + "G!\\x0D\\x0A  broken frame dropped",
        "2 --    time-out",
        "3 sent  ",
        "3 recv  \\xF10050" + std::string(32, '0') + "\\x0D\\x0A  accepted",
    };
    std::size_t at = 0;
    for (const std::string& part : expected) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\nin\n" << text;
        at = found + part.size();
    }
}

TEST_F(RelayFixture, WriteRowStoresTheEcho) {
    imageRow(*image, 9)[0] = 0x11;
    AnswerWith(port, Frame(0xF3, "0090" + std::string(32, '5')));
    EXPECT_EQ(relay.WriteRow(*image, 9), kResultOk);
    EXPECT_EQ(port.requests[0][5], '1');
    EXPECT_EQ((*image)[9 * 16], 0x55);
}

// Replies that are not a usable row reply: the wait goes on, three attempts, no row written.
TEST_F(RelayFixture, UnusableRowRepliesAreNoReply) {
    const std::string data(32, 'A');
    const Bytes cases[] = {
        Frame(0xF1, "8000" + data),               // row 2048: outside the image
        Frame(0xF1, "0040" + data.substr(0, 30)), // LF before the 32nd data digit
        Frame(0xFB, "0040" + data),               // a command lead byte
        Frame(0xF1, "00"),                        // shorter than 8 bytes
    };
    for (const Bytes& reply : cases) {
        port.requests.clear();
        AnswerWith(port, reply);
        EXPECT_EQ(relay.ReadRow(*image, 4), kResultNoReply);
        EXPECT_EQ(port.requests.size(), 3u);
    }
    EXPECT_TRUE(std::all_of(image->begin(), image->end(), [](std::uint8_t b) { return b == 0xEE; }));
}

TEST_F(RelayFixture, ShortRowReplyNeverStoresAnEarlierFramesBytes) {
    // A full reply for row 6 leaves its digits in the frame buffer; a later short frame must not
    // be completed from them.
    AnswerWith(port, Frame(0xF1, "0060" + std::string(32, '1')));
    ASSERT_EQ(relay.ReadRow(*image, 6), kResultOk);
    AnswerWith(port, Frame(0xF1, "0080" + std::string(20, '2')));
    EXPECT_EQ(relay.ReadRow(*image, 8), kResultNoReply);
    EXPECT_EQ((*image)[8 * 16], 0xEE);
}

TEST_F(RelayFixture, NoiseAndInnerLeadBytes) {
    // Noise before the lead, a command lead byte among it, is dropped; a second lead inside the
    // frame is an ordinary byte.
    Bytes reply =
        Concat({WireBytes({0x00, 0x0A, 0x55, 0xFB}), Frame(0xF1, "00B\xF1" + std::string(32, '3'))});
    AnswerWith(port, reply);
    EXPECT_EQ(relay.ReadRow(*image, 11), kResultOk);
    EXPECT_EQ((*image)[11 * 16], 0x33);
}

TEST_F(RelayFixture, OverlongFrameIsDroppedAndTheAssemblerRecovers) {
    Bytes junk = Concat({WireBytes({0xF1}), Repeat('7', 5000)});
    AnswerWith(port, Concat({junk, Frame(0xF1, "0030" + std::string(32, '4'))}));
    EXPECT_EQ(relay.ReadRow(*image, 3), kResultOk);
    EXPECT_EQ((*image)[3 * 16], 0x44);
}

TEST_F(RelayFixture, CommandReplies) {
    struct Case {
        Bytes reply;
        int result;
        std::size_t requests;
    } cases[] = {
        {Frame(0xFB, "33333"), 131, 1},
        {Frame(0xFB, "44444"), 132, 1},
        {Frame(0xFB, "34444"), kResultBadStatus, 1},
        {Frame(0xFB, "AA000"), kResultBadStatus, 1},
        {Concat({WireBytes({0x31, 0x0D}), Frame(0xFB, "99999")}), 137, 1},
        {Frame(0xFB, "3"), kResultNoReply, 3},     // 4 bytes: ignored
        {Frame(0xF5, "00000"), kResultNoReply, 3}, // not a command reply
    };
    for (const auto& c : cases) {
        port.requests.clear();
        AnswerWith(port, c.reply);
        EXPECT_EQ(relay.SendCommand(kStatusQuery), c.result);
        EXPECT_EQ(port.requests.size(), c.requests);
    }
}

TEST_F(RelayFixture, FirmwareReplies) {
    auto fw = std::make_unique<FirmwareImage>();
    fw->fill(0xFF);
    struct Case {
        Bytes reply;
        bool update;
        int result;
    } cases[] = {
        {Frame(0xF5, "00000"), false, kResultOk},        {Frame(0xF5, "01000"), false, kResultBadStatus},
        {Frame(0xF5, "22222"), false, kResultBadStatus}, {Frame(0xFE, "00000"), true, kResultOk},
        {Frame(0xFE, "22222"), true, kResultOk},         {Frame(0xFE, "11111"), true, kResultBadStatus},
        {Frame(0xFE, "02222"), true, kResultBadStatus},
    };
    for (const auto& c : cases) {
        AnswerWith(port, c.reply);
        int r = c.update ? relay.SendUpdateCommand(false) : relay.SendFirmwareBlock(*fw, 0);
        EXPECT_EQ(r, c.result);
    }
}

TEST_F(RelayFixture, RetriesUntilTheThirdAttempt) {
    int attempts = 0;
    port.respond = [&](const Bytes&, FakePort& p) {
        if (++attempts == 3)
            p.Queue(Frame(0xFB, "55555"));
    };
    EXPECT_EQ(relay.SendCommand(kStatusQuery), 133);
    ASSERT_EQ(port.requests.size(), 3u);
    EXPECT_EQ(port.requests[2], CRelay::CommandFrame(kStatusQuery));
}

TEST_F(RelayFixture, LineErrorEndsTheExchangeAtOnce) {
    port.respond = [](const Bytes&, FakePort& p) {
        p.Queue(Frame(0xFB, "44444"));
        p.lineError = true;
    };
    EXPECT_EQ(relay.SendCommand(kStatusQuery), kResultLineError);
    EXPECT_EQ(port.requests.size(), 1u);
}

TEST_F(RelayFixture, StaleBytesBeforeTheRequestAreDiscarded) {
    port.Queue(Frame(0xFB, "11111"));
    AnswerWith(port, Frame(0xFB, "66666"));
    EXPECT_EQ(relay.SendCommand(kEditionQuery), 134);
}

// The radio's row 40 as it sends it; a line loss cuts the first reply after 20 bytes.
TEST_F(RelayFixture, CutReplyIsNeverJoinedToTheRetrysReply) {
    const Bytes full = Frame(0xF1, "0280" + CountingDigits());
    int attempts = 0;
    port.respond = [&](const Bytes&, FakePort& p) {
        p.Queue(++attempts == 1 ? Bytes(full.begin(), full.begin() + 20) : full);
    };
    EXPECT_EQ(relay.ReadRow(*image, 40), kResultOk);
    EXPECT_EQ(port.requests.size(), 2u);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ((*image)[40 * 16 + j], j + 1) << j;
}

// This process stalls (stopped, starved) after each request until past the attempt's deadline;
// the reply has arrived meanwhile and is already waiting.
class StallingPort : public FakePort {
  public:
    std::chrono::milliseconds stall{0};
    void Write(std::span<const std::uint8_t> bytes) override {
        FakePort::Write(bytes);
        stallNext_ = true;
    }
    std::size_t InputCount() override {
        if (stallNext_) {
            stallNext_ = false;
            std::this_thread::sleep_for(stall);
        }
        return FakePort::InputCount();
    }

  private:
    bool stallNext_ = false;
};

TEST(RelayDeadline, ReplyWaitingWhenTheDeadlinePassesIsTaken) {
    StallingPort port;
    CRelay relay(port, LinkTimeouts{std::chrono::milliseconds(20), std::chrono::milliseconds(20)});
    port.stall = std::chrono::milliseconds(60);
    ASSERT_TRUE(relay.OpenPort("fake"));
    AnswerWith(port, Frame(0xFB, "33333"));
    EXPECT_EQ(relay.SendCommand(kEndCommand), 131);
    EXPECT_EQ(port.requests.size(), 1u);

    // A block carries no address: sent twice, the radio would store it twice.
    port.requests.clear();
    auto fw = std::make_unique<FirmwareImage>();
    fw->fill(0xFF);
    AnswerWith(port, Frame(0xF5, "00000"));
    EXPECT_EQ(relay.SendFirmwareBlock(*fw, 0), kResultOk);
    EXPECT_EQ(port.requests.size(), 1u);
}

TEST(RelayDeadline, NoiseThatNeverEndsStillTimesOut) {
    StallingPort port;
    CRelay relay(port, LinkTimeouts{std::chrono::milliseconds(20), std::chrono::milliseconds(20)});
    port.stall = std::chrono::milliseconds(30);
    ASSERT_TRUE(relay.OpenPort("fake"));
    AnswerWith(port, Bytes(3 * CRelay::kFrameBufferSize, 0x55));
    EXPECT_EQ(relay.SendCommand(kStatusQuery), kResultNoReply);
    EXPECT_EQ(port.requests.size(), 3u);
}

// The same cut reply over a real pseudo-terminal, the peer answering as a radio would.
TEST(RelayOverPty, CutReplyThenFullRetryStoresTheRadiosRow) {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string pty = ptsname(master);
    const Bytes full = Frame(0xF1, "0280" + CountingDigits());
    std::thread peer([&] {
        for (int request = 0; request < 2; ++request) {
            Bytes got;
            std::uint8_t buf[64];
            pollfd p{master, POLLIN, 0};
            while ((got.empty() || got.back() != 0x0A) && poll(&p, 1, 5000) == 1) {
                ssize_t n = read(master, buf, sizeof buf);
                if (n <= 0)
                    return;
                got.insert(got.end(), buf, buf + n);
            }
            std::size_t length = request == 0 ? 20 : full.size();
            if (write(master, full.data(), length) != static_cast<ssize_t>(length))
                return;
        }
    });
    CComm port;
    CRelay relay(port, LinkTimeouts{std::chrono::milliseconds(300), std::chrono::milliseconds(300)});
    auto image = std::make_unique<RadioImage>();
    image->fill(0xEE);
    ASSERT_TRUE(relay.OpenPort(pty));
    const int result = relay.ReadRow(*image, 40);
    relay.ClosePort();
    peer.join();
    close(master);
    EXPECT_EQ(result, kResultOk);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ((*image)[40 * 16 + j], j + 1) << j;
}
