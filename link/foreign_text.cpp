/*
 * Turns arbitrary bytes into text that can be shown or stored as UTF-8. PrintableText and
 * ValidUtf8 both walk the input from the front and let SequenceAt judge what stands there. A valid
 * sequence is consumed whole, an invalid one a single byte at a time, so decoding picks up again
 * at the next byte.
 */
#include "link/foreign_text.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The length of the valid UTF-8 sequence at the start of `s` and its code point, or 0 when the
// first byte starts none (a stray continuation byte, an overlong form, a surrogate, a cut-off
// sequence or a value beyond U+10FFFF).
std::size_t SequenceAt(std::string_view s, char32_t& codePoint) {
    // The cast keeps bytes from 0x80 up positive where char is signed. Callers must pass a
    // non-empty view, since byte 0 is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (s.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 decodes to 0, below 0x800, and F4 90
    // 80 80 to 0x110000.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

std::string Hex(const char* format, unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

} // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = SequenceAt(text, c);
        if (length == 0) {
            // Only the offending byte is dropped, so E2 followed by "A" gives \xe2 and then a
            // plain A.
            out += Hex("\\x%02x", static_cast<std::uint8_t>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c < 0x20 || c == 0x7F)
            out += Hex("\\x%02x", static_cast<unsigned>(c));
        else if (c >= 0x80 && c <= 0x9F)
            out += Hex("\\u%04x", static_cast<unsigned>(c));
        else
            out += text.substr(0, length);
        text.remove_prefix(length);
    }
    return out;
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = SequenceAt(text, c);
        // A cut-off E2 82 gives two replacement characters, one per byte, so the output can
        // outgrow the reserved size.
        out += length == 0 ? kReplacement : text.substr(0, length);
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}
