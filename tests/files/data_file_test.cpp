/*
 * Checks the text form of a radio image, 2048 lines of sixteen comma-separated hex bytes, through
 * formatting, parsing, loading and saving. The helpers build the same content twice, as text with
 * Lines and as bytes with ImageOfLines, so that the parser's result can be compared with an image
 * it had no part in. Parser tests work on strings in memory, while load and save tests use real
 * files in a temporary folder. The save tests start from an existing radio.dat and look at what is
 * left in the folder as well as at the file. Several of them change limits, the umask or the user
 * of a child process, and some run fully only as root.
 */
#include "files/data_file.h"
#include "memory/ascii_text.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace tqtest;

// The same seed gives the same bytes each time, so a test may call this again for the expected
// image instead of keeping a copy.
RadioImage RandomImage(unsigned seed) {
    std::mt19937 rng(seed);
    RadioImage image;
    for (auto& b : image)
        b = static_cast<std::uint8_t>(rng());
    return image;
}

// The comma goes before each byte but the first, so sixteen bytes make 16 * 2 + 15 = 47
// characters, and the default line end makes 48. Pass an empty end to go on with the same line.
std::string HexLine(const std::vector<int>& bytes, const char* end = "\n") {
    std::string s;
    char buf[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, i ? ",%02X" : "%02X", bytes[i]);
        s += buf;
    }
    return s + end;
}

// The mask keeps each value within two hex digits: Row(250) runs from FA to FF and goes on from 00
// to 09.
std::vector<int> Row(int first) {
    std::vector<int> r;
    for (int i = 0; i < 16; ++i)
        r.push_back((first + i) & 0xFF);
    return r;
}

// A file of `count` lines; line n holds the bytes n, n+1, ... (mod 256).
std::vector<std::string> Lines(int count) {
    std::vector<std::string> lines;
    for (int n = 0; n < count; ++n)
        lines.push_back(HexLine(Row(n)));
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l;
    return s;
}

// The bytes that a reader should get from Lines(count). Rows past count stay 0xFF, and a count
// above 2048 adds nothing, because the image has no room for more rows.
RadioImage ImageOfLines(int count) {
    RadioImage image;
    image.fill(0xFF);
    for (int n = 0; n < std::min(count, 2048); ++n)
        for (int i = 0; i < 16; ++i)
            image[n * 16 + i] = static_cast<std::uint8_t>((n + i) & 0xFF);
    return image;
}

std::vector<std::uint8_t> RowOf(const RadioImage& image, int row) {
    return std::vector<std::uint8_t>(image.begin() + row * 16, image.begin() + row * 16 + 16);
}

TEST(DataFile, WriteThenLoadIsByteExact) {
    TempDir dir;
    const RadioImage image = RandomImage(1);
    ASSERT_EQ(WriteDataFile(dir.file("a.dat"), image), 1);

    const std::string text = ReadFile(dir.file("a.dat"));
    // 2048 lines of 48 characters each, line end included.
    ASSERT_EQ(text.size(), 98304u);
    EXPECT_EQ(text, FormatDataFile(image));
    // Each line is built again with HexLine, because comparing the file with FormatDataFile alone
    // would miss a mistake that the writer and the formatter share.
    for (std::size_t row = 0; row < 2048; ++row) {
        std::vector<int> bytes(image.begin() + row * 16, image.begin() + row * 16 + 16);
        ASSERT_EQ(text.substr(row * 48, 48), HexLine(bytes)) << row;
    }

    RadioImage loaded;
    loaded.fill(0);
    // Neither 0 nor 1, so the 0 found afterwards must have been set by the load.
    int readOnly = 7;
    ASSERT_EQ(LoadDataFile(dir.file("a.dat"), loaded, readOnly), 1);
    EXPECT_EQ(loaded, image);
    EXPECT_EQ(readOnly, 0);
}

