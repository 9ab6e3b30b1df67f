/*
 * Turns the text of an Intel HEX firmware file into one contiguous image and describes the result
 * for display. ReadFirmwareFile loads the file and hands it to ParseFirmwareHex, which feeds the
 * lines in order to a Reader and stops at the first fault. Image byte 0 is the first data byte,
 * whatever address the file gives it, and the bytes after the data stay 0xFF. SummarizeFirmware
 * needs an accepted read together with the image it filled; it gets the block list through
 * FindLastBlock and FirmwareBlockOrder.
 */
#include "link/firmware_file.h"
#include "files/safe_file.h"
#include "memory/ascii_text.h"

#include <algorithm>

namespace {

// Strict, for checksum and data alike: a line holding a character that is no digit is refused
// before any of its bytes is read, so this is called only on digits.
std::uint8_t HexByte(std::string_view line, std::size_t pos) {
    return static_cast<std::uint8_t>(HexByteValue(line[pos], line[pos + 1]));
}

constexpr int kData = 0, kEnd = 1, kSegmentBase = 2, kLinearBase = 4, kLastType = 5;
// ':', count, address (two bytes), type, checksum.
constexpr std::size_t kRecordOverhead = 1 + 2 * 5;

// State carried from one record to the next. read.dataBytes is both the count of bytes placed so
// far and the image index where the next byte goes.
struct Reader {
    FirmwareImage& image;
    FirmwareRead read;
    // 64 bits wide, so that an address just past 0xFFFFFFFF does not wrap round to 0.
    std::uint64_t base = 0;
    std::uint64_t next = 0; // where the next data record must start
    bool ended = false;

    FirmwareFault Line(std::string_view line);
};

FirmwareFault Reader::Line(std::string_view line) {
    if (line.empty() || line[0] != ':')
        return FirmwareFault::NoMark;
    if (ended)
        return FirmwareFault::AfterEnd;
    if (line.size() > kFirmwareMaxLine)
        return FirmwareFault::TooLong;
    if (!std::all_of(line.begin() + 1, line.end(), IsHexDigit))
        return FirmwareFault::NotHex;
    // Must come before the count is read: a lone ':' passes the digit check but has no digits to
    // read.
    if (line.size() < kRecordOverhead)
        return FirmwareFault::Length;
    const std::size_t count = HexByte(line, 1);
    // With 16 data bytes the line must have 11 + 32 = 43 characters. This also makes every later
    // read of a data byte stay inside the line.
    if (line.size() != kRecordOverhead + 2 * count)
        return FirmwareFault::Length;
    unsigned sum = 0;
    for (std::size_t pos = 1; pos < line.size(); pos += 2)
        sum += HexByte(line, pos);
    // The sum includes the checksum byte, which brings the low byte to zero: ":00000001FF" adds up
    // to 0x01 + 0xFF = 0x100.
    if ((sum & 0xFF) != 0)
        return FirmwareFault::Checksum;
    const std::uint64_t load = HexByte(line, 3) * 256u + HexByte(line, 5);
    const int type = HexByte(line, 7);
    if (type > kLastType)
        return FirmwareFault::RecordType;
    if (type == kEnd) {
        ended = true;
        return FirmwareFault::None;
    }
    if (type == kSegmentBase || type == kLinearBase) {
        if (count != 2)
            return FirmwareFault::AddressRecord;
        const std::uint64_t value = HexByte(line, 9) * 256u + HexByte(line, 11);
        // The value 0x1000 gives base 0x10000 as a segment and 0x10000000 as a linear base. The
        // new base holds until the next address record.
        base = type == kSegmentBase ? value << 4 : value << 16;
        return FirmwareFault::None;
    }
    // An empty data record also stops here, so its address is not checked and it cannot set
    // firstAddress.
    if (type != kData || count == 0)
        return FirmwareFault::None; // start addresses place nothing
    const std::uint64_t address = base + load;
    if (read.dataBytes == 0) {
        // The first data record needs a load address of 0; with base 0x08000000, a record at
        // 0x08000100 is refused.
        if (address != base)
            return FirmwareFault::NotAtBase;
        read.firstAddress = static_cast<std::uint32_t>(address);
        next = address;
    } else if (address > next) {
        return FirmwareFault::Gap;
    } else if (address < next) {
        return FirmwareFault::Overlap;
    }
    // Checked before the copy, so a record that does not fit writes none of its bytes.
    if (read.dataBytes + count > kFirmwareSendableSize)
        return FirmwareFault::PastLastBlock;
    for (std::size_t i = 0; i < count; ++i)
        image[read.dataBytes + i] = HexByte(line, 9 + 2 * i);
    read.dataBytes += count;
    // Continuity is judged on full addresses, so data may run on across a base change: after
    // 0x0800FFFF, base 0x08010000 with load 0 is accepted.
    next = address + count;
    return FirmwareFault::None;
}

} // namespace

