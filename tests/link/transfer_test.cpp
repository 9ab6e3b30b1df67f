// Read From Radio and Write To Radio: the sequences and progress over the in-memory port, and
// every outcome over a pseudo-terminal against tq7440-radio-sim.
#include "fake_port.h"
#include "files/data_file.h"
#include "link/comm_posix.h"
#include "link/transfers.h"
#include "memory/default_image.h"
#include "memory/memory_map.h"
#include "sim_process.h"

#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

namespace {

using Bytes = FakePort::Bytes;

// A radio on the fake port: echoes rows, answers commands with the given status and edition.
void FakeRadio(FakePort& port, char status = '4', char edition = '6') {
    // The status and edition are captured by value because the responder runs long after FakeRadio
    // has returned. Requests starting 0xF0 and 0xF2 get the same frame back with the first byte
    // raised by one.
    port.respond = [=](const Bytes& req, FakePort& p) {
        if (req[0] == 0xF0 || req[0] == 0xF2) {
            Bytes reply(req);
            reply[0] = req[0] == 0xF0 ? 0xF1 : 0xF3;
            if (req[0] == 0xF0) {
                // The answer to a row read keeps the first five bytes of the request, then adds 32
                // '0' digits and CR LF, 39 bytes in all. Every row therefore reads as zeros,
                // whatever was written before.
                reply.resize(5);
                reply.insert(reply.end(), 32, '0');
                reply.push_back(0x0D);
                reply.push_back(0x0A);
            }
            p.Queue(reply);
        } else if (req[0] == 0xFA) {
            // Only commands '4' and '6' have a settable answer. Any other command gets its own
            // digit back, repeated five times.
            char d = req[1] == '4' ? status : req[1] == '6' ? edition : static_cast<char>(req[1]);
            p.Queue(Frame(0xFB, std::string(5, d)));
        }
    };
}

// The three bytes after the first are the row number in base 16: digits 4, 4, 3 give 4 * 256 + 4 *
// 16 + 3 = 1091.
int RowOf(const Bytes& request) {
    auto v = [&](int i) { return CSupport::DigitValue(request[static_cast<std::size_t>(i)]); };
    return v(1) * 256 + v(2) * 16 + v(3);
}

// Both ends are included, so Span(8, 15) has eight entries.
std::vector<int> Span(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every channel in use moved into 144..146 MHz, so the TQ-7440XE accepts the image.
void MoveIntoRestrictedBand(CEeprom& eeprom) {
    // Channels marked invalid keep their frequency. The change is made in the decoded channels, so
    // EncodeImage must follow to carry it into the image.
    for (int k = 0; k < kChannelCount; ++k)
        if (eeprom.channels[k].invalid == 0)
            eeprom.channels[k].frequency = 145.0;
    eeprom.EncodeImage();
}

// Whether nothing holds the device any more.
bool PortIsFree(const std::string& device) {
    // Opening works as the test because CComm refuses a device that another CComm holds, as
    // PortThatWillNotOpen shows with EBUSY. It must be closed again, or the next transfer would be
    // refused.
    CComm other;
    bool opened = other.Open(device);
    other.Close();
    return opened;
}

constexpr LinkTimeouts kQuick{250ms, 500ms};

// The default image with its decoded form. The eeprom works on buffers->image itself, so buffers
// is declared first and destroyed last. The image is filled before DecodeImage, otherwise the
// channels would not match it.
struct Model {
    std::unique_ptr<ImageBuffers> buffers = std::make_unique<ImageBuffers>();
    std::unique_ptr<CEeprom> eeprom;
    Model() {
        buffers->image = DefaultImage();
        eeprom = std::make_unique<CEeprom>(buffers->image);
        eeprom->DecodeImage();
    }
};

} // namespace

TEST(TransferSequence, ReadRowsAndProgress) {
    FakePort port;
    FakeRadio(port);
    CRelay relay(port);
    Model m;
    std::vector<int> positions;
    ASSERT_EQ(ReadFromRadio(relay, "fake", *m.buffers, [&](int p) { positions.push_back(p); }), kResultOk);
    std::vector<int> rows;
    for (const auto& r : port.requests) {
        ASSERT_EQ(r[0], 0xF0);
        rows.push_back(RowOf(r));
    }
    // Rows 0 and 16 to 31 are never asked for, which leaves 15 + 1060 = 1075 requests.
    EXPECT_EQ(rows, Join({Span(1, 15), Span(32, 1091)}));
    // A read reports the row number itself as its position, then a closing 0.
    EXPECT_EQ(positions, Join({Span(1, 15), Span(32, 1091), {0}}));
    EXPECT_FALSE(port.open);
}

TEST(TransferSequence, WriteCommandsRowsAndProgress) {
    FakePort port;
    FakeRadio(port);
    CRelay relay(port);
    Model m;
    // Encoding comes before the copy, so that the copy has the bytes the row frames are checked
    // against.
    m.eeprom->EncodeImage();
    const RadioImage sent = m.buffers->image;
    std::vector<int> positions;
    ASSERT_EQ(WriteToRadio(relay, "fake", *m.eeprom, [&](int p) { positions.push_back(p); }), kResultOk);
    // Four commands surround the rows: 1 (row 3) + 8 (rows 8 to 15) + 1060 (rows 32 to 1091) =
    // 1069.
    ASSERT_EQ(port.requests.size(), 4u + 1069u);
    EXPECT_EQ(port.requests[0], CRelay::CommandFrame(kStatusQuery));
    EXPECT_EQ(port.requests[1], CRelay::CommandFrame(kEditionQuery));
    EXPECT_EQ(port.requests[2], CRelay::CommandFrame(kStartCommand));
    EXPECT_EQ(port.requests.back(), CRelay::CommandFrame(kEndCommand));
    std::vector<int> rows;
    // Skips the three opening commands and the end command, leaving the row frames.
    for (std::size_t i = 3; i + 1 < port.requests.size(); ++i) {
        const Bytes& r = port.requests[i];
        rows.push_back(RowOf(r));
        EXPECT_EQ(r, CRelay::RowWriteFrame(RowOf(r), imageRow(sent, static_cast<std::size_t>(RowOf(r)))));
    }
    EXPECT_EQ(rows, Join({{3}, Span(8, 15), Span(32, 1091)}));
    // Unlike a read, a write reports the row number plus one: after an initial 1, row 3 gives 4
    // and rows 8 to 15 give 9 to 16. The count stops at 1091, so there is no 1092 for the last
    // row, and 0 closes it.
    EXPECT_EQ(positions, Join({{1, 4}, Span(9, 16), Span(33, 1091), {0}}));
    EXPECT_FALSE(port.open);
}

TEST(TransferSequence, LineErrorDuringARead) {
    FakePort port;
    FakeRadio(port);
    // Keeps a copy of the normal responder, since the assignment below replaces it and the new one
    // still calls it.
    auto radio = port.respond;
    port.respond = [&](const Bytes& req, FakePort& p) {
        radio(req, p);
        // The reply to row 40 is queued as usual, so only the line error can end the read.
        p.lineError = RowOf(req) == 40;
    };
    CRelay relay(port);
    Model m;
    const RadioImage before = m.buffers->image;
    EXPECT_EQ(ReadFromRadio(relay, "fake", *m.buffers, nullptr), kResultLineError);
    EXPECT_STREQ(TransferMessage(kResultLineError), "Comm Error");
    // Rows 1 to 15 and 32 to 39 had already been answered with zeros. A failed read must leave
    // none of them in the caller's image.
    EXPECT_EQ(m.buffers->image, before);
    EXPECT_FALSE(port.open);
}

// Over a pseudo-terminal against the simulator.
struct SimTransfer : ::testing::Test {
    // The relay refers to the port, so the port has to be declared first.
    CComm port;
    CRelay relay{port, kQuick};
    Model m;

