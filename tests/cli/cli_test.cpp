// tq7440-cli end to end: the program is run as a user would run it.
#include "channel_list/column_text.h"
#include "files/data_file.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"
#include "support/files.h"
#include "support/image_fixture.h"
#include "support/json.h"
#include "support/random_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

using namespace tqtest;

// TQ_BIN_DIR is a string literal from the build, joined to the program's name by the compiler, so
// the cases run the program of the same build tree.
const std::string kCli = TQ_BIN_DIR "/tq7440-cli";

// Returns the exit status and both output streams apart, so the cases can check that results go to
// `out` and complaints to `err`.
RunResult Cli(const std::vector<std::string>& args) {
    return RunProgram(kCli, args);
}

// getline drops an empty last part, so it is put back by hand, except for newlines, which end a
// line where other characters separate fields. "a" followed by two tabs gives three parts, "a" and
// two empty ones, while "a\nb\n" gives two. An empty string gives none.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    if (!s.empty() && s.back() == sep && sep != '\n')
        parts.push_back("");
    return parts;
}

// A decoded model with channels and settings worth printing, written to `path`.
struct Fixture : DecodedImage {

    // The same seed gives the same image and model on every run, so a failure can be repeated. The
    // order matters: the random values come first, then one channel is overwritten with chosen
    // ones, and only then is the model put into the image.
    explicit Fixture(unsigned seed) {
        std::mt19937 rng(seed);
        image = RandomImage(rng);
        RandomModel(rng, eeprom);
        eeprom.channels[kFirstMemoryChannel].setName("A\\B<>  "); // characters JSON must escape
        eeprom.channels[kFirstMemoryChannel].frequency = 146.52;
        // Like 146.52 above, 1.005 has no exact binary form, so a dump that prints too few digits
        // gives back a different double and fails the exact comparison.
        eeprom.channels[kFirstMemoryChannel].offset = 1.005;
        // Encoding puts the model into the image that the cases write to disk. Decoding it again
        // makes the model hold what a reader of that file gets, so it can serve as the expected
        // result.
        eeprom.EncodeImage();
        eeprom.DecodeImage();
    }
};

using ChannelGet = std::function<double(const ChannelRecord&)>;
// Turns a field into a pair of its own name as text and a function that reads it as a double:
// CH(power) gives "power" and a reader of `c.power`. The member's name is therefore also the
// expected JSON key, and renaming one without the other fails the dump case.
#define CH(f)                                                                                                \
    {                                                                                                        \
#f, [](const ChannelRecord& c) { return static_cast<double>(c.f); }                                  \
    }
// Holds the numeric fields of a channel. Its size goes into the expected member count, 19 here
// plus index, label and name, so a key that dump prints but this table lacks is noticed too.
const std::vector<std::pair<std::string, ChannelGet>> kChannelNumbers = {
    CH(invalid), CH(frequency),   CH(power),     CH(offset), CH(offsetShift),
    CH(step),    CH(squelchType), CH(tone),      CH(tsq),    CH(dcs),
    CH(bclo),    CH(toneCall),    CH(bandwidth), CH(skip),   CH(reverse),
    CH(twoTone), CH(twoToneBank), CH(rxSystem),  CH(txType)};

using SettingGet = std::function<double(const SettingsBlock&)>;
// The same as CH for the settings block.
#define ST(f)                                                                                                \
    {                                                                                                        \
#f, [](const SettingsBlock& s) { return static_cast<double>(s.f); }                                  \
    }
