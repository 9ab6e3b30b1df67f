// The Intel HEX reader, the summary of what it read, the last block and the order of blocks sent.
#include "firmware_cases.h"
#include "link/firmware_file.h"
#include "memory/ascii_text.h"
#include "support/files.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace fwcase;

namespace {

using tqtest::TempDir;
using tqtest::WriteFile;

// One image serves every Parse within a test, so bytes left over from an earlier file would show
// up in a later check.
struct FirmwareFileTest : ::testing::Test {
    std::unique_ptr<FirmwareImage> image = std::make_unique<FirmwareImage>();
    FirmwareRead Parse(const std::string& text) { return ParseFirmwareHex(text, *image); }
    // Checks that nothing was placed from `pos` to the end of the image, where 0xFF means no data.
    bool AllFfFrom(std::size_t pos) const {
        return std::all_of(image->begin() + static_cast<std::ptrdiff_t>(pos), image->end(),
                           [](std::uint8_t b) { return b == 0xFF; });
    }
};

} // namespace

TEST_F(FirmwareFileTest, RefusesFilesWhoseAddressesOrRecordsAreWrong) {
    for (const Refused& c : RefusedFiles()) {
        // The cases share the image too, so each refusal must come out the same whatever the files
        // before it left there.
        const FirmwareRead read = Parse(c.text);
        EXPECT_FALSE(read) << c.name;
        EXPECT_EQ(read.fault, c.fault) << c.name;
        EXPECT_EQ(read.line, c.line) << c.name;
    }
}

TEST_F(FirmwareFileTest, RefusalNamesTheLineAndTheReason) {
    const FirmwareRead gap = Parse(Record(Range(0, 16)) + Record(Range(0, 16), 0, 0x1000));
    EXPECT_EQ(FirmwareRefusalText(gap), "line 2: a gap after the previous data record");
    // A file with just an end record has no line to blame, so the text comes without the "line N:
    // " prefix.
    EXPECT_EQ(FirmwareRefusalText(Parse(kEof)), "no data byte differs from 0xFF");
}

TEST_F(FirmwareFileTest, AcceptedFilesPlaceTheirBytesInOrder) {
    // The second record starts at address 2, directly after the two bytes of the first; any other
    // address would be a gap or an overlap.
    const std::string lower = Lower(Record({0x1A, 0xBC}) + Record({0xDE}, 0, 2));
    // `first` is the absolute address, while `bytes` are expected from image offset 0 whatever the
    // base. Type 04 supplies the upper 16 bits, so 0x0800 becomes 0x08000000; type 02 is a segment
    // multiplied by 16, so 0x1000 becomes 0x10000.
    const struct {
        const char* name;
        std::string text;
        std::vector<int> bytes;
        std::uint32_t first;
    } cases[] = {
        // Base 0x0800 (type 04), a start address (type 05) that places nothing.
        {"type-04 base",
         Base(0x0800) + Record(Range(0x10, 16)) + Record({0x08, 0x00, 0x01, 0x00}, 5) +
             Record(Range(0x20, 4), 0, 0x0010) + kEof,
         [] {
             auto v = Range(0x10, 16);
             for (int b : Range(0x20, 4))
                 v.push_back(b);
             return v;
         }(),
         0x08000000},
        {"segment base",
         Record({0x10, 0x00}, 2) + Record({0x55}) + Record({0x03, 0x00, 0x00, 0x00}, 3) + kEof,
         {0x55},
         0x10000},
        // Lower-case digits are read as the same values as upper-case ones: 0x1A, never 0x3A.
        {"lower case", lower, {0x1A, 0xBC, 0xDE}, 0},
        {"blank lines at the end", Record({0x42}) + kEof + "\r\n\n\r\n", {0x42}, 0},
        {"no end record", Record({0x43}), {0x43}, 0},
    };
    for (const auto& c : cases) {
        const FirmwareRead read = Parse(c.text);
        // Stops at the first refused file, since its counts and bytes would mean nothing.
        ASSERT_TRUE(read) << c.name << ": " << FirmwareRefusalText(read);
        EXPECT_EQ(read.dataBytes, c.bytes.size()) << c.name;
        EXPECT_EQ(read.firstAddress, c.first) << c.name;
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            EXPECT_EQ((*image)[i], c.bytes[i]) << c.name << " byte " << i;
        // Also proves that parsing resets the image: the first case places 20 bytes and the next
        // just one, so 19 stale bytes would fail here.
        EXPECT_TRUE(AllFfFrom(c.bytes.size())) << c.name;
    }
}

TEST_F(FirmwareFileTest, DataUpToBlock3039AreAcceptedAcross64KiBBases) {
    const FirmwareRead read = Parse(Contiguous(kFirmwareSendableSize) + kEof);
    ASSERT_TRUE(read) << FirmwareRefusalText(read);
    EXPECT_EQ(read.dataBytes, kFirmwareSendableSize);
    // Contiguous stores the offset's low byte plus 1, so the first byte past 64 KiB is 0x01. A
    // reader that ignored the type-04 record could not place it here.
    EXPECT_EQ((*image)[0x10000], 0x01);
    EXPECT_EQ((*image)[kFirmwareSendableSize - 1], 0x00);
    EXPECT_EQ(FindLastBlock(*image), kFirmwareLastSendableBlock);
}

