// The data file reader on arbitrary bytes: a file either loads exactly as the reader's rules say,
// checked against a plain second reading of those rules, or is refused with the image untouched.
#include "files/data_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

// The rules, written for clarity rather than speed.
bool ReferenceRead(std::string_view s, RadioImage& out) {
    RadioImage scratch;
    scratch.fill(0xFF);
    std::size_t pos = 0;
    for (std::size_t row = 0; row < kRowCount; ++row) {
        if (pos >= s.size())
            return false;
        // At most 255 characters; the line end, when it comes within them, is one of them.
        std::size_t end = pos;
        while (end < s.size() && end - pos < 255)
            if (s[end++] == '\n')
                break;
        std::string_view line = s.substr(pos, end - pos);
        pos = end;
        // A NUL ends the line's text, as it ends a C string; the line still took its room.
        line = line.substr(0, line.find('\0'));

        std::size_t fields = 0, i = 0;
        while (i < line.size() && fields < kRowSize) {
            if (line[i] == ',') {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < line.size() && line[j] != ',')
                ++j;
            const std::string_view field = line.substr(i, j - i);
            const int value =
                field.size() == 1 ? DigitValue(field[0]) : 16 * DigitValue(field[0]) + DigitValue(field[1]);
            scratch[row * kRowSize + fields++] = static_cast<std::uint8_t>(value);
            i = j;
        }
        if (fields < kRowSize)
            return false;
    }
    out = scratch;
    return true;
}

std::string ValidFile() {
    RadioImage image;
    for (std::size_t a = 0; a < kImageSize; ++a)
        image[a] = static_cast<std::uint8_t>(a * 7 + a / 16);
    return FormatDataFile(image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string valid = ValidFile();
    std::string content;
    if (size > 2 && (data[0] & 1)) {
        // Splice the input over one line of a valid file, so that loading can succeed too.
        const std::size_t line = (data[1] * 9u) % kRowCount;
        content = valid;
        content.replace(line * 48, 48, reinterpret_cast<const char*>(data + 2), size - 2);
    } else {
        content.assign(reinterpret_cast<const char*>(data), size);
    }

    RadioImage out, expected;
    out.fill(0x5A);
    expected.fill(0x5A);
    const bool loaded = ParseDataFile(content, out);
    const bool expectLoaded = ReferenceRead(content, expected);
    if (loaded != expectLoaded || out != expected)
        std::abort();
    return 0;
}