TEST(DataFile, LineFormat) {
    RadioImage image;
    image.fill(0xAB);
    for (int i = 0; i < 16; ++i)
        image[i] = static_cast<std::uint8_t>(i);
    const std::string text = FormatDataFile(image);
    // Written out in full instead of built by HexLine, this fixes the capital digits, the leading
    // zeros, the bare line feed and the absence of a comma at the end.
    EXPECT_EQ(text.substr(0, 48), "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,0F\n");
    EXPECT_EQ(text.substr(48, 48), "AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB\n");
}

// The expected bytes follow from a few rules. Commas separate fields, and empty fields are
// skipped. The first two characters of a field count, and one that is no hex digit counts as 0. A
// field of a single character gives the low digit. The line end belongs to the last field, so F at
// the end of a line is two characters and gives F0, while A before a comma gives 0A.
TEST(DataFileReader, AcceptedVariantsOfALine) {
    struct Case {
        const char* what;
        std::string line; // replaces line 6 (row 5)
        std::vector<std::uint8_t> row5;
    };
    const std::vector<std::uint8_t> r5{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // Works on a copy of r5, so a case lists just the bytes that differ from it, as pairs of index
    // and value.
    auto with = [&](std::vector<std::pair<int, int>> changes) {
        auto r = r5;
        for (auto [i, v] : changes)
            r[i] = static_cast<std::uint8_t>(v);
        return r;
    };
    // The case with a NUL gives its length, since a string made from the bare literal would end at
    // the NUL: 47 characters of fields, the NUL and four more make 52.
    const Case cases[] = {
        {"as written", HexLine(Row(5)), r5},
        {"carriage return", HexLine(Row(5), "\r\n"), r5},
        {"lower case",
         "0a,1b,2c,3d,4e,5f,6a,7b,8c,9d,ae,bf,c0,d1,e2,f3\n",
         {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 0x6A, 0x7B, 0x8C, 0x9D, 0xAE, 0xBF, 0xC0, 0xD1, 0xE2, 0xF3}},
        {"one-character field", "A,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14\n", with({{0, 0x0A}})},
        {"non-digit second character", "1G,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14\n",
         with({{0, 0x10}})},
        {"non-digits", "ZZ,G,-1, 7,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13\n",
         with({{0, 0},
               {1, 0},
               {2, 1},
               {3, 7},
               {4, 8},
               {5, 9},
               {6, 10},
               {7, 11},
               {8, 12},
               {9, 13},
               {10, 14},
               {11, 15},
               {12, 16},
               {13, 17},
               {14, 18},
               {15, 19}})},
        {"three characters", "123,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,FFF\n",
         with({{0, 0x12}, {15, 0xFF}})},
        {"last field of one character", "05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,F\n",
         with({{15, 0xF0}})},
        {"last field of one character, CR LF", "05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,F\r\n",
         with({{15, 0xF0}})},
        {"empty fields", ",,05,,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,,13,14,,\n", r5},
        {"line end as the sixteenth field", "05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,\n",
         with({{15, 0}})},
        {"seventeen fields", "05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14,99,ZZ\n", r5},
        {"text after a NUL", std::string("05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14\0,99\n", 52), r5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = Lines(2048);
        lines[5] = c.line;
        RadioImage out;
        ASSERT_TRUE(ParseDataFile(Join(lines), out));
        EXPECT_EQ(RowOf(out, 5), c.row5);
        // The neighbouring rows show that an odd line neither spills into the next row nor uses up
        // part of the next line.
        EXPECT_EQ(RowOf(out, 4), RowOf(ImageOfLines(2048), 4));
        EXPECT_EQ(RowOf(out, 6), RowOf(ImageOfLines(2048), 6));
    }
}

// The lenient reader takes these, but the values may not be what their writer meant: the first
// such line is named, and the written form in either case or with CR LF is not.
TEST(DataFileReader, NamesTheFirstLineNotInTheWrittenForm) {
    struct Case {
        const char* what;
        std::string line; // replaces line 6
        int unusualLine;
    };
    // The lenient rules explain why a warning is needed: 0x5 and 005 are both cut to their first
    // two characters and read as 00, although 05 was probably meant.
    const Case cases[] = {
        {"as written", HexLine(Row(5)), 0},
        {"carriage return", HexLine(Row(5), "\r\n"), 0},
        {"lower case", "0a,1b,2c,3d,4e,5f,6a,7b,8c,9d,ae,bf,c0,d1,e2,f3\n", 0},
        {"comma and blank", "05, 06, 07, 08, 09, 0A, 0B, 0C, 0D, 0E, 0F, 10, 11, 12, 13, 14\n", 6},
        {"three digits", "005,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14\n", 6},
        {"0x prefix", "0x5,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14\n", 6},
        {"one digit", "05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,F\n", 6},
        {"seventeen fields", "05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14,99\n", 6},
        {"empty field", "05,,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14\n", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = Lines(2048);
        lines[5] = c.line;
        if (c.unusualLine != 0) // a later one is not named
            lines[9] = "09,0A,0B,0C,0D,0E,0F,10,11,12,13,14,15,16,17,018\n";
        RadioImage out;
        DataFileStatus status;
        ASSERT_TRUE(ParseDataFile(Join(lines), out, &status));
        EXPECT_EQ(status.unusualLine, c.unusualLine);
        EXPECT_EQ(status.warning().empty(), c.unusualLine == 0);
    }
    // A byte order mark makes the first line unusual.
    RadioImage out;
    DataFileStatus status;
    // The mark runs into the first field, which still counts as a field, so the parse succeeds and
    // the warning is the sole sign of it.
    ASSERT_TRUE(ParseDataFile("\xEF\xBB\xBF" + Join(Lines(2048)), out, &status));
    EXPECT_EQ(status.unusualLine, 1);
    EXPECT_EQ(status.warning(),
              "line 1 is not in the form TQ-7440 writes: its values may differ from what was meant");
}

TEST(DataFileReader, WholeFileVariants) {
    const RadioImage expected = ImageOfLines(2048);
    // f returns a string and not a character, so that one line feed can become the two characters
    // CR LF.
    auto transform = [](std::string s, auto f) {
        std::string out;
        for (char c : s)
            out += f(c);
        return out;
    };
    // Reading stops after 2048 rows, so the lines added behind them may hold anything. The last
    // case drops one character of 98304, the final line feed.
    const std::pair<const char*, std::string> cases[] = {
        {"CR LF", transform(Join(Lines(2048)),
                            [](char c) { return c == '\n' ? std::string("\r\n") : std::string(1, c); })},
        {"lower case", Lower(Join(Lines(2048)))},
        {"more than 2,048 lines", Join(Lines(2048)) + "garbage\n\n,,,\n" + Join(Lines(10))},
        {"no line end at the end", Join(Lines(2048)).substr(0, 98303)},
    };
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        RadioImage out;
        ASSERT_TRUE(ParseDataFile(content, out));
        EXPECT_EQ(out, expected);
    }
}

TEST(DataFileReader, LongLinesAreCutAt255Characters) {
    // Row 5's sixteen fields, commas up to 255 characters, then row 6's fields: one line, two rows.
    auto lines = Lines(2048);
    std::string head = HexLine(Row(5), "");
    // The fields take 47 characters, so 208 commas fill the line up to the cut. They are harmless
    // because empty fields are skipped, and what follows the cut is read as the next row.
    head += std::string(255 - head.size(), ',');
    lines[5] = head + lines[6];
    // The text of this line now stands at the end of the one before; left in place, it would give
    // row 6 twice and push the later rows down by one.
    lines.erase(lines.begin() + 6);
    ASSERT_EQ(lines.size(), 2047u);
    RadioImage out;
    ASSERT_TRUE(ParseDataFile(Join(lines), out));
    EXPECT_EQ(out, ImageOfLines(2048));

    // 254 characters and the line end still make one line.
    lines = Lines(2048);
    head = HexLine(Row(5), "");
    // 47 characters of fields, 207 commas and the line end come to exactly 255, so nothing is left
    // over to be read as a row of its own. With one comma more the file is refused, as a case of
    // the next test shows.
    lines[5] = head + std::string(254 - head.size(), ',') + "\n";
    ASSERT_TRUE(ParseDataFile(Join(lines), out));
    EXPECT_EQ(out, ImageOfLines(2048));
}

TEST(DataFileReader, RefusesAndLeavesTheImageUntouched) {
    struct Case {
        const char* what;
        std::string content;
        DataFileError error;
        int line;
    };
    auto replaced = [](int index, std::string line) {
        auto lines = Lines(2048);
        lines[index] = line;
        return Join(lines);
    };
    // When lines run out, the line reported is the first one that is absent: 2048 after 2047
    // lines, and 1 for an empty file. For a line with too few fields it is that line itself.
    const Case cases[] = {
        {"2,047 lines", Join(Lines(2047)), DataFileError::TooFewLines, 2048},
        {"empty file", "", DataFileError::TooFewLines, 1},
        {"fifteen fields", replaced(6, HexLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})),
         DataFileError::TooFewFields, 7},
        {"fifteen fields and empty ones", replaced(0, ",,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,,0F\n"),
         DataFileError::TooFewFields, 1},
        {"empty line", replaced(2047, "\n"), DataFileError::TooFewFields, 2048},
        // A NUL ends the line's text, as it always has in C strings.
        {"NUL within the fields",
         replaced(9, std::string("09,0A\0,0B,0C,0D,0E,0F,10,11,12,13,14,15,16,17,18\n", 49)),
         DataFileError::TooFewFields, 10},
        {"line of commas", replaced(100, ",,,,,,,,,,,,,,,,,,,,\n"), DataFileError::TooFewFields, 101},
        // The cut leaves the line end alone as the next row; the error names the file's line.
        {"255 characters and the line end",
         replaced(3, HexLine(Row(3), "") + std::string(255 - 47, ',') + "\n"), DataFileError::TooFewFields,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RadioImage out;
        // A pattern to recognise afterwards. It matters most where the last line is the bad one:
        // 2047 good rows come before it, and none of them may have reached the caller's image.
        out.fill(0x5A);
        DataFileStatus status;
        EXPECT_FALSE(ParseDataFile(c.content, out, &status));
        EXPECT_EQ(out, [] {
            RadioImage i;
            i.fill(0x5A);
            return i;
        }());
        EXPECT_EQ(status.error, c.error);
        EXPECT_EQ(status.line, c.line);
        EXPECT_FALSE(status.message().empty());
    }
    // The reasons name what was found.
    const std::pair<std::string, std::string> messages[] = {
        {Join(Lines(3)), "not a data file: 3 lines"},
        {Join(Lines(1)), "not a data file: 1 line"},
        {replaced(16, HexLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})), "line 17 has 15 values"},
        {replaced(16, "7\n"), "line 17 has 1 value"},
    };
    // Counts of one and of more than one are both tried, because the wording changes between line
    // and lines, value and values.
    for (const auto& [content, message] : messages) {
        RadioImage out;
        DataFileStatus status;
        EXPECT_FALSE(ParseDataFile(content, out, &status));
        EXPECT_EQ(status.message(), message);
    }
}