// Holds the settings that are single numbers. The four that are not (the auto dial memories, the
// power-on message, opaque370 and the two-tone banks) are checked one by one in the dump case and
// make up the 4 it adds to this table's size.
const std::vector<std::pair<std::string, SettingGet>> kSettingNumbers = {ST(autoDialSelect),
                                                                         ST(dtmfTxSpeed),
                                                                         ST(dtmfPauseTime),
                                                                         ST(dtmfMonitor),
                                                                         ST(opaque080),
                                                                         ST(opaque082),
                                                                         ST(opaque083),
                                                                         ST(opaque084),
                                                                         ST(vfoUpperLimit),
                                                                         ST(vfoLowerLimit),
                                                                         ST(vfoStep),
                                                                         ST(toneDefault),
                                                                         ST(ctcssDefault),
                                                                         ST(dcsDefault),
                                                                         ST(memoryDisplay),
                                                                         ST(beep),
                                                                         ST(lamp),
                                                                         ST(autoBacklight),
                                                                         ST(totTimer),
                                                                         ST(totPenalty),
                                                                         ST(autoPowerOff),
                                                                         ST(powerOnMessageMode),
                                                                         ST(sMeterSquelch),
                                                                         ST(squelchHangTime),
                                                                         ST(beatShift),
                                                                         ST(tuningControl),
                                                                         ST(scanType),
                                                                         ST(scanStopTimeTimer),
                                                                         ST(scanStopTimeBusy),
                                                                         ST(ctcScanSpeed),
                                                                         ST(dcsScanSpeed),
                                                                         ST(priorityScan),
                                                                         ST(saveScanType),
                                                                         ST(groupScanStep),
                                                                         ST(startupMode),
                                                                         ST(startupChannelDisplay),
                                                                         ST(modeLockOff),
                                                                         ST(startupChannel),
                                                                         ST(keyLock),
                                                                         ST(squelchLevel),
                                                                         ST(sMeterSquelchLevel),
                                                                         ST(opaque031),
                                                                         ST(allReset),
                                                                         ST(systemReset),
                                                                         ST(opaque363),
                                                                         ST(opaque368),
                                                                         ST(callChannelOn),
                                                                         ST(opaque040)};

// Every verb that reads a data file says when it is not in the written form, and goes on as usual.
TEST(CliWarnings, AFileNotInTheWrittenFormIsNamedOnStderr) {
    TempDir dir;
    std::string text = FormatDataFile(DefaultImage());
    text.replace(48 * 2, 2, "0x2");
    WriteFile(dir.file("odd.dat"), text);
    const std::string warning = "tq7440-cli: warning: " + dir.file("odd.dat") +
                                " line 3 is not in the form TQ-7440 writes: its values may differ from what "
                                "was meant\n";
    // The odd file is still accepted, so every verb ends with 0. For diff that is also the status
    // for two equal files, as it gets the same file twice.
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"dump", dir.file("odd.dat")}, 0},
        {{"list", dir.file("odd.dat")}, 0},
        {{"normalize", dir.file("odd.dat"), dir.file("n.dat")}, 0},
        {{"export-csv", dir.file("odd.dat"), dir.file("o.csv")}, 0},
        {{"diff", dir.file("odd.dat"), dir.file("odd.dat")}, 0},
    };
    for (const Case& c : cases) {
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0];
        // diff reads it twice and says so each time.
        EXPECT_EQ(r.err, c.args[0] == "diff" ? warning + warning : warning) << c.args[0];
    }
    // Relies on the loop above, where normalize wrote n.dat: its output is in the written form, so
    // reading it gives no warning.
    EXPECT_EQ(Cli({"dump", dir.file("n.dat")}).err, "");
}

