#pragma once
// The firmware image and its Intel HEX file. Data bytes are placed in file order from offset 0,
// and the file is refused unless each data record's address (as Intel HEX defines it, from the
// base that types 02 and 04 set) is exactly where that order puts it: a file whose addresses
// disagree would put code in the wrong place. FindLastBlock and FirmwareBlockOrder say which
// 64-byte blocks an update sends.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kFirmwareSize = 196608;
inline constexpr std::size_t kFirmwareBlockSize = 64;
inline constexpr int kFirmwareBlockCount = 3072;
inline constexpr int kFirmwareLastSendableBlock = 3039;
// The data must end within the last block an update sends.
inline constexpr std::size_t kFirmwareSendableSize = (kFirmwareLastSendableBlock + 1) * kFirmwareBlockSize;
inline constexpr std::size_t kFirmwareMaxLine = 255;
// A full image takes about 535 KB of HEX text; anything much larger is not a firmware file.
inline constexpr std::size_t kFirmwareMaxFileSize = 4 * 1024 * 1024;

using FirmwareImage = std::array<std::uint8_t, kFirmwareSize>;

// What the application keeps between updates: the image of the last file read and the path of
// the last file read successfully.
struct Firmware {
    FirmwareImage image;
    std::string filePath;
    Firmware() { image.fill(0xFF); }
};

// Why a file is refused.
enum class FirmwareFault {
    None,
    Unreadable,    // cannot be opened or read, or larger than 4 MiB
    NoMark,        // a line (a blank one before the end among them) not starting with ':'
    NotHex,        // a character that is not a hexadecimal digit
    TooLong,       // over 255 characters
    Length,        // the line's length disagrees with its byte count
    Checksum,      // the record's checksum does not match
    RecordType,    // a type other than 00 to 05
    AddressRecord, // a type 02 or 04 record that does not carry two bytes
    NotAtBase,     // the first data record is not at the base the file declares
    Gap,           // a data record starts after the end of the previous one
    Overlap,       // a data record starts before the end of the previous one
    PastLastBlock, // the data reach past block 3039
    AfterEnd,      // a record after the end-of-file record
    NoData,        // no data byte differs from 0xFF: flashing it would erase the firmware
};

// The reason in English ("a gap after the previous data record").
const char* FirmwareFaultText(FirmwareFault fault);

struct FirmwareRead {
    FirmwareFault fault = FirmwareFault::None;
    int line = 0; // 1-based line of the refusal; 0 when it is the file as a whole
    std::size_t dataBytes = 0;
    std::uint32_t firstAddress = 0; // the first data byte's address as the file gives it

    bool ok() const { return fault == FirmwareFault::None; }
    explicit operator bool() const { return ok(); }
};

// A file that cannot be read, or is larger than 4 MiB, leaves `image` as it was; any other refusal
// leaves the records read before it over 0xFF.
FirmwareRead ReadFirmwareFile(const std::string& path, FirmwareImage& image);
// The reader's rules on the file's bytes.
FirmwareRead ParseFirmwareHex(std::string_view content, FirmwareImage& image);

// "line 7: a gap after the previous data record", or the reason alone for a whole-file refusal.
std::string FirmwareRefusalText(const FirmwareRead& read);

// What an update of a file that was read will flash.
struct FirmwareSummary {
    std::size_t dataBytes = 0;
    std::uint32_t firstAddress = 0;
    std::uint32_t lastAddress = 0;
    int blockCount = 0;
    std::string blocks;      // "0–63, 128–130": the blocks sent, as ranges
    std::uint32_t crc32 = 0; // of the data bytes in file order, as zlib and `crc32` compute it
};
FirmwareSummary SummarizeFirmware(const FirmwareRead& read, const FirmwareImage& image);
// "0x0000FFFF" and "0x1C291CA3".
std::string FirmwareHex32(std::uint32_t value);
// The summary as the CLI prints it: one "Label: value" line each for the file, data bytes,
// address range, blocks and CRC-32.
std::string FirmwareSummaryText(const std::string& fileName, const FirmwareSummary& summary);

// CRC-32 (IEEE 802.3, reflected, as zlib).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// Highest block from 3039 down to 1 that holds a byte other than 0xFF; 3039 when none does.
int FindLastBlock(const FirmwareImage& image);
// Blocks sent, in order: 0 up to the last block, skipping 64..127 (reaching 64 jumps to 128,
// which is then sent even when the last block is below it).
std::vector<int> FirmwareBlockOrder(int lastBlock);
