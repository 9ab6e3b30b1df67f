// Any bytes as a firmware file: no crash, no read past the input (it sits in a buffer of its own
// size) nor past the image, and what is accepted keeps the reader's promises: data only where the
// file placed it, at most up to block 3039, and never an image of 0xFF alone.
#include "link/firmware_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto copy = std::make_unique<char[]>(size);
    std::copy(data, data + size, copy.get());
    const std::string_view text(copy.get(), size);
    auto image = std::make_unique<FirmwareImage>();
    const FirmwareRead read = ParseFirmwareHex(text, *image);
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (read.line < 0 || read.line > lines)
        std::abort();
    if (!read.ok())
        return 0;
    if (read.line != 0 || read.dataBytes == 0 || read.dataBytes > kFirmwareSendableSize)
        std::abort();
    const auto end = image->begin() + static_cast<std::ptrdiff_t>(read.dataBytes);
    if (!std::all_of(end, image->end(), [](std::uint8_t b) { return b == 0xFF; }))
        std::abort();
    if (std::all_of(image->begin(), end, [](std::uint8_t b) { return b == 0xFF; }))
        std::abort();
    const FirmwareSummary summary = SummarizeFirmware(read, *image);
    if (summary.blockCount < 1 || summary.lastAddress - summary.firstAddress + 1 != read.dataBytes)
        std::abort();
    return 0;
}
