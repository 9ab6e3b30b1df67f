// Foreign text made safe to show: one printable line, and valid UTF-8 for JSON.
#include "link/foreign_text.h"

#include <gtest/gtest.h>

TEST(ForeignText, PrintableAndValidUtf8) {
    // The text with a NUL is given its length, 13, because a plain literal would end at the NUL.
    // PrintableText escapes control characters and invalid bytes but leaves a backslash alone, so
    // its result cannot be turned back for certain. ValidUtf8 keeps control characters and puts
    // one U+FFFD for each invalid byte, not one per broken sequence: the cut "\xe2\x82" becomes
    // two.
    struct Case {
        std::string in, printable, utf8;
    } cases[] = {
        {"/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd", "a\tb\nc\rd"},
        {std::string("nul\0bel\a del\x7f", 13), "nul\\x00bel\\x07 del\\x7f",
         std::string("nul\0bel\a del\x7f", 13)},
        {"\x1b[31mred", "\\x1b[31mred", "\x1b[31mred"},
        {"C1 \xc2\x9b csi", "C1 \\u009b csi", "C1 \xc2\x9b csi"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xbb \\", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xbb \\",
         "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xbb \\"},
        {"latin1 \xe9t\xe9", "latin1 \\xe9t\\xe9", "latin1 \xef\xbf\xbdt\xef\xbf\xbd"},
        {"stray \x80 cut \xe2\x82", "stray \\x80 cut \\xe2\\x82",
         "stray \xef\xbf\xbd cut \xef\xbf\xbd\xef\xbf\xbd"},
        {"overlong \xc0\xaf surrogate \xed\xa0\x80", "overlong \\xc0\\xaf surrogate \\xed\\xa0\\x80",
         "overlong \xef\xbf\xbd\xef\xbf\xbd surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"too high \xf4\x90\x80\x80", "too high \\xf4\\x90\\x80\\x80",
         "too high \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintableText(c.in), c.printable) << c.in;
        EXPECT_EQ(ValidUtf8(c.in), c.utf8) << c.in;
    }
}