// Made with `objcopy -I binary -O ihex --change-addresses 0x08000000` from the 300 bytes
// (i * 7 + 3) mod 256; zlib's crc32 of those bytes is 0xDE0E57CE.
TEST_F(FirmwareFileTest, ReadsAFileMadeByObjcopy) {
    // The path is joined by literal concatenation, so TQ_TEST_DIR has to be defined as a quoted
    // string.
    const FirmwareRead read = ReadFirmwareFile(TQ_TEST_DIR "/fixtures/objcopy.hex", *image);
    ASSERT_TRUE(read) << FirmwareRefusalText(read);
    ASSERT_EQ(read.dataBytes, 300u);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ((*image)[i], (i * 7 + 3) & 0xFF) << i;
    EXPECT_TRUE(AllFfFrom(300));
    const FirmwareSummary summary = SummarizeFirmware(read, *image);
    EXPECT_EQ(summary.crc32, 0xDE0E57CEu);
    EXPECT_EQ(summary.firstAddress, 0x08000000u);
    // The last address is inclusive: 0x08000000 + 299 is 0x0800012B. The 300 bytes fill four
    // blocks of 64 and part of a fifth.
    EXPECT_EQ(summary.lastAddress, 0x0800012Bu);
    EXPECT_EQ(summary.blockCount, 5);
    EXPECT_EQ(FirmwareSummaryText("objcopy.hex", summary),
              "File: objcopy.hex\nData bytes: 300\nAddress range: 0x08000000\u20130x0800012B\n"
              "Blocks: 0\u20134 (5 blocks)\nCRC-32: 0xDE0E57CE\n");
}

TEST(FirmwareSummary, BlocksAndCrc) {
    const std::string check = "123456789";
    // 0xCBF43926 is the well-known check value of CRC-32 for these nine digits.
    EXPECT_EQ(Crc32(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())),
              0xCBF43926u);
    auto image = std::make_unique<FirmwareImage>();
    // 8330 bytes reach into block 130. Blocks 64 to 127 are not sent, which leaves 64 + 3 = 67
    // blocks, yet the byte count and last address still describe the whole file.
    const FirmwareRead read = ParseFirmwareHex(Contiguous(130 * 64 + 10), *image);
    ASSERT_TRUE(read);
    const FirmwareSummary summary = SummarizeFirmware(read, *image);
    EXPECT_EQ(summary.blocks, "0\u201363, 128\u2013130");
    EXPECT_EQ(summary.blockCount, 67);
    EXPECT_EQ(summary.dataBytes, 130u * 64 + 10);
    EXPECT_EQ(summary.lastAddress, 130u * 64 + 9);
}

TEST_F(FirmwareFileTest, UnreadableFilesLeaveTheImage) {
    TempDir dir;
    // Over 4 MiB, though every line is a good record: no firmware file is that large.
    std::string big;
    // Records without data keep each line well-formed while the text grows past the limit.
    while (big.size() <= kFirmwareMaxFileSize)
        big += Record({});
    // The data byte and the end record rule out a refusal for lack of data, so the size has to be
    // the cause.
    WriteFile(dir.file("big.hex"), big + Record({1}) + kEof);
    // In order: a missing file, one that never ends, an empty one, a directory and one over the
    // size limit.
    const std::string paths[] = {"/nonexistent/firmware.hex", "/dev/zero", "/dev/null", dir.path(),
                                 dir.file("big.hex")};
    for (const auto& path : paths) {
        // A marker that differs from both 0xFF and the data, set anew for each path, so that any
        // write to the first byte shows.
        image->fill(0x5A);
        EXPECT_FALSE(ReadFirmwareFile(path, *image)) << path;
        // /dev/null opens and reads as an empty text, so here the refusal alone is required and
        // the image may change.
        if (path != "/dev/null") {
            EXPECT_EQ((*image)[0], 0x5A) << path;
        }
    }
    // A good file read into the same image shows that the earlier refusals leave nothing behind
    // that blocks a later read.
    WriteFile(dir.file("fw.hex"), Record({7}) + kEof);
    EXPECT_TRUE(ReadFirmwareFile(dir.file("fw.hex"), *image));
    EXPECT_EQ((*image)[0], 7);
}

TEST(FindLastBlock, ScansBlocks3039DownTo1) {
    auto image = std::make_unique<FirmwareImage>();
    // Block 0 is not looked at, so data at bytes 0 to 63 alone give the same answer as an empty
    // image: the fallback 3039, not 0. Byte 64 is the first of block 1. Byte 3040 * 64 lies beyond
    // the scanned range and falls back as well.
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
    // A last block inside the skipped range still brings in block 128: 64, 100 and 127 all give 0
    // to 63 and then 128, the same as 128 itself.
    struct Case {
        int last;
        std::vector<int> order;
    } cases[] = {{10, upTo10},   {63, low},      {64, with128}, {100, with128},
                 {127, with128}, {128, with128}, {130, upTo130}};
    for (const auto& c : cases)
        EXPECT_EQ(FirmwareBlockOrder(c.last), c.order) << c.last;
    // Blocks 0 to 3039 are 3040, less the 64 skipped ones: 2976.
    EXPECT_EQ(FirmwareBlockOrder(3039).size(), 3039u - 63u);
}
