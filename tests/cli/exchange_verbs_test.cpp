// export-csv, import-csv and load, run as a user would run them.
#include "files/data_file.h"
#include "memory/default_image.h"
#include "memory/eeprom.h"
#include "support/files.h"
#include "support/image_fixture.h"
#include "support/random_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tqtest;

// TQ_BIN_DIR must be a string literal macro, because it is joined to the program name by literal
// concatenation at compile time.
const std::string kCli = TQ_BIN_DIR "/tq7440-cli";

RunResult Cli(const std::vector<std::string>& args) {
    return RunProgram(kCli, args);
}

// The seed fixes the generator's sequence, so two seeds give a test two different images to tell
// apart. A failed write is only an EXPECT: the path is still returned and the caller goes on.
std::string WriteRandomImage(const TempDir& dir, const std::string& name, unsigned seed) {
    std::mt19937 rng(seed);
    const std::string path = dir / name;
    EXPECT_EQ(WriteDataFile(path, RandomImage(rng)), 1);
    return path;
}

// The reference is the normalized copy, not x.dat itself, because the dump carries decoded fields
// and not raw bytes. The file names repeat for each seed, so from the second round on load must
// also replace an existing output.
TEST(LoadVerb, LoadOfDumpGivesWhatNormalizeGives) {
    TempDir dir;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const std::string x = WriteRandomImage(dir, "x.dat", seed);
        const RunResult dump = Cli({"dump", x});
        ASSERT_EQ(dump.status, 0);
        WriteFile(dir / "x.json", dump.out);
        ASSERT_EQ(Cli({"normalize", x, dir / "n.dat"}).status, 0);
        // With the file itself as the base, and onto the default image: the dump gives every field.
        const RunResult withBase = Cli({"load", dir / "x.json", dir / "b.dat", "--base", x});
        ASSERT_EQ(withBase.status, 0) << withBase.err;
        EXPECT_EQ(ReadFile(dir / "b.dat"), ReadFile(dir / "n.dat")) << seed;
        ASSERT_EQ(Cli({"load", dir / "x.json", dir / "d.dat"}).status, 0);
        // Bytes that no field owns come from the default image; every field is the file's.
        EXPECT_EQ(Cli({"dump", dir / "d.dat"}).out, Cli({"dump", dir / "n.dat"}).out) << seed;
    }
}

TEST(LoadVerb, WithoutABaseTheDocumentGoesOntoTheDefaultImage) {
    TempDir dir;
    WriteFile(dir / "p.json", R"({"channels": [{"index": 5, "invalid": 0, "frequency": 146.52}]})");
    ASSERT_EQ(Cli({"load", dir / "p.json", dir / "out.dat"}).status, 0);
    // The expected file is built through the codec. DecodeImage has to come first: it fills the
    // records from the default image, and EncodeImage later puts them all back, not just channel
    // 5.
    RadioImage expected = DefaultImage();
    CEeprom e(expected);
    e.DecodeImage();
    // The empty channel starts from the editor's new-channel values, with bank 0.
    e.channels[5] = NewChannelDefaults();
    // This must follow the assignment of the whole record above, which would overwrite it.
    e.channels[5].frequency = 146.52;
    e.channels[5].twoToneBank = 0;
    e.EncodeImage();
    EXPECT_EQ(ReadFile(dir / "out.dat"), FormatDataFile(expected));
}

TEST(LoadVerb, AWrongValueExits1WithOneLineAndWritesNothing) {
    TempDir dir;
    // The first entry is acceptable and the second is not, so a missing out.dat shows that one
    // wrong value stops the whole document.
    WriteFile(dir / "bad.json", R"({"channels": [{"index": 5}, {"index": 6, "tone": 45}]})");
    const RunResult r = Cli({"load", dir / "bad.json", dir / "out.dat"});
    EXPECT_EQ(r.status, 1);
    // The / binds tighter than +, so the path is joined before the message is. channels[1] is the
    // position in the array counted from 0, not the index 6 written in the entry.
    EXPECT_EQ(r.err, "tq7440-cli: " + dir / "bad.json" + ": channels[1].tone: 45 is not in 0..38\n");
    EXPECT_FALSE(FileExists(dir / "out.dat"));
    EXPECT_EQ(Cli({"load", dir / "missing.json", dir / "out.dat"}).status, 1);
    // Status 2 is for a wrong command line, here a missing output name and then a --base without
    // its value. Status 1 above is for input that cannot be read or used.
    EXPECT_EQ(Cli({"load", dir / "bad.json"}).status, 2);
    EXPECT_EQ(Cli({"load", dir / "bad.json", dir / "out.dat", "--base"}).status, 2);
}

