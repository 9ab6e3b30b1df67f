// The Intel HEX reader, the last block and the order of blocks sent.
#include "link/firmware_file.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using tqtest::TempDir;
using tqtest::WriteFile;

// A data record (type 00) of the given bytes, with its checksum.
std::string DataRecord(const std::vector<int>& bytes, int type = 0, int address = 0) {
    char buf[16];
    int sum = static_cast<int>(bytes.size()) + (address >> 8) + (address & 0xFF) + type;
    std::string line;
    std::snprintf(buf, sizeof buf, ":%02X%04X%02X", static_cast<int>(bytes.size()), address, type);
    line = buf;
    for (int b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        line += buf;
        sum += b;
    }
    std::snprintf(buf, sizeof buf, "%02X", (0x100 - (sum & 0xFF)) & 0xFF);
    return line + buf + "\r\n";
}

std::vector<int> Range(int first, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back((first + i) & 0xFF);
    return v;
}

const std::string kEof = ":00000001FF\r\n";

struct FirmwareFileTest : ::testing::Test {
    std::unique_ptr<FirmwareImage> image = std::make_unique<FirmwareImage>();
    bool Parse(const std::string& text) { return ParseFirmwareHex(text, *image); }
    bool AllFfFrom(std::size_t pos) const {
        return std::all_of(image->begin() + static_cast<std::ptrdiff_t>(pos), image->end(),
                           [](std::uint8_t b) { return b == 0xFF; });
    }
};

} // namespace

TEST_F(FirmwareFileTest, AddressRecordsDoNotMoveTheWritePosition) {
    std::string hex = DataRecord(Range(0x10, 16), 0, 0x0000) + DataRecord({0x00, 0x01}, 4) +
                      DataRecord({0x12, 0x00}, 2) + DataRecord(Range(0x20, 16), 0, 0x8000) + kEof;
    ASSERT_TRUE(Parse(hex));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ((*image)[i], 0x10 + i);
    EXPECT_TRUE(AllFfFrom(32));
}

TEST_F(FirmwareFileTest, EndRecordEndsTheFile) {
    ASSERT_TRUE(Parse(DataRecord({0x42}) + kEof + DataRecord(Range(0, 16))));
    EXPECT_EQ((*image)[0], 0x42);
    EXPECT_TRUE(AllFfFrom(1));
    ASSERT_TRUE(Parse(DataRecord({0x43})));
    EXPECT_EQ((*image)[0], 0x43);
}

// Flashing an all-0xFF image would erase the radio's firmware.
TEST_F(FirmwareFileTest, FileWithNoDataIsRefused) {
    const std::string cases[] = {"", kEof, kEof + DataRecord(Range(0, 16)), DataRecord({}) + kEof,
                                 DataRecord({0x00, 0x01}, 4) + kEof};
    for (const auto& text : cases)
        EXPECT_FALSE(Parse(text)) << text;
}

TEST_F(FirmwareFileTest, RefusedFiles) {
    std::string good = DataRecord(Range(0, 16));
    std::string badSum = good;
    badSum[badSum.size() - 3] ^= 1;
    std::string lower = DataRecord({0xAB, 0xCD});
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string longLine = ":" + std::string(300, '0') + "\r\n"; // LL 00, but over 255 characters
    const std::string cases[] = {
        good + badSum + kEof,                               // checksum
        good + lower + kEof,                                // lower-case digits fail the checksum
        good + ":10000000" + std::string(20, '0') + "\r\n", // shorter than its byte count needs
        good + "\r\n" + kEof,                               // blank line
        good + longLine + kEof,
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(Parse(text)) << text;
        // The records before the bad one are kept, over 0xFF.
        EXPECT_EQ((*image)[15], 15);
        EXPECT_TRUE(AllFfFrom(16));
    }
}

TEST_F(FirmwareFileTest, DataBeyondTheImageIsRefused) {
    std::string record = DataRecord(Range(0, 32));
    std::string text;
    for (std::size_t n = 0; n < kFirmwareSize / 32; ++n)
        text += record;
    ASSERT_TRUE(Parse(text + kEof));
    EXPECT_EQ((*image)[kFirmwareSize - 1], 31);
    EXPECT_FALSE(Parse(text + DataRecord({0x42}) + kEof));
}

TEST_F(FirmwareFileTest, UnreadableFilesLeaveTheImage) {
    TempDir dir;
    // Over 4 MiB, though every line is a good record: no firmware file is that large.
    std::string big;
    while (big.size() <= kFirmwareMaxFileSize)
        big += DataRecord({});
    WriteFile(dir.file("big.hex"), big + DataRecord({1}) + kEof);
    const std::string paths[] = {"/nonexistent/firmware.hex", "/dev/zero", "/dev/null", dir.path(),
                                 dir.file("big.hex")};
    for (const auto& path : paths) {
        image->fill(0x5A);
        EXPECT_FALSE(ReadFirmwareFile(path, *image)) << path;
        if (path != "/dev/null")
            EXPECT_EQ((*image)[0], 0x5A) << path;
    }
    WriteFile(dir.file("fw.hex"), DataRecord({7}) + kEof);
    EXPECT_TRUE(ReadFirmwareFile(dir.file("fw.hex"), *image));
    EXPECT_EQ((*image)[0], 7);
}

TEST(FindLastBlock, ScansBlocks3039DownTo1) {
    auto image = std::make_unique<FirmwareImage>();
    struct Case {
        long byte; // -1: none set
        int last;
    } cases[] = {{-1, 3039},
                 {0, 3039},
                 {63, 3039},
                 {64, 1},
                 {5 * 64 + 7, 5},
                 {100 * 64, 100},
                 {3039 * 64 + 63, 3039},
                 {3040 * 64, 3039}};
    for (const auto& c : cases) {
        image->fill(0xFF);
        if (c.byte >= 0)
            (*image)[static_cast<std::size_t>(c.byte)] = 0x00;
        EXPECT_EQ(FindLastBlock(*image), c.last) << c.byte;
    }
}

TEST(FirmwareBlockOrder, SkipsBlocks64To127) {
    std::vector<int> upTo10 = Range(0, 11);
    std::vector<int> low = Range(0, 64);
    std::vector<int> with128 = low;
    with128.push_back(128);
    std::vector<int> upTo130 = with128;
    upTo130.push_back(129);
    upTo130.push_back(130);
    struct Case {
        int last;
        std::vector<int> order;
    } cases[] = {{10, upTo10},   {63, low},      {64, with128}, {100, with128},
                 {127, with128}, {128, with128}, {130, upTo130}};
    for (const auto& c : cases)
        EXPECT_EQ(FirmwareBlockOrder(c.last), c.order) << c.last;
    EXPECT_EQ(FirmwareBlockOrder(3039).size(), 3039u - 63u);
}