TEST(DataFileLoad, RefusedFilesChangeNothing) {
    TempDir dir;
    WriteFile(dir.file("short.dat"), Join(Lines(2047)));
    std::filesystem::create_directory(dir.file("folder.dat"));
    // A folder has an error of its own, while a missing file and an empty path share CannotOpen.
    const std::pair<std::string, DataFileError> cases[] = {
        {dir.file("short.dat"), DataFileError::TooFewLines},
        {dir.file("missing.dat"), DataFileError::CannotOpen},
        {dir.file("folder.dat"), DataFileError::IsFolder},
        {"", DataFileError::CannotOpen},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        RadioImage image;
        image.fill(0x5A);
        const RadioImage before = image;
        // A successful load sets 0 or 1 here, so a 7 that survives shows that the refused load did
        // not touch the caller's flag.
        int readOnly = 7;
        DataFileStatus status;
        EXPECT_EQ(LoadDataFile(path, image, readOnly, &status), 0);
        EXPECT_EQ(image, before);
        EXPECT_EQ(readOnly, 7);
        EXPECT_EQ(status.error, error);
    }
}

TEST(DataFileLoad, ReadOnlyFileIsReported) {
    TempDir dir;
    const std::string path = dir.file("ro.dat");
    ASSERT_EQ(WriteDataFile(path, RandomImage(2)), 1);
    // The flag is expected to be 1 for root too, whom mode 0444 does not stop from writing, so a
    // trial opening for writing would not be enough to find it.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    RadioImage image;
    int readOnly = 0;
    ASSERT_EQ(LoadDataFile(path, image, readOnly), 1);
    EXPECT_EQ(readOnly, 1);
    EXPECT_EQ(image, RandomImage(2));
}

