#pragma once
// The firmware image and its Intel HEX file. Data bytes are placed in file order from offset 0;
// record addresses are not used. FindLastBlock and FirmwareBlockOrder say which 64-byte blocks an
// update sends.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kFirmwareSize = 196608;
inline constexpr std::size_t kFirmwareBlockSize = 64;
inline constexpr int kFirmwareBlockCount = 3072;
inline constexpr int kFirmwareLastSendableBlock = 3039;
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

// True when the file was read. A file that cannot be opened or read, or is larger than 4 MiB,
// leaves `image` as it was; any other failure (bad checksum, a line longer than 255 characters or
// shorter than its byte count needs, more data than the image holds, no data byte at all) leaves
// the records read before it over 0xFF.
bool ReadFirmwareFile(const std::string& path, FirmwareImage& image);
// The reader's rules on the file's bytes.
bool ParseFirmwareHex(std::string_view content, FirmwareImage& image);

// Highest block from 3039 down to 1 that holds a byte other than 0xFF; 3039 when none does.
int FindLastBlock(const FirmwareImage& image);
// Blocks sent, in order: 0 up to the last block, skipping 64..127 (reaching 64 jumps to 128,
// which is then sent even when the last block is below it).
std::vector<int> FirmwareBlockOrder(int lastBlock);