const char* FirmwareFaultText(FirmwareFault fault) {
    switch (fault) {
    case FirmwareFault::None:
        return "";
    case FirmwareFault::Unreadable:
        return "the file cannot be read";
    case FirmwareFault::NoMark:
        return "the line does not start with ':'";
    case FirmwareFault::NotHex:
        return "a character that is not a hexadecimal digit";
    case FirmwareFault::TooLong:
        return "the line is longer than 255 characters";
    case FirmwareFault::Length:
        return "the line's length does not match its byte count";
    case FirmwareFault::Checksum:
        return "the checksum does not match";
    case FirmwareFault::RecordType:
        return "a record type other than 00 to 05";
    case FirmwareFault::AddressRecord:
        return "an address record that does not hold two bytes";
    case FirmwareFault::NotAtBase:
        return "the first data record is not at the file's base address";
    case FirmwareFault::Gap:
        return "a gap after the previous data record";
    case FirmwareFault::Overlap:
        return "the data record overlaps or comes before the previous one";
    case FirmwareFault::PastLastBlock:
        return "the data reach past block 3039 (194,560 bytes)";
    case FirmwareFault::AfterEnd:
        return "a record after the end-of-file record";
    case FirmwareFault::NoData:
        return "no data byte differs from 0xFF";
    }
    // Reached only by a value that has no case above. Without a default label, compilers can warn
    // about an enumerator that lacks its text.
    return "";
}

FirmwareRead ParseFirmwareHex(std::string_view content, FirmwareImage& image) {
    // Clears what an earlier file left. After a refusal the image can still hold the records that
    // came before the fault, so use it only when the read is accepted.
    image.fill(0xFF);
    Reader reader{image, {}};
    int blankLine = 0; // the first of the blank lines seen last: fine only at the end of the file
    int number = 0;
    while (!content.empty()) {
        std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content = (end == std::string_view::npos) ? std::string_view{} : content.substr(end + 1);
        ++number;
        // Accepts CRLF line ends; a line holding only '\r' then counts as blank.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty()) {
            if (blankLine == 0)
                blankLine = number;
            continue;
        }
        if (blankLine != 0) {
            reader.read.fault = FirmwareFault::NoMark;
            reader.read.line = blankLine;
            return reader.read;
        }
        if (FirmwareFault fault = reader.Line(line); fault != FirmwareFault::None) {
            reader.read.fault = fault;
            reader.read.line = number;
            return reader.read;
        }
    }
    // Bytes of 0xFF alone would flash an erased firmware.
    const auto data = image.begin() + static_cast<std::ptrdiff_t>(reader.read.dataBytes);
    // The range is empty when no data was placed, and all_of is true for an empty range, so a file
    // without data is refused here as well.
    if (std::all_of(image.begin(), data, [](std::uint8_t b) { return b == 0xFF; }))
        reader.read.fault = FirmwareFault::NoData;
    return reader.read;
}