// Gives each test a radio.dat holding oldImage. A test saves newImage over it and then compares
// with oldText or with the new text, depending on whether the save should have succeeded.
class DataFileWrite : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its starting file.
        ASSERT_EQ(WriteDataFile(target, oldImage), 1);
        oldText = ReadFile(target);
    }
    // Expects radio.dat to be the folder's single entry, so it suits tests that put no other file
    // there.
    void ExpectOldFileIntact() {
        EXPECT_EQ(ReadFile(target), oldText);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"radio.dat"}) << "a temporary file was left behind";
    }
    // Must stay declared before target, whose initialiser calls dir.file: members are initialised
    // in the order of their declaration.
    TempDir dir;
    const std::string target = dir.file("radio.dat");
    const RadioImage oldImage = RandomImage(3);
    const RadioImage newImage = RandomImage(4);
    std::string oldText;
};

TEST_F(DataFileWrite, ReplacesTheOldFile) {
    ASSERT_EQ(WriteDataFile(target, newImage), 1);
    EXPECT_EQ(ReadFile(target), FormatDataFile(newImage));
    // A successful save must leave no temporary file behind either.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"radio.dat"});
}

// Replacing the file through a temporary one must not change what the user set up around it.
TEST_F(DataFileWrite, KeepsModeAndSymbolicLinks) {
    // Differs from the 0644 that a new file gets under the usual umask, so a mode that was lost in
    // the replacement would show.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(WriteDataFile(target, newImage), 1);
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // With the mask fixed at 022 a new file should get 0666 less 022, which is 0644, whatever the
    // umask of the person running the test. The mask belongs to the whole process, so it is put
    // back afterwards.
    const mode_t oldMask = umask(022);
    ASSERT_EQ(WriteDataFile(dir.file("new.dat"), newImage), 1);
    umask(oldMask);
    ASSERT_EQ(stat(dir.file("new.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    ASSERT_EQ(symlink("radio.dat", dir.file("link.dat").c_str()), 0);
    // Saving through the link puts oldImage back, so radio.dat must hold the old text again while
    // the link stays a link.
    ASSERT_EQ(WriteDataFile(dir.file("link.dat"), oldImage), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.dat")));
    EXPECT_EQ(ReadFile(target), oldText);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link.dat", "new.dat", "radio.dat"}));
}

TEST_F(DataFileWrite, FailurePartWayLeavesTheOldFile) {
    // A file size limit makes the write fail after the first 4 KiB, as a full disk would.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process. Once it is ignored, a write past the limit returns
    // an error, which is the path under test.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Just the soft limit is lowered; the hard limit stays, so that even an ordinary user may
    // raise the soft one again.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    DataFileStatus status;
    const int result = WriteDataFile(target, newImage, &status);
    // Limit and handler are restored before the checks, so that they and whatever runs later can
    // write files freely.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(status.error, DataFileError::WriteFailed);
    ExpectOldFileIntact();
}

TEST_F(DataFileWrite, ReadOnlyFileIsRefused) {
    // Replacing a file by renaming needs write permission on the folder and not on the file, and
    // root may write regardless of the mode. The refusal therefore has to come from looking at the
    // file's mode.
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    EXPECT_EQ(WriteDataFile(target, newImage), 0);
    ExpectOldFileIntact();
}

// Runs `write` as the user nobody (in a child, when this test runs as root) and returns its result.
int AsOrdinaryUser(const std::function<int()>& write) {
    // An ordinary user is already bound by file permissions, so there is no need for a child.
    if (geteuid() != 0)
        return write();
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // The group has to change first, because after setuid the process may no longer change it.
        // The exit code 99 cannot be mistaken for a save's 0 or 1.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
        // Leaves at once, so that the child neither runs the test program's exit handlers nor goes
        // on with the tests. An exit code carries small values such as 0 and 1 back unchanged.
        _exit(write());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1, which matches no result
    // the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(DataFileWrite, UnwritableFolderWritesTheFileInPlace) {
    // The file itself may be written; only the folder refuses new entries.
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
    // With 0555 the files can still be found and opened, but no entry can be added, renamed or
    // removed, which rules out a temporary file beside the target.
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    const int result = AsOrdinaryUser([&] { return WriteDataFile(target, newImage); });
    // A file that may not be written is still refused there.
    ASSERT_EQ(WriteDataFile(dir.file("other.dat"), newImage), geteuid() == 0 ? 1 : 0);
    ASSERT_EQ(chmod(dir.file("other.dat").c_str(), 0644), 0);
    const int refused = AsOrdinaryUser([&] { return WriteDataFile(dir.file("other.dat"), oldImage); });
    const int created = AsOrdinaryUser([&] { return WriteDataFile(dir.file("new.dat"), oldImage); });
    // The results were kept in variables so that the folder becomes writable again before the
    // checks.
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(result, 1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 98304 characters
    // each.
    EXPECT_TRUE(ReadFile(target) == FormatDataFile(newImage));
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"other.dat", "radio.dat"}));
}

TEST_F(DataFileWrite, DanglingLinkCreatesItsTarget) {
    // The link holds a relative name, which counts from the link's own folder and not from the
    // current directory, so made.dat must appear beside the link.
    ASSERT_EQ(symlink("made.dat", dir.file("link.dat").c_str()), 0);
    ASSERT_EQ(WriteDataFile(dir.file("link.dat"), newImage), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.dat")));
    EXPECT_TRUE(ReadFile(dir.file("made.dat")) == FormatDataFile(newImage));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link.dat", "made.dat", "radio.dat"}));
}

TEST_F(DataFileWrite, NameOf255Bytes) {
    // 255 bytes is the longest name that common Linux file systems take, so a temporary name made
    // by adding to this one would fail. The first save creates the file and the second replaces
    // it.
    const std::string name(255, 'n');
    ASSERT_EQ(WriteDataFile(dir.file(name), newImage), 1);
    ASSERT_EQ(WriteDataFile(dir.file(name), oldImage), 1);
    EXPECT_TRUE(ReadFile(dir.file(name)) == oldText);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{name, "radio.dat"}));
}

TEST_F(DataFileWrite, RootKeepsTheOwnerOfAnotherUsersFile) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can save another user's file";
    // A file newly made by root belongs to root, so replacing this one must also hand over the
    // owner and the group.
    ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
    ASSERT_EQ(WriteDataFile(target, newImage), 1);
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_TRUE(ReadFile(target) == FormatDataFile(newImage));
    // ... so its owner can save it again, in a folder of their own.
    ASSERT_EQ(chown(dir.path().c_str(), 65534, 65534), 0);
    EXPECT_EQ(AsOrdinaryUser([&] { return WriteDataFile(target, oldImage); }), 1);
    EXPECT_TRUE(ReadFile(target) == oldText);
}