// Hostile documents end with one line and status 1, and write nothing.
TEST(LoadVerb, HostileDocumentsExit1WithOneLine) {
    TempDir dir;
    // In order: a number too large for a double, an index of 401 digits that fits no built-in
    // integer, arrays nested 100,000 deep, which could exhaust the stack of a recursive parser,
    // and a key given twice in one object.
    const std::string cases[] = {
        R"({"channels": [{"index": 5, "frequency": 1e400}]})",
        R"({"channels": [{"index": )" + std::string(401, '9') + "}]}",
        std::string(100000, '[') + std::string(100000, ']'),
        R"({"channels": [{"index": 5, "index": 6}]})",
    };
    for (const std::string& doc : cases) {
        WriteFile(dir / "h.json", doc);
        const RunResult r = Cli({"load", dir / "h.json", dir / "out.dat"});
        // Only the first 60 characters are printed, since the nested case is 200,000 characters
        // long.
        EXPECT_EQ(r.status, 1) << doc.substr(0, 60);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The limit keeps the message from echoing the document: the 401 digits alone would exceed
        // it.
        EXPECT_LT(r.err.size(), 200u) << r.err;
        EXPECT_FALSE(FileExists(dir / "out.dat"));
    }
}

// load and import-csv read at most 4 MiB: a larger input, /dev/zero too, is refused at once with
// one line; diff reads a data file's first 2,048 lines and no more.
TEST(InputLimits, LargerInputsAreRefusedAtOnce) {
    TempDir dir;
    ASSERT_EQ(Cli({"new", dir / "base.dat"}).status, 0);
    const std::string plan = "Location,Frequency\n1,146.52\n";
    // The plan is 28 bytes, so 4,194,304 - 28 - 1 = 4,194,275 filler characters and the final line
    // feed make exactly 4 MiB. big.csv gets one more filler character and is one byte over.
    WriteFile(dir / "4mib.csv", plan + std::string(4 * 1024 * 1024 - plan.size() - 1, '#') + "\n");
    WriteFile(dir / "big.csv", plan + std::string(4 * 1024 * 1024 - plan.size(), '#') + "\n");
    // The limit is inclusive: a file of exactly 4 MiB is still imported, and the filler line does
    // not make the import fail.
    EXPECT_EQ(Cli({"import-csv", dir / "4mib.csv", dir / "base.dat", dir / "ok.dat"}).status, 0);
    struct Case {
        std::vector<std::string> args;
        std::string file;
    };
    // big.csv is no JSON either, yet load must report its size, so the limit comes before parsing.
    // /dev/zero never ends and has no useful file size, so the limit has to hold while reading.
    const Case cases[] = {
        {{"import-csv", dir / "big.csv", dir / "base.dat", dir / "out.dat"}, dir / "big.csv"},
        {{"import-csv", "/dev/zero", dir / "base.dat", dir / "out.dat"}, "/dev/zero"},
        {{"load", dir / "big.csv", dir / "out.dat"}, dir / "big.csv"},
        {{"load", "/dev/zero", dir / "out.dat"}, "/dev/zero"},
    };
    for (const Case& c : cases) {
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.file;
        EXPECT_EQ(r.err, "tq7440-cli: " + c.file + " is larger than 4 MiB\n");
        EXPECT_FALSE(FileExists(dir / "out.dat"));
    }
    const RunResult d = Cli({"diff", "/dev/zero", dir / "base.dat"});
    EXPECT_EQ(d.status, 2);
    EXPECT_EQ(d.err, "tq7440-cli: /dev/zero line 1 has 0 values\n");
}

