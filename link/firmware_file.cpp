#include "link/firmware_file.h"
#include "files/safe_file.h"

#include <algorithm>

namespace {

// The reader's digit rule: only upper-case hexadecimal digits give the right value.
int HexFileDigit(char c) {
    auto u = static_cast<unsigned char>(c);
    return u >= 0x40 ? u - 0x37 : u - 0x30;
}

std::uint8_t HexFileByte(std::string_view line, std::size_t pos) {
    return static_cast<std::uint8_t>(HexFileDigit(line[pos]) * 16 + HexFileDigit(line[pos + 1]));
}

enum class LineOutcome { Data, Skip, End, Bad };

LineOutcome ParseLine(std::string_view line, FirmwareImage& image, std::size_t& writePos) {
    if (line.size() > kFirmwareMaxLine || line.size() < 3)
        return LineOutcome::Bad;
    // Position 0 is the record mark, whatever character it is.
    std::size_t count = HexFileByte(line, 1);
    std::size_t fields = count + 4; // count, two address bytes, type, data
    if (line.size() < 1 + 2 * fields + 2)
        return LineOutcome::Bad;
    unsigned sum = 0;
    for (std::size_t i = 0; i < fields; ++i)
        sum += HexFileByte(line, 1 + 2 * i);
    sum += HexFileByte(line, 1 + 2 * fields);
    if ((sum & 0xFF) != 0)
        return LineOutcome::Bad;
    switch (line[8]) { // the record type's second digit
    case '1':
        return LineOutcome::End;
    case '2':
    case '3':
    case '4':
    case '5':
        return LineOutcome::Skip;
    default:
        break;
    }
    if (writePos + count > image.size())
        return LineOutcome::Bad;
    for (std::size_t i = 0; i < count; ++i)
        image[writePos + i] = HexFileByte(line, 9 + 2 * i);
    writePos += count;
    return LineOutcome::Data;
}

} // namespace

bool ParseFirmwareHex(std::string_view content, FirmwareImage& image) {
    image.fill(0xFF);
    std::size_t writePos = 0;
    // A file that places no data byte would flash an all-0xFF image: the radio's firmware erased.
    auto someData = [&] { return writePos > 0; };
    while (!content.empty()) {
        std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content = (end == std::string_view::npos) ? std::string_view{} : content.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        switch (ParseLine(line, image, writePos)) {
        case LineOutcome::Bad:
            return false;
        case LineOutcome::End:
            return someData();
        default:
            break;
        }
    }
    return someData();
}

bool ReadFirmwareFile(const std::string& path, FirmwareImage& image) {
    // Reads one byte past the limit, so that a larger file (or /dev/zero) is refused without
    // being held in memory; a folder, or a device that fails, is refused too.
    std::string content;
    if (ReadFileContents(path, content, kFirmwareMaxFileSize) != 0 || content.size() > kFirmwareMaxFileSize)
        return false;
    return ParseFirmwareHex(content, image);
}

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
        if (i >= 64 && i <= 128)
            i = 128;
        order.push_back(i);
    }
    return order;
}