    int Read(SimProcess& sim) { return ReadFromRadio(relay, sim.pty(), *m.buffers, nullptr); }
    int Write(SimProcess& sim) { return WriteToRadio(relay, sim.pty(), *m.eeprom, nullptr); }
};

TEST_F(SimTransfer, WriteThenReadGivesBackWhatWasWritten) {
    TempDir dir;
    SimProcess sim({"--save", dir.file("radio.dat")});
    ASSERT_FALSE(sim.pty().empty());
    // Something the default image does not hold, in every written row.
    for (std::size_t row = 0; row < kRadioRowCount; ++row)
        if (rows::isWritten(row))
            for (std::size_t j = 0; j < kRowSize; ++j)
                m.buffers->image[row * kRowSize + j] = static_cast<std::uint8_t>(row * 7 + j);
    // The pattern differs from row to row and byte to byte: row 40, byte 3 holds 283 - 256 = 27.
    // It is put straight into the image without decoding, so the write has to send the image bytes
    // as they stand.
    const RadioImage written = m.buffers->image;
    ASSERT_EQ(Write(sim), kResultOk);

    Model back;
    // Clears the default values, so that a row the read failed to deliver cannot pass for one it
    // did.
    back.buffers->image.fill(0x00);
    ASSERT_EQ(ReadFromRadio(relay, sim.pty(), *back.buffers, nullptr), kResultOk);
    EXPECT_TRUE(PortIsFree(sim.pty()));
    ASSERT_EQ(sim.Stop(), 0);
    auto saved = std::make_unique<RadioImage>();
    int readOnly = 0;
    ASSERT_EQ(LoadDataFile(dir.file("radio.dat"), *saved, readOnly), 1);
    for (std::size_t row = 0; row < kRadioRowCount; ++row) {
        // Rows that are read but not written, such as row 1, never received the pattern.
        if (!rows::isWritten(row))
            continue;
        auto expect = imageRow(written, row);
        EXPECT_TRUE(std::ranges::equal(imageRow(back.buffers->image, row), expect)) << "row " << row;
        EXPECT_TRUE(std::ranges::equal(imageRow(*saved, row), expect)) << "saved row " << row;
    }
}

TEST_F(SimTransfer, RestrictedEdition) {
    struct Case {
        const char* status;
        bool inBand;
        int result;
    } cases[] = {
        {"4", false, kResultBandError}, // the default image's 155 MHz channels
        {"4", true, kResultOk},
        {"5", false, kResultOk}, // status 5 exempts the write from the check
    };
    for (const auto& c : cases) {
        Model model;
        if (c.inBand)
            MoveIntoRestrictedBand(*model.eeprom);
        // A mark in the last row shows whether the rows reached the radio.
        const std::size_t mark = kRadioRowCount * kRowSize - 1;
        // Flipping bits changes the byte whatever it held. This comes after the band move, whose
        // EncodeImage rewrites the image.
        model.buffers->image[mark] ^= 0x5A;
        TempDir dir;
        SimProcess sim({"--edition", "8", "--status", c.status, "--save", dir.file("radio.dat")});
        EXPECT_EQ(WriteToRadio(relay, sim.pty(), *model.eeprom, nullptr), c.result) << c.status << c.inBand;
        ASSERT_EQ(sim.Stop(), 0);
        auto saved = std::make_unique<RadioImage>();
        int readOnly = 0;
        ASSERT_EQ(LoadDataFile(dir.file("radio.dat"), *saved, readOnly), 1);
        if (c.result == kResultBandError) {
            // The simulator starts from the default image, so equality shows that a refused write
            // sent no row at all.
            EXPECT_EQ(*saved, DefaultImage());
        } else {
            EXPECT_EQ((*saved)[mark], model.buffers->image[mark]);
        }
    }
    EXPECT_STREQ(TransferMessage(kResultBandError),
                 "Frequency is not appropriate\nTQ-7440XE : 144MHz - 146MHz");
}

TEST_F(SimTransfer, InBandWriteForcesTheVfoLimits) {
    MoveIntoRestrictedBand(*m.eeprom);
    SimProcess sim({"--edition", "8"});
    ASSERT_EQ(Write(sim), kResultOk);
    // The write adjusts the caller's own image, not just the bytes sent.
    EXPECT_LE(m.buffers->image[mm::kVfoUpperLimit], 146);
    EXPECT_GE(m.buffers->image[mm::kVfoLowerLimit], 144);
}

TEST_F(SimTransfer, StatusAndEditionAnswers) {
    // A refused answer gives 128 plus its digit: status 1 gives 129, status 3 gives 131, edition 5
    // gives 133. Requests count from 1, status then edition then start, so "--bad-status-at 2"
    // spoils the edition reply.
    struct Case {
        std::vector<std::string> options;
        int result;
        const char* message;
    } cases[] = {
        {{"--status", "1"}, 129, "Start Command Error"},
        {{"--status", "3"}, 131, "End Command Error"},
        {{"--status", "0"}, 128, "Data Error"},
        {{"--edition", "5"}, 133, "Abnormality of the expansion port"},
        {{"--edition", "9"}, kResultOk, nullptr},
        {{"--bad-status-at", "2"}, kResultBadStatus, "Data Error"},
        {{"--corrupt-at", "3"}, kResultBadStatus, "Data Error"}, // the start command's reply
    };
    for (const auto& c : cases) {
        SimProcess sim(c.options);
        int r = Write(sim);
        EXPECT_EQ(r, c.result) << c.options[0];
        if (c.message) {
            EXPECT_STREQ(TransferMessage(r), c.message);
        }
        EXPECT_TRUE(PortIsFree(sim.pty()));
    }
}

// Faults that a read survives, and faults that end it with the image restored.
TEST_F(SimTransfer, ReadFaults) {
    auto sentinel = std::make_unique<RadioImage>();
    sentinel->fill(0x3C);
    struct Case {
        std::vector<std::string> options;
        int result;
    } cases[] = {
        {{"--drop", "5"}, kResultOk},       // retried with success
        {{"--noise"}, kResultOk},           // stray bytes before every reply
        {{"--corrupt-at", "7"}, kResultOk}, // the row it names is outside the image: retried
        {{"--silent"}, kResultNoReply},
    };
    for (const auto& c : cases) {
        SimProcess sim(c.options);
        // Refilled for each case, because a successful read before it has overwritten the
        // sentinel.
        m.buffers->image = *sentinel;
        int r = Read(sim);
        EXPECT_EQ(r, c.result) << c.options[0];
        if (r == kResultOk) {
            // Row 40 stands for the rest: it must hold the simulator's default data and no longer
            // 0x3C.
            EXPECT_TRUE(std::ranges::equal(imageRow(m.buffers->image, 40), imageRow(DefaultImage(), 40)));
        } else {
            EXPECT_EQ(m.buffers->image, *sentinel);
        }
        EXPECT_TRUE(PortIsFree(sim.pty()));
    }
    EXPECT_STREQ(TransferMessage(kResultNoReply), "Comm Timeout Error");
}

TEST_F(SimTransfer, SimulatorKilledDuringARead) {
    // Slow replies keep the read going long enough to kill the radio in the middle of it.
    SimProcess sim({"--latency", "5"});
    m.buffers->image.fill(0x3C);
    const RadioImage before = m.buffers->image;
    int calls = 0;
    int r = ReadFromRadio(relay, sim.pty(), *m.buffers, [&](int position) {
        // The callback runs inside the read. The twentieth call is for row 36, after rows 1 to 15
        // and 32 to 35, and Kill waits for the process to end, so the next row finds no radio.
        if (++calls == 20)
            sim.Kill();
        (void)position;
    });
    EXPECT_EQ(r, kResultNoReply);
    EXPECT_EQ(m.buffers->image, before);
}

TEST_F(SimTransfer, PortThatWillNotOpen) {
    SimProcess sim({});
    CComm holder;
    // The simulator is running and would answer, so the failures below come from the port being
    // held.
    ASSERT_TRUE(holder.Open(sim.pty()));
    EXPECT_EQ(Read(sim), kResultOpenError);
    EXPECT_EQ(relay.LastOpenError(), EBUSY);
    EXPECT_EQ(Write(sim), kResultOpenError);
    holder.Close();
    EXPECT_EQ(ReadFromRadio(relay, "/dev/tq7440-missing", *m.buffers, nullptr), kResultOpenError);
    EXPECT_EQ(relay.LastOpenError(), ENOENT);
    EXPECT_STREQ(TransferMessage(kResultOpenError), "Comm Open Error");
}

// The one check at the real time-outs: a silent radio ends a read after three 500 ms attempts.
TEST(SimTransferRealTimeouts, SilentRadio) {
    SimProcess sim({"--silent"});
    CComm port;
    // No time-outs are passed here, unlike in SimTransfer, so the relay uses its defaults.
    CRelay relay(port);
    Model m;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadFromRadio(relay, sim.pty(), *m.buffers, nullptr), kResultNoReply);
    auto elapsed = std::chrono::steady_clock::now() - start;
    // The lower bound fails if an attempt is dropped or cut short: two attempts would end at about
    // 1000 ms.
    EXPECT_GE(elapsed, 1500ms);
    EXPECT_LT(elapsed, 10s); // no hang
}