TEST(CsvVerbs, ExportThenImportOntoAnotherImage) {
    TempDir dir;
    const std::string source = WriteRandomImage(dir, "source.dat", 7);
    const std::string base = WriteRandomImage(dir, "base.dat", 8);
    ASSERT_EQ(Cli({"export-csv", source, dir / "plan.csv"}).status, 0);
    // The base has channels of its own from another seed. Without --replace those missing from the
    // plan could stay in use and appear in the second export.
    const RunResult imported = Cli({"import-csv", dir / "plan.csv", base, dir / "out.dat", "--replace"});
    ASSERT_EQ(imported.status, 0);
    // Only the summary: no row needed a word.
    EXPECT_EQ(imported.err.find("line "), std::string::npos) << imported.err;
    // Only the end of the summary is compared, because the number of channels depends on the
    // random image.
    EXPECT_TRUE(imported.err.ends_with(" imported, 0 rows skipped, 0 warnings\n")) << imported.err;
    // The plan exported again is the same text: every exported channel came back, nothing else is in use.
    ASSERT_EQ(Cli({"export-csv", dir / "out.dat", dir / "again.csv"}).status, 0);
    EXPECT_EQ(ReadFile(dir / "again.csv"), ReadFile(dir / "plan.csv"));
}

TEST(CsvVerbs, ExitStatusAndReport) {
    TempDir dir;
    ASSERT_EQ(Cli({"new", dir / "base.dat"}).status, 0);
    WriteFile(dir / "skips.csv", "Location,Frequency\n1,146.52\n2,200\n");
    const RunResult skips = Cli({"import-csv", dir / "skips.csv", dir / "base.dat", dir / "out.dat"});
    EXPECT_EQ(skips.status, 0);
    EXPECT_EQ(skips.err, "line 3 (Location 2): skipped: Frequency 200 is outside 136.000-173.995 MHz\n"
                         "1 channel imported, 1 row skipped, 0 warnings\n");
    EXPECT_TRUE(FileExists(dir / "out.dat"));

    WriteFile(dir / "noheader.csv", "Name,Frequency\nA,146.52\n");
    // The output has a new name because out.dat exists from the import above and could not show
    // that nothing was written.
    const RunResult noHeader = Cli({"import-csv", dir / "noheader.csv", dir / "base.dat", dir / "out2.dat"});
    EXPECT_EQ(noHeader.status, 1);
    EXPECT_EQ(noHeader.err,
              "tq7440-cli: " + dir / "noheader.csv" + ": the header on line 1 has no Location column\n");
    EXPECT_FALSE(FileExists(dir / "out2.dat"));
    EXPECT_EQ(Cli({"import-csv", dir / "missing.csv", dir / "base.dat", dir / "out2.dat"}).status, 1);
    EXPECT_EQ(Cli({"import-csv", dir / "skips.csv", dir / "base.dat"}).status, 2);
    EXPECT_EQ(Cli({"import-csv", dir / "skips.csv", dir / "base.dat", dir / "o.dat", "--merge"}).status, 2);
    EXPECT_EQ(Cli({"export-csv", dir / "base.dat"}).status, 2);
    EXPECT_EQ(Cli({"export-csv", dir / "missing.dat", dir / "x.csv"}).status, 1);
    // The output is never the input.
    const std::string data = ReadFile(dir / "base.dat");
    const RunResult same = Cli({"export-csv", dir / "base.dat", dir / "base.dat"});
    EXPECT_EQ(same.status, 1);
    EXPECT_EQ(same.err, "tq7440-cli: " + dir / "base.dat" + " is the input file\n");
    // The status alone would not show whether the file had been truncated before the refusal, so
    // its content is compared with the copy taken beforehand.
    EXPECT_EQ(ReadFile(dir / "base.dat"), data);
}