TEST(CliDump, PrintsEveryChannelAndSetting) {
    TempDir dir;
    Fixture f(11);
    // WriteDataFile answers 1 when the file was written; without the input file nothing below
    // would mean anything.
    ASSERT_EQ(WriteDataFile(dir.file("in.dat"), f.image), 1);

    const RunResult r = Cli({"dump", dir.file("in.dat")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const Json doc = ParseJson(r.out);
    ASSERT_EQ(doc.members.size(), 2u);

    const Json& channels = doc["channels"];
    ASSERT_EQ(channels.items.size(), 505u);
    for (int k = 0; k < kChannelCount; ++k) {
        SCOPED_TRACE(ChannelLabel(k));
        const Json& c = channels[k];
        const ChannelRecord& expected = f.eeprom.channels[k];
        // The count catches keys that are printed but not expected; the loop over the table below
        // catches the ones that are missing.
        EXPECT_EQ(c.members.size(), kChannelNumbers.size() + 3); // index, label, name
        EXPECT_EQ(c["index"].number, k);
        EXPECT_EQ(c["label"].text, ChannelLabel(k));
        ASSERT_EQ(c["name"].kind, Json::Kind::String);
        EXPECT_EQ(c["name"].text, expected.nameView());
        for (const auto& [name, get] : kChannelNumbers) {
            ASSERT_TRUE(c.has(name)) << name;
            ASSERT_EQ(c[name].kind, Json::Kind::Number) << name;
            EXPECT_EQ(c[name].number, get(expected)) << name; // exact: doubles must round-trip
        }
    }
    // Channel 5 is the one the fixture filled by hand. Backslash and trailing spaces have to come
    // back unchanged after being escaped, stored and parsed.
    EXPECT_EQ(channels[5]["name"].text, "A\\B<>  ");
    EXPECT_EQ(channels[5]["frequency"].number, 146.52);
    EXPECT_EQ(channels[5]["offset"].number, 1.005);

    const Json& settings = doc["settings"];
    const SettingsBlock& s = f.eeprom.settings;
    EXPECT_EQ(settings.members.size(), kSettingNumbers.size() + 4);
    for (const auto& [name, get] : kSettingNumbers) {
        ASSERT_TRUE(settings.has(name)) << name;
        EXPECT_EQ(settings[name].number, get(s)) << name;
    }
    ASSERT_EQ(settings["autoDialMemories"].items.size(), 10u);
    for (int m = 0; m < kAutoDialCount; ++m)
        EXPECT_EQ(settings["autoDialMemories"][m].text, s.autoDialMemory(m)) << m;
    EXPECT_EQ(settings["powerOnMessage"].text, s.powerOnMessageView());
    // Sizes are asserted before the elements are read, so a short array ends the case here with a
    // clear message.
    ASSERT_EQ(settings["opaque370"].items.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(settings["opaque370"][i].number, s.opaque370[i]);
    ASSERT_EQ(settings["twoToneBanks"].items.size(), 16u);
    for (int b = 0; b < kTwoToneBankCount; ++b) {
        const Json& bank = settings["twoToneBanks"][b];
        EXPECT_EQ(bank.members.size(), 2u);
        EXPECT_EQ(bank["type"].number, s.twoToneBanks[b].type);
        ASSERT_EQ(bank["tones"].items.size(), 4u);
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(bank["tones"][t].number, s.twoToneBanks[b].tones[t]);
    }
}

TEST(CliList, PrintsTheListAsTheListViewShowsIt) {
    TempDir dir;
    Fixture f(12);
    // CH1 names a bank that is not set: the list repairs it and shows "Non".
    ChannelRecord& ch1 = f.eeprom.channels[kFirstMemoryChannel + 1];
    // Replaces the random record by a plain channel, so that the two-tone fields set next and the
    // frequency are the only things the last two checks depend on.
    ch1 = MakeChannel(145.5);
    ch1.twoTone = 1;
    ch1.twoToneBank = 4;
    f.eeprom.settings.twoToneBanks[4].type = kTwoToneNon;
    // The fixture encoded its image before these edits, so it has to be encoded again; otherwise
    // the file would still hold the old CH1.
    f.eeprom.EncodeImage();
    ASSERT_EQ(WriteDataFile(dir.file("in.dat"), f.image), 1);

    const RunResult r = Cli({"list", dir.file("in.dat")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Split(r.out, '\n');
    ASSERT_EQ(lines.size(), 505u);
    // Split gives the same lines with or without a final newline, so the newline is checked on its
    // own.
    ASSERT_EQ(r.out.back(), '\n');
    for (int k = 0; k < kChannelCount; ++k) {
        SCOPED_TRACE(ChannelLabel(k));
        const std::vector<std::string> cells = Split(lines[k], '\t');
        ASSERT_EQ(cells.size(), 14u);
        const ChannelRowTexts expected = ChannelRowText(f.eeprom, k);
        for (int c = 0; c < kColumnCount; ++c)
            EXPECT_EQ(cells[c], expected[c]) << "column " << c;
    }
    EXPECT_EQ(Split(lines[6], '\t')[13], "Non");
    EXPECT_EQ(Split(lines[6], '\t')[2], "145.5000");
}

TEST(CliList, DefaultImage) {
    TempDir dir;
    ASSERT_EQ(Cli({"new", dir.file("d.dat")}).status, 0);
    const RunResult r = Cli({"list", dir.file("d.dat")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Split(r.out, '\n');
    ASSERT_EQ(lines.size(), 505u);
    // The leading tab is the empty column 0, and the two tabs after the frequency enclose an empty
    // name.
    EXPECT_EQ(lines[0], "\tVFO\t155.0000\t\tHI\t0.6000\tOff\t88.5\t88.5\t023\tOFF\t1750Hz\tWIDE\tNon");
    EXPECT_EQ(lines[1], "\tCALL\t155.0000\t\tHI\t0.6000\tOff\t88.5\t88.5\t023\tOFF\t1750Hz\tWIDE\tNon");
    // An empty channel still has all its fourteen cells: one tab before the label and twelve after
    // it make thirteen separators.
    EXPECT_EQ(lines[2], "\tP1" + std::string(12, '\t'));
    EXPECT_EQ(lines[504], "\t499" + std::string(12, '\t'));
}

TEST(CliNormalize, WritesTheCodecRoundTrip) {
    TempDir dir;
    std::mt19937 rng(13);
    RadioImage in = RandomImage(rng); // out-of-range bytes everywhere
    // A channel whose two-tone bank is not set: the list would repair it, normalize must not.
    PutRecord(in, kFirstMemoryChannel + 2);
    // Bytes 18 and 19 of the record switch two-tone on and name bank 3. Banks are 8 bytes apart,
    // so the byte at 8 * 3 is the first one of that bank, and 0xFF there marks it as not set.
    in[RecordAddress(kFirstMemoryChannel + 2) + 18] = 1;
    in[RecordAddress(kFirstMemoryChannel + 2) + 19] = 3;
    in[mm::kTwoToneBanks + 8 * 3] = 0xFF;
    ASSERT_EQ(WriteDataFile(dir.file("in.dat"), in), 1);
    // The output file exists already, so the case also shows that normalize replaces it as a
    // whole.
    WriteFile(dir.file("out.dat"), "old contents");

    RadioImage expected = in;
    // The object works on `expected` itself, so decoding and encoding leave the round trip's
    // result in that array while `in` keeps the original bytes.
    CEeprom eeprom(expected);
    eeprom.DecodeImage();
    eeprom.EncodeImage();
    // If the round trip changed nothing, a program that merely copied its input would pass as
    // well; the random bytes have to make a difference for the case to prove anything.
    ASSERT_NE(expected, in);

    const RunResult r = Cli({"normalize", dir.file("in.dat"), dir.file("out.dat")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadFile(dir.file("out.dat")), FormatDataFile(expected));
    // The two-tone flag survives the round trip although its bank is not set. This checks the
    // expectation itself, which the file was compared with just before.
    EXPECT_EQ(expected[RecordAddress(kFirstMemoryChannel + 2) + 18], 1);
    // Exactly the two files: no temporary file stays behind after a successful write.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"in.dat", "out.dat"}));
}

// Gives every case a fresh folder with one good file and several that cannot be used: one with too
// few lines, one with a line a value short, a folder with a file's name and a file without write
// permission. GoogleTest makes a new fixture object for each case, so none sees another's
// leftovers. The cases compare the folder's full contents afterwards, so a file added in SetUp has
// to be added to those lists too.
class CliErrors : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Cli({"new", dir.file("good.dat")}).status, 0);
        const std::string good = ReadFile(dir.file("good.dat"));
        // Cutting at a multiple of 48 keeps whole lines, so the file is wrong in its number of
        // lines alone and not also in a broken last line.
        WriteFile(dir.file("short.dat"), good.substr(0, 48 * 2047));
        std::string fields = good;
        fields.replace(48 * 6, 48, "01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,0F  \n");
        WriteFile(dir.file("fields.dat"), fields);
        std::filesystem::create_directory(dir.file("folder.dat"));
        WriteFile(dir.file("ro.dat"), "read-only contents");
        namespace fs = std::filesystem;
        // Only the write bits are removed, so the contents can still be read and compared
        // afterwards.
        fs::permissions(dir.file("ro.dat"),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    TempDir dir;
};

// Bad input and bad output share one rule: status 1, nothing on stdout and a single line on
// stderr. In the normalize cases the file named must be the one at fault, which is the input in
// some and the output in others.
TEST_F(CliErrors, BadFilesGiveStatus1AndOneLineNamingFileAndReason) {
    struct Case {
        std::vector<std::string> args;
        std::string file;
        std::string reason;
    };
    const std::string out = dir.file("out.dat");
    const Case cases[] = {
        {{"dump", dir.file("missing.dat")}, dir.file("missing.dat"), "cannot be opened"},
        {{"list", dir.file("folder.dat")}, dir.file("folder.dat"), "is a folder"},
        {{"dump", dir.file("short.dat")}, dir.file("short.dat"), "not a data file: 2047 lines"},
        {{"list", dir.file("fields.dat")}, dir.file("fields.dat"), "line 7 has 15 values"},
        {{"normalize", dir.file("short.dat"), out}, dir.file("short.dat"), "not a data file: 2047 lines"},
        {{"normalize", dir.file("missing.dat"), out}, dir.file("missing.dat"), "cannot be opened"},
        {{"normalize", dir.file("good.dat"), dir.file("nowhere/out.dat")}, dir.file("nowhere/out.dat"), ""},
        {{"normalize", dir.file("good.dat"), dir.file("folder.dat")}, dir.file("folder.dat"), ""},
        {{"normalize", dir.file("good.dat"), dir.file("ro.dat")}, dir.file("ro.dat"), ""},
        {{"new", dir.file("ro.dat")}, dir.file("ro.dat"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        // The first newline must also be the last character, which is only so when the message is
        // exactly one complete line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
    // No output file was created, and nothing was changed or left behind.
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"fields.dat", "folder.dat", "good.dat", "ro.dat", "short.dat"}));
    // Both verbs that were pointed at this file, normalize and new, had to leave it as it was; a
    // write that truncates first and fails later would show here.
    EXPECT_EQ(ReadFile(dir.file("ro.dat")), "read-only contents");
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("folder.dat")));
}

// A wrong command line is told apart from a failing file by status 2 and the usage text on stderr.
// The good file is used in most lines so that the count or form of the arguments is the only thing
// wrong.
TEST_F(CliErrors, WrongCommandLinesGiveStatus2AndUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"dump"},
        {"dump", dir.file("good.dat"), dir.file("good.dat")},
        {"list"},
        {"list", dir.file("good.dat"), "extra"},
        {"normalize", dir.file("good.dat")},
        {"normalize", dir.file("good.dat"), dir.file("x.dat"), dir.file("y.dat")},
        {"new"},
        {"diff", dir.file("good.dat")},
        {"diff", dir.file("good.dat"), dir.file("good.dat"), dir.file("good.dat")},
        {"backups", "extra"},
        {"--bogus"},
        // Where a file is expected, an argument that looks like an option is none.
        {"new", "--bogus"},
        {"new", "-"},
        {"dump", "-x"},
        {"normalize", dir.file("good.dat"), "-o"},
        {"normalize", "--", dir.file("good.dat")},
        {"diff", "-x", dir.file("good.dat")},
    };
    for (const auto& args : cases) {
        const RunResult r = Cli(args);
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(FileExists(dir.file("x.dat")));
    // No case may create a file, not even one named like an option, so the folder holds just what
    // SetUp put there.
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"fields.dat", "folder.dat", "good.dat", "ro.dat", "short.dat"}));
}

TEST_F(CliErrors, DoubleDashEndsTheOptions) {
    const std::string cwd = std::filesystem::current_path().string();
    // The name has to reach the program starting with dashes, which a full path would not, so the
    // working directory is moved to the folder and the program started there.
    std::filesystem::current_path(dir.path());
    const RunResult made = Cli({"new", "--", "--odd.dat"});
    const RunResult listed = Cli({"list", "--", "--odd.dat"});
    // Put back before anything is checked, as the working directory belongs to the whole test
    // process and later cases would otherwise run in a folder that is deleted.
    std::filesystem::current_path(cwd);
    EXPECT_EQ(made.status, 0) << made.err;
    // Both files come from `new`, so equal contents show that the name after the double dash was
    // used as a plain file name.
    EXPECT_EQ(ReadFile(dir.file("--odd.dat")), ReadFile(dir.file("good.dat")));
    EXPECT_EQ(listed.status, 0) << listed.err;
}

// On Linux /dev/full can be opened but refuses every write with "No space left on device".
// Buffered output may not fail until it is flushed, so the program has to check that too, even for
// an output as short as the diff here.
TEST_F(CliErrors, FailedWriteToStdoutIsOneLineAndStatus1) {
    WriteFile(dir.file("other.dat"),
              ReadFile(dir.file("good.dat"))
                  .replace(48 * 100, 48, "0F,0E,0D,0C,0B,0A,09,08,07,06,05,04,03,02,01,00\n"));
    struct Case {
        std::vector<std::string> args;
        int status; // diff keeps 1 for "they differ"
    } cases[] = {
        {{"dump", dir.file("good.dat")}, 1},
        {{"list", dir.file("good.dat")}, 1},
        {{"diff", dir.file("good.dat"), dir.file("other.dat")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const RunResult r = RunProgram(kCli, c.args, "/dev/full");
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, "tq7440-cli: cannot write to standard output: No space left on device\n");
    }
    std::filesystem::remove(dir.file("other.dat"));
}

// Status 1 already means that the files differ, so a file that cannot be read has to give another
// one. The good file comes first, which shows that the second argument is checked and named as
// well.
TEST_F(CliErrors, DiffSaysTroubleWithStatus2) {
    for (const std::string& bad : {dir.file("missing.dat"), dir.file("short.dat")}) {
        const RunResult r = Cli({"diff", dir.file("good.dat"), bad});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find(bad), std::string::npos) << r.err;
    }
}

TEST(CliDiff, PrintsTheDifferenceWithDiffsExitStatus) {
    TempDir dir;
    Fixture a(5);
    WriteDataFile(dir.file("a.dat"), a.image);
    RadioImage b = a.image;
    // Flipping the lowest bit changes the byte whatever the random image holds there.
    b[RecordAddress(kFirstMemoryChannel + 3) + 16] ^= 1;                                   // CH3 power
    b[0x0202] = b[0x0202] ? 0 : 1;                                                         // beep
    // Bank 2 starts at 0x02E0 + 16, and its tones follow the type byte, so offset 2 is tones[1].
    // Writing 5, or 6 where 5 is already there, makes sure that the value differs.
    b[0x02E0 + 8 * 2 + 2] = static_cast<std::uint8_t>(b[0x02E0 + 8 * 2 + 2] == 5 ? 6 : 5); // a bank tone
    WriteDataFile(dir.file("b.dat"), b);
    RunResult same = Cli({"diff", dir.file("a.dat"), dir.file("a.dat")});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");
    RunResult r = Cli({"diff", dir.file("a.dat"), dir.file("b.dat")});
    EXPECT_EQ(r.status, 1) << r.err;
    std::vector<std::string> lines = Split(r.out, '\n');
    // At least three lines, one for each changed byte, with the channel before the settings. Only
    // the start of each line is compared, because the values come from the random image.
    ASSERT_GE(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0].rfind("CH3: power ", 0), 0u) << r.out;
    EXPECT_EQ(lines[1].rfind("settings: beep ", 0), 0u) << r.out;
    EXPECT_EQ(lines[2].rfind("settings: twoToneBanks[2].tones[1] ", 0), 0u) << r.out;
    // Values read as dump prints them.
    const std::string dumped = Cli({"dump", dir.file("a.dat")}).out;
    // What follows the name up to the next blank is the value in the first file, a.dat, so it is
    // looked up in the dump of that same file.
    const std::string beep = lines[1].substr(std::string("settings: beep ").size());
    EXPECT_NE(dumped.find("\"beep\": " + beep.substr(0, beep.find(' '))), std::string::npos);
}