FirmwareRead ReadFirmwareFile(const std::string& path, FirmwareImage& image) {
    // Reads one byte past the limit, so that a larger file (or /dev/zero) is refused without
    // being held in memory; a folder, or a device that fails, is refused too.
    std::string content;
    if (ReadFileContents(path, content, kFirmwareMaxFileSize) != 0 || content.size() > kFirmwareMaxFileSize) {
        // The image is not touched on this path, since the fill happens in ParseFirmwareHex.
        FirmwareRead read;
        read.fault = FirmwareFault::Unreadable;
        return read;
    }
    return ParseFirmwareHex(content, image);
}

std::string FirmwareRefusalText(const FirmwareRead& read) {
    std::string reason = FirmwareFaultText(read.fault);
    // Line numbers start at 1, so 0 marks a fault of the file as a whole, such as Unreadable or
    // NoData.
    if (read.line == 0)
        return reason;
    return "line " + std::to_string(read.line) + ": " + reason;
}

// Standard reflected CRC-32, one table lookup per byte. The table is built on the first call and
// kept; an empty span gives 0.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static const auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes)
        crc = kTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string FirmwareHex32(std::uint32_t value) {
    std::string text = "0x";
    // Shifts from 28 down to 0 give eight digits, highest first, with leading zeros kept: 255
    // becomes 0x000000FF.
    for (int shift = 28; shift >= 0; shift -= 4)
        text += HexDigitChar(value >> shift);
    return text;
}

FirmwareSummary SummarizeFirmware(const FirmwareRead& read, const FirmwareImage& image) {
    FirmwareSummary summary;
    summary.dataBytes = read.dataBytes;
    summary.firstAddress = read.firstAddress;
    // The last address is inclusive: 256 bytes from 0x08000000 end at 0x080000FF. With no data
    // bytes the subtraction would give an address before the first.
    summary.lastAddress = read.firstAddress + static_cast<std::uint32_t>(read.dataBytes) - 1;
    // Covers the data bytes alone, not the 0xFF fill after them.
    summary.crc32 = Crc32(std::span(image.data(), std::min(read.dataBytes, image.size())));
    const std::vector<int> order = FirmwareBlockOrder(FindLastBlock(image));
    summary.blockCount = static_cast<int>(order.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        // Extends j to the end of a run of consecutive blocks. Blocks 0 to 63 and 128 to 130 come
        // out as two ranges, while a run of one is written as a single number.
        while (j + 1 < order.size() && order[j + 1] == order[j] + 1)
            ++j;
        if (!summary.blocks.empty())
            summary.blocks += ", ";
        summary.blocks += std::to_string(order[i]);
        if (j > i)
            summary.blocks += "\u2013" + std::to_string(order[j]);
        i = j + 1;
    }
    return summary;
}

std::string FirmwareSummaryText(const std::string& fileName, const FirmwareSummary& summary) {
    return "File: " + fileName + "\nData bytes: " + std::to_string(summary.dataBytes) +
           "\nAddress range: " + FirmwareHex32(summary.firstAddress) + "\u2013" +
           FirmwareHex32(summary.lastAddress) + "\nBlocks: " + summary.blocks + " (" +
           std::to_string(summary.blockCount) + " blocks)\nCRC-32: " + FirmwareHex32(summary.crc32) + "\n";
}

// Searches from the top down, so the first block found with a byte other than 0xFF is the highest
// one in use.
int FindLastBlock(const FirmwareImage& image) {
    for (int block = kFirmwareLastSendableBlock; block >= 1; --block) {
        auto first = image.begin() + static_cast<std::ptrdiff_t>(block * kFirmwareBlockSize);
        if (std::any_of(first, first + kFirmwareBlockSize, [](std::uint8_t b) { return b != 0xFF; }))
            return block;
    }
    return kFirmwareLastSendableBlock;
}

std::vector<int> FirmwareBlockOrder(int lastBlock) {
    std::vector<int> order;
    for (int i = 0; i <= lastBlock; ++i) {
        // Leaves out blocks 64 to 127 by jumping to 128, which is then added as usual. A lastBlock
        // of 130 gives 0 to 63 and 128 to 130, 67 blocks in all.
        if (i >= 64 && i <= 128)
            i = 128;
        order.push_back(i);
    }
    return order;
}