// What import-csv writes is what the codec keeps: normalize changes no byte of it.
TEST(CsvVerbs, ImportLeavesNothingThatNormalizeChanges) {
    TempDir dir;
    ASSERT_EQ(Cli({"new", dir / "base.dat"}).status, 0);
    // Row 1 ends after Name and row 3 leaves Name empty, so short rows and empty cells are covered
    // too. Only the status is asserted below; warnings would be allowed.
    WriteFile(dir / "plan.csv", "Location,Frequency,Name,Duplex,Offset,Comment\n"
                                "1,146.52,A\n"
                                "2,146.94,-R,-,0.6,twoToneBank=255\n"
                                "3,147.0,,+,99,twoTone=1 twoToneBank=15\n");
    const RunResult r = Cli({"import-csv", dir / "plan.csv", dir / "base.dat", dir / "out.dat"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(Cli({"normalize", dir / "out.dat", dir / "n.dat"}).status, 0);
    const RunResult d = Cli({"diff", dir / "out.dat", dir / "n.dat"});
    EXPECT_EQ(d.out, "");
    EXPECT_EQ(d.status, 0);
}

TEST(DemoPlan, ImportsWithNothingButTheSummary) {
    TempDir dir;
    ASSERT_EQ(Cli({"new", dir / "radio.dat"}).status, 0);
    // The base and the output are the same file, so the plan is imported in place and the checks
    // below read the result from radio.dat.
    const RunResult r = Cli({"import-csv", TQ_TEST_DIR "/../../resources/demo/channels.csv",
                             dir / "radio.dat", dir / "radio.dat"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "40 channels imported, 0 rows skipped, 0 warnings\n");
    RadioImage image{};
    int readOnly = 0;
    ASSERT_EQ(LoadDataFile(dir / "radio.dat", image, readOnly), 1);
    CEeprom e(image);
    e.DecodeImage();
    int inUse = 0;
    // A record is in use when its invalid field is 0. The loop counts all such channels from
    // kFirstMemoryChannel on, not just those the import wrote.
    for (int k = kFirstMemoryChannel; k < kChannelCount; ++k) {
        const ChannelRecord& c = e.channels[k];
        if (c.invalid != 0)
            continue;
        ++inUse;
        // The range is half open: 136.0 is allowed and 174.0 is not.
        EXPECT_GE(c.frequency, 136.0);
        EXPECT_LT(c.frequency, 174.0);
        EXPECT_FALSE(c.nameView().empty()) << k;
    }
    EXPECT_GE(inUse, 35);
    EXPECT_LE(inUse, 45);
}

} // namespace

namespace {

// An output that names an input (also through a link) would destroy it before it was read whole.
TEST(ExchangeVerbs, AnOutputThatIsAnInputIsRefusedWithOneLine) {
    TempDir dir;
    const std::string base = WriteRandomImage(dir, "base.dat", 7);
    WriteFile(dir / "plan.csv", "Location,Frequency\n1,146.520000\n");
    WriteFile(dir / "doc.json", R"({"channels": []})");
    ASSERT_EQ(Cli({"export-csv", base, base}).status, 1); // the rule these follow
    const std::string csv = ReadFile(dir / "plan.csv");
    const std::string json = ReadFile(dir / "doc.json");
    // named is the output path as typed. The last case spells it with ./, so the files must be
    // recognised as the same despite different text, and the message must repeat the user's
    // spelling.
    struct Case {
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {{"import-csv", dir / "plan.csv", base, dir / "plan.csv"}, dir / "plan.csv"},
        {{"load", dir / "doc.json", dir / "doc.json"}, dir / "doc.json"},
        {{"load", dir / "doc.json", dir / "./doc.json", "--base", base}, dir / "./doc.json"},
    };
    for (const Case& c : cases) {
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_EQ(r.err, "tq7440-cli: " + c.named + " is the input file\n");
    }
    // The inputs must still hold what was read before the loop; a refusal after opening the output
    // would have emptied them.
    EXPECT_EQ(ReadFile(dir / "plan.csv"), csv);
    EXPECT_EQ(ReadFile(dir / "doc.json"), json);
    // The base may still be updated in place.
    EXPECT_EQ(Cli({"import-csv", dir / "plan.csv", base, base}).status, 0);
}

// A name with a line feed or an escape sequence must not split or colour the message line.
TEST(ExchangeVerbs, FileNamesInMessagesAreEscaped) {
    TempDir dir;
    const std::string odd = dir / "a\nb\x1b[31m.dat";
    // Where the file system refuses such a name the file stays missing, and the message that says
    // so is escaped all the same.
    if (FileNamesMayHoldControlCharacters())
        WriteFile(odd, "not a data file\n");
    // The doubled backslashes make this the visible text: a backslash and n in place of the line
    // feed, and \x1b in place of the escape byte.
    const std::string shown = dir / "a\\nb\\x1b[31m.dat";
    // The first element names its type so that the compiler can deduce the list's element type;
    // the nested braces after it give nothing to deduce from.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"dump", odd},
                                                 {"export-csv", odd, dir / "o.csv"},
                                                 {"import-csv", dir / "missing\t.csv", odd, dir / "o.dat"}}) {
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 1) << args[0];
        // A raw line feed from the name would raise the count to 2.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    }
    // The name must appear in escaped form; leaving it out would satisfy the loop's checks but not
    // this one.
    EXPECT_NE(Cli({"dump", odd}).err.find(shown), std::string::npos);
}

} // namespace