// A user who saves a file that another user owns, or whose group they cannot give the new file,
// writes it in place rather than take it over; one who can keep both replaces it as usual.
TEST_F(DataFileWrite, ASaveNeverTakesTheFileFromItsOwnerOrGroup) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can run a save as another user";
    // Plain numbers are enough here: chown and setuid do not need the users or groups to have
    // accounts.
    constexpr uid_t kUser = 4242, kOther = 4343;
    constexpr gid_t kOwnGroup = 4242, kSharedGroup = 4343, kForeignGroup = 4444;
    struct Case {
        const char* name;
        uid_t owner;
        gid_t group;
        bool inPlace;
    } cases[] = {
        {"another user's file, a group the user is in", kOther, kSharedGroup, true},
        {"the user's file, a group the user is not in", kUser, kForeignGroup, true},
        {"the user's file, another group the user is in", kUser, kSharedGroup, false},
    };
    // The folder lets everyone make and rename files, as a shared folder does.
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(WriteDataFile(target, oldImage), 1);
        ASSERT_EQ(chown(target.c_str(), c.owner, c.group), 0);
        // Mode 0664 lets the user write in all three cases, through the shared group in the first
        // and as the owner in the other two. A refused write thus cannot be what decides between
        // replacing and writing in place.
        ASSERT_EQ(chmod(target.c_str(), 0664), 0);
        struct stat before {};
        ASSERT_EQ(stat(target.c_str(), &before), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const gid_t groups[] = {kSharedGroup};
            // setgroups replaces the groups inherited from root with the shared one. It and setgid
            // need root's rights, so setuid comes last.
            if (setgroups(1, groups) != 0 || setgid(kOwnGroup) != 0 || setuid(kUser) != 0)
                _exit(99);
            _exit(WriteDataFile(target, newImage) == 1 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        struct stat after {};
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
        EXPECT_EQ(after.st_mode & 07777, 0664u);
        // Writing in place keeps the inode. A replacement is made while the old file still exists,
        // so its inode number must differ.
        EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
        EXPECT_TRUE(ReadFile(target) == FormatDataFile(newImage));
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"radio.dat"});
    }
}