TEST(CliDump, PrintsNumbersInTheirShortestExactForm) {
    // The default image's first channels, whose 0.6 MHz offsets a fixed 17 digits print as
    // 0.59999999999999998.
    TempDir dir;
    ASSERT_EQ(Cli({"new", dir.file("new.dat")}).status, 0);
    const RunResult r = Cli({"dump", dir.file("new.dat")});
    ASSERT_EQ(r.status, 0) << r.err;
    // Opened in binary mode so that the bytes are compared as they are, without any newline
    // conversion.
    std::ifstream in(TQ_TEST_DIR "/dump_head.json", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also reads as empty, and an empty start matches any output, so
    // this line keeps the comparison from passing for nothing.
    ASSERT_FALSE(expected.empty());
    // Only as much of the dump as the stored text is long gets compared, so the rest of the output
    // may change without touching that file.
    EXPECT_EQ(r.out.substr(0, expected.size()), expected);
}

// Asked for, the usage text is a result: it goes to stdout with status 0, whereas a wrong command
// line gets it on stderr with status 2.
TEST(CliHelp, PrintsUsageAndSucceeds) {
    const RunResult r = Cli({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* verb : {"usage", "dump", "list", "normalize"})
        EXPECT_NE(r.out.find(verb), std::string::npos) << verb;
}

} // namespace