// A save that was killed leaves its temporary file; the next save in that folder removes this
// user's old ones and nothing else.
TEST_F(DataFileWrite, TemporaryFilesOfAKilledSaveAreRemoved) {
    namespace fs = std::filesystem;
    // Age separates what was left behind from a save that may still be running: .recent keeps its
    // fresh time and has to stay.
    const auto twoHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const char* name : {".tq7440.killed", ".tq7440.recent", ".tq7440.others"})
        WriteFile(dir.file(name), "partial");
    // A folder and a link bear the same prefix and are made just as old, to show that the name and
    // the age alone do not get an entry removed.
    fs::create_directory(dir.file(".tq7440.folder"));
    ASSERT_EQ(symlink("radio.dat", dir.file(".tq7440.link").c_str()), 0);
    for (const char* name : {".tq7440.killed", ".tq7440.others", ".tq7440.folder"})
        fs::last_write_time(dir.file(name), twoHoursAgo);
    // last_write_time would follow the link and change radio.dat, so the link's own time is set
    // with AT_SYMLINK_NOFOLLOW. The access time is left alone, and 7200 seconds are the same two
    // hours.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 7200, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.file(".tq7440.link").c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    std::vector<std::string> kept = {".tq7440.folder", ".tq7440.link", ".tq7440.recent"};
    // Giving a file away takes root. For anyone else .others remains the user's own old file, so
    // it is expected to go.
    if (geteuid() == 0) {
        ASSERT_EQ(lchown(dir.file(".tq7440.others").c_str(), 65534, 65534), 0);
        kept.push_back(".tq7440.others");
    }

    ASSERT_EQ(WriteDataFile(target, newImage), 1);
    kept.push_back("radio.dat");
    // The listing is compared in order, and .others was added after .recent although it sorts
    // before it.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(dir.entries(), kept);
    // A save elsewhere leaves this folder alone.
    WriteFile(dir.file(".tq7440.killed"), "partial");
    fs::last_write_time(dir.file(".tq7440.killed"), twoHoursAgo);
    TempDir elsewhere;
    ASSERT_EQ(WriteDataFile(elsewhere.file("radio.dat"), newImage), 1);
    EXPECT_TRUE(FileExists(dir.file(".tq7440.killed")));
}

TEST_F(DataFileWrite, FifoIsWrittenAndStaysAFifo) {
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The test holds both ends, so that neither open blocks and the reader sees the end only
    // once the test lets go of its own writing end.
    const int readEnd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    // Does not block, because a reader already has the pipe open.
    const int writeEnd = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writeEnd, 0);
    // Clears O_NONBLOCK, so that read waits for data. Otherwise it would return an error on a pipe
    // that is still empty, and the reader's loop would end too early.
    fcntl(readEnd, F_SETFL, 0);
    std::string received;
    // The reader needs its own thread: the text of 98304 bytes is larger than the usual 65536
    // bytes of a Linux pipe, so the save would wait forever for someone to empty it.
    std::thread reader([&] {
        char buf[4096];
        for (ssize_t n; (n = read(readEnd, buf, sizeof buf)) > 0;)
            received.append(buf, static_cast<std::size_t>(n));
    });
    const int result = WriteDataFile(fifo, newImage);
    // Has to come before the join, since the reader's last read returns 0 only when no writing end
    // is open any more.
    close(writeEnd);
    reader.join();
    close(readEnd);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(received == FormatDataFile(newImage));
    struct stat st {};
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(DataFileWrite, DeviceNodeStaysADevice) {
    const std::string node = dir.file("null");
    // On Linux this makes a second null device, which takes any amount of data. Creating one needs
    // privileges that an ordinary user, and some containers, do not have.
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    EXPECT_EQ(WriteDataFile(node, newImage), 1);
    struct stat st {};
    // A save that renamed a temporary file over the node would leave a regular file here.
    ASSERT_EQ(lstat(node.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// `normalize IN /dev/stdout >> log`: the stream is appended to, the log is neither replaced nor cut.
TEST_F(DataFileWrite, OpenStreamIsAppendedTo) {
    const std::string log = dir.file("log");
    WriteFile(log, "before\n");
    const int fd = open(log.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    // On Linux, opening this path for a regular file starts at offset 0 and without the
    // descriptor's append flag, so a plain open and write would run over the text already in the
    // log.
    const int result = WriteDataFile("/dev/fd/" + std::to_string(fd), newImage);
    close(fd);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(ReadFile(log) == "before\n" + FormatDataFile(newImage));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"log", "radio.dat"}));
}

TEST_F(DataFileWrite, PathsThatCannotBeWritten) {
    std::filesystem::create_directory(dir.file("sub.dat"));
    // With a file inside, the folder cannot simply be replaced or removed, and the file's content
    // shows afterwards that it was left alone.
    WriteFile(dir.file("sub.dat/keep"), "x");
    EXPECT_EQ(WriteDataFile(dir.file("missing/radio.dat"), newImage), 0);
    EXPECT_EQ(WriteDataFile(dir.file("sub.dat"), newImage), 0);
    EXPECT_EQ(WriteDataFile("", newImage), 0);
    EXPECT_EQ(ReadFile(dir.file("sub.dat/keep")), "x");
    // The listing also shows that the missing folder was not created for the first save.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"radio.dat", "sub.dat"}));
    EXPECT_EQ(ReadFile(target), oldText);
}

} // namespace
