/*
 * Pins down how a channel table becomes CSV text and how CSV text becomes a list of channel
 * changes, down to the exact wording of the report lines. ImportCsv gets the text, the current
 * table and a replace flag; it returns the changes, a count and the report, and leaves the table
 * alone until ApplyAfter writes the changes and ApplyBefore takes them back. Single rows run
 * through the RowCase table and Expect, whole files have tests of their own, and the last test
 * sends random images through export, import, encoding and decoding.
 */
#include "exchange/csv_channels.h"
#include "memory/ascii_text.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"
#include "memory/value_tables.h"
#include "support/image_fixture.h"
#include "support/random_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tqtest;
using namespace std::string_literals;

// Location n of the CSV text is table entry kCh0 + n, for n from 0 to 499. The call channel is a
// table entry too, reached by kCall and not by a Location.
constexpr int kCh0 = kFirstMemoryChannel;

// A decoded default image, whose memory channels are empty. Tests that fill channels build their
// own, so nothing carries over from one case to the next.
struct Model : DecodedImage {
    Model() : DecodedImage(DefaultImage()) {}
};

// Text after the last newline is dropped: "a\nb\n" gives two lines, "a\nb" gives one. An export
// that lost its final newline therefore fails the line count.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The search result is assigned in the condition and used again in the step, so end must be
    // declared outside both.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The channels are filled in the order 7, 499, 3 and expected back in the order of their numbers.
// Between them they use the three squelch types, both shifts, both power levels and both
// bandwidths.
TEST(CsvExport, EveryColumnsMapping) {
    Model m;
    // The trailing blank of the name is not exported: the field reads CALL2M.
    ChannelRecord a = MakeChannel(146.52, "CALL2M ");
    a.step = 1; // 6.25 kHz
    a.offsetShift = 1;
    a.offset = 0.6;
    a.squelchType = 1;
    a.tone = 12; // 100
    a.tsq = 0;   // 67
    a.dcs = 103; // 754
    a.bandwidth = 1;
    a.skip = 1;
    a.power = 0;
    a.bclo = 1;
    a.toneCall = 2;
    a.reverse = 1;
    a.twoTone = 1;
    // The export writes 255 as it stands; it is the import that turns this bank into 0, as a row
    // case below shows.
    a.twoToneBank = 255;
    a.rxSystem = 1;
    a.txType = 2;
    m.eeprom.channels[kCh0 + 7] = a;
    // The comma in the name makes the export quote the field. Frequency, offset and channel number
    // sit at their upper limits: 173.995 MHz, 99 MHz and 499.
    ChannelRecord b = MakeChannel(173.995, "A,B");
    b.offsetShift = 2;
    b.offset = 99.0;
    b.squelchType = 2;
    b.power = 1;
    m.eeprom.channels[kCh0 + 499] = b;
    // No name and no further settings, so the row shows what MakeChannel leaves: offset 0.6, tones
    // of 88.5 Hz, DCS code 023, a 12.5 kHz step and low power.
    ChannelRecord c = MakeChannel(155.0);
    c.squelchType = 3;
    m.eeprom.channels[kCh0 + 3] = c;
    m.eeprom.channels[kCh0 + 4] = MakeChannel(150.0, "UNUSED");
    m.eeprom.channels[kCh0 + 4].invalid = 1; // not in use: not exported

    const std::vector<std::string> lines = Lines(ExportCsv(m.eeprom.channels));
    // The header and three channels; a fourth data line would mean that the invalid channel 4 was
    // written.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
              "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE");
    // The one DCS code fills both DtcsCode and RxDtcsCode, and CrossMode reads Tone->Tone although
    // the Tone column does not say Cross. The settings without a column of their own travel in
    // Comment as name=value words, which the import reads back.
    EXPECT_EQ(lines[1], "3,,155.000000,,0.600000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,Low,"
                        "bclo=0 toneCall=0 reverse=0 twoTone=0 twoToneBank=0 rxSystem=0 txType=0,,,,");
    EXPECT_EQ(lines[2], "7,CALL2M,146.520000,-,0.600000,Tone,100.0,67.0,754,NN,754,Tone->Tone,NFM,6.25,S,Low,"
                        "bclo=1 toneCall=2 reverse=1 twoTone=1 twoToneBank=255 rxSystem=1 txType=2,,,,");
    EXPECT_EQ(lines[3],
              "499,\"A,B\",173.995000,+,99.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,"
              "bclo=0 toneCall=0 reverse=0 twoTone=0 twoToneBank=0 rxSystem=0 txType=0,,,,");
}

// A spreadsheet takes a cell starting with = + - @ for a formula; the export keeps such names
// text, and the import gives them back whole.
TEST(CsvExport, NamesASpreadsheetWouldEvaluateAreGuarded) {
    // The guard is an apostrophe inside a quoted field and depends on the first character alone:
    // A=B stays bare, and a name that already starts with an apostrophe gets no second one.
    const std::pair<const char*, const char*> cases[] = {
        {"=1+2", "\"'=1+2\""},   {"+CALL", "\"'+CALL\""}, {"-R1", "\"'-R1\""},
        {"@HOME", "\"'@HOME\""}, {"A=B", "A=B"},          {"'=A", "'=A"},
    };
    for (const auto& [name, field] : cases) {
        Model m;
        m.eeprom.channels[kCh0 + 1] = MakeChannel(146.525, name);
        const std::vector<std::string> lines = Lines(ExportCsv(m.eeprom.channels));
        ASSERT_EQ(lines.size(), 2u);
        // Cutting at the frequency leaves location and name, such as 1,"'=1+2", with the quotes
        // and the guard still in place.
        EXPECT_EQ(lines[1].substr(0, lines[1].find(",146.525")), std::string("1,") + field) << name;
        if (name[0] == '@' || name[0] == '\'')
            continue; // not the radio's characters
        Model back;
        const CsvImport r = ImportCsv(ExportCsv(m.eeprom.channels), back.eeprom.channels, false);
        // Taking the guard off must not count as a changed name, or the report would hold a
        // "became" line.
        EXPECT_TRUE(r.report.empty()) << name;
        ASSERT_EQ(r.change.channels.size(), 1u);
        EXPECT_EQ(r.change.channels[0].after.nameView(), name);
    }
}

TEST(CsvExport, AnImageWithoutMemoryChannelsGivesTheHeaderOnly) {
    Model m;
    // The default image does have VFO and CALL entries in use; they get no row, since the export
    // covers the memory channels only.
    EXPECT_EQ(ExportCsv(m.eeprom.channels), std::string(kCsvHeader) + "\n");
}

// One data row under a fixed header, imported onto the default image.
constexpr const char* kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                "DtcsPolarity,Mode,TStep,Skip,Power,Comment\n";

// A row supplies the 15 columns of kHeader, so it needs 14 commas. One comma too many or too few
// shifts the later values into other columns.
struct RowCase {
    const char* what;
    // A std::string and not a char pointer, because two cases hold a NUL character, at which a
    // pointer's text would end.
    std::string row;
    const char* report; // the expected report line, without "line 2 (Location L): "; "" for none
    // Left out where the report line says enough. On a skipped row it would not run, as Expect
    // returns before it.
    std::function<void(const ChannelRecord&)> check = {};
};

// Derives from the expected report what must have happened to the row: text starting with
// "skipped:" means no channel at all, while an empty text or a warning means exactly one imported
// channel. A warning thus never excuses a missing channel.
void Expect(const RowCase& c) {
    Model m;
    const CsvImport r = ImportCsv(std::string(kHeader) + c.row + "\n", m.eeprom.channels, false);
    ASSERT_TRUE(r.read) << c.what;
    const bool skipped = std::string(c.report).rfind("skipped:", 0) == 0;
    if (*c.report == '\0') {
        EXPECT_TRUE(r.report.empty()) << c.what << ": " << (r.report.empty() ? "" : r.report[0].text());
    } else {
        ASSERT_EQ(r.report.size(), 1u) << c.what;
        const std::string line = r.report[0].text();
        EXPECT_EQ(line.substr(line.find("): ") + 3), c.report) << c.what;
        EXPECT_EQ(line.rfind("line 2 (Location ", 0), 0u) << line;
    }
    // A skipped row must leave no trace in the changes, and there is no channel to hand to check.
    if (skipped) {
        EXPECT_EQ(r.imported, 0) << c.what;
        EXPECT_TRUE(r.change.channels.empty()) << c.what;
        return;
    }
    // An ASSERT, since the channel at index 0 is read right after.
    ASSERT_EQ(r.imported, 1) << c.what;
    ASSERT_EQ(r.change.channels.size(), 1u) << c.what;
    if (c.check)
        c.check(r.change.channels[0].after);
}

TEST(CsvImport, RowRules) {
    // The TStep cases follow one search: a step holds a value that is a whole multiple of it, and
    // among the steps holding both frequency and offset the nearest wins. For 25 kHz at 146.94 MHz
    // with offset 0.6, 20 and 30 kHz are equally near and both fit (146940 / 30 = 4898, 600 / 30 =
    // 20), so the larger is taken. At 156.8 MHz 30 kHz does not divide 156800, which leaves 20. A
    // table step stays when no step holds both.
    const RowCase cases[] = {
        {"plain row from the new-channel values", "5,rpt,146.94,,,,,,,,,,,,", "",
         [](const ChannelRecord& r) {
             // The whole record is compared, so a field that an empty column should leave at its
             // new-channel value cannot change unnoticed. The lower-case name arrives in capitals
             // without a report line.
             ChannelRecord expected = NewChannelDefaults();
             expected.frequency = 146.94;
             expected.setName("RPT");
             expected.twoToneBank = 0; // what the decoder keeps

             EXPECT_EQ(r, expected);
         }},
        // Location and frequency
        {"location text", "five,A,146.94,,,,,,,,,,,,",
         "skipped: Location \"five\" is not a channel number 0-499"},
        {"location 500", "500,A,146.94,,,,,,,,,,,,",
         "skipped: Location \"500\" is not a channel number 0-499"},
        {"frequency just above the band", "1,A,173.9950001,,,,,,,,,,,,",
         "skipped: Frequency 173.9950001 is outside 136.000-173.995 MHz"},
        {"frequency empty", "1,A,,,,,,,,,,,,,", "skipped: Frequency is empty"},
        {"frequency finer than a hertz", "1,A,146.5200004,,,,,,,,,,,,",
         "Frequency 146.5200004 is stored as 146.520000 MHz",
         [](const ChannelRecord& r) { EXPECT_EQ(r.frequency, 146.52); }},
        {"frequency high", "1,A,174,,,,,,,,,,,,", "skipped: Frequency 174 is outside 136.000-173.995 MHz"},
        {"frequency low", "1,A,135.995,,,,,,,,,,,,",
         "skipped: Frequency 135.995 is outside 136.000-173.995 MHz"},
        {"frequency text", "1,A,abc,,,,,,,,,,,,", "skipped: Frequency \"abc\" is not a number"},
        {"frequency off the step is kept", "1,A,146.5213,,,,,,,,,12.5,,,", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.frequency, 146.5213); }},
        // Name
        {"name lower case only", "1,abc,146.94,,,,,,,,,,,,", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.nameView(), "ABC"); }},
        {"name filtered", "1,a!b_c,146.94,,,,,,,,,,,,", "Name \"a!b_c\" became \"ABC\"",
         [](const ChannelRecord& r) { EXPECT_EQ(r.nameView(), "ABC"); }},
        {"name too long", "1,ABCDEFGHI,146.94,,,,,,,,,,,,", "Name \"ABCDEFGHI\" became \"ABCDEFG\""},
        {"name guarded against formulas", "1,\"'=A+B\",146.94,,,,,,,,,,,,", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.nameView(), "=A+B"); }},
        {"a lone apostrophe is no guard", "1,'A,146.94,,,,,,,,,,,,", "Name \"'A\" became \"A\""},
        {"NUL in the name", "1,A\0B,146.94,,,,,,,,,,,,"s, "skipped: Name holds a NUL character"},
        {"NUL in an ignored column", "1,A,146.94,,,,,,,,,,,,\0"s, "skipped: Comment holds a NUL character"},
        // Duplex and offset
        {"minus", "1,A,146.94,-,0.6,,,,,,,,,,", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.offsetShift, 1); }},
        {"plus", "1,A,146.94,+,1.005,,,,,,,,,,", "",
         [](const ChannelRecord& r) {
             EXPECT_EQ(r.offsetShift, 2);
             // Compared exactly: an offset of 1.005 MHz must not be rounded to a coarser value on
             // its way in.
             EXPECT_EQ(r.offset, 1.005);
         }},
        {"empty offset is the new-channel value", "1,A,146.94,+,,,,,,,,,,,", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.offset, 0.6); }},
        {"offset too large", "1,A,146.94,+,100,,,,,,,,,,", "skipped: Offset 100 is outside 0-99 MHz"},
        {"offset the decoder would replace", "1,A,146.94,+,99.005,,,,,,,,,,",
         "skipped: Offset 99.005 is outside 0-99 MHz"},
        {"offset negative", "1,A,146.94,+,-0.6,,,,,,,,,,", "skipped: Offset -0.6 is outside 0-99 MHz"},
        {"split below", "1,A,146.94,split,146.34,,,,,,,,,,", "",
         [](const ChannelRecord& r) {
             // With split, Offset holds the transmit frequency. 146.34 is below 146.94, so the
             // shift is minus and the stored offset is the difference, 0.6.
             EXPECT_EQ(r.offsetShift, 1);
             EXPECT_DOUBLE_EQ(r.offset, 0.6);
         }},
        {"split above", "1,A,145.0,SPLIT,145.6,,,,,,,,,,", "",
         [](const ChannelRecord& r) {
             // 145.6 is above 145.0, which gives the plus shift; the word split is accepted in
             // capitals too.
             EXPECT_EQ(r.offsetShift, 2);
             EXPECT_DOUBLE_EQ(r.offset, 0.6);
         }},
        {"split too far", "1,A,136.0,split,236.0,,,,,,,,,,",
         "skipped: transmit frequency 236.0 is more than 99 MHz from 136.0"},
        {"split without transmit frequency", "1,A,146.94,split,,,,,,,,,,,",
         "skipped: Duplex split without a transmit frequency in Offset"},
        {"off", "1,A,146.94,off,0.6,,,,,,,,,,",
         "Duplex off: this radio cannot inhibit transmit on a channel; imported as Non",
         [](const ChannelRecord& r) { EXPECT_EQ(r.offsetShift, 0); }},
        {"unknown duplex", "1,A,146.94,x,0.6,,,,,,,,,,",
         "skipped: Duplex \"x\" is not empty, -, +, split or off"},
        // Squelch
        {"tone", "1,A,146.94,,,Tone,100.0,67.0,,,,,,,", "",
         [](const ChannelRecord& r) {
             // The Tone column selects the type, yet both tone columns are stored as table
             // indexes: 100.0 Hz is entry 12 and 67.0 Hz is entry 0.
             EXPECT_EQ(r.squelchType, 1);
             EXPECT_EQ(r.tone, 12);
             EXPECT_EQ(r.tsq, 0);
         }},
        {"tsql", "1,A,146.94,,,TSQL,88.5,123,,,,,,,", "",
         [](const ChannelRecord& r) {
             EXPECT_EQ(r.squelchType, 2);
             // A frequency written without decimals still finds its table entry: 123 is entry 18.
             EXPECT_EQ(r.tsq, 18);
         }},
        {"dtcs", "1,A,146.94,,,DTCS,,,23,NN,,,,,", "",
         [](const ChannelRecord& r) {
             EXPECT_EQ(r.squelchType, 3);
             // Code 23 without its leading zero is read as 023, the first entry of the table.
             // Polarity NN passes without a report line, unlike RN further down.
             EXPECT_EQ(r.dcs, 0);
         }},
        {"dtcs code", "1,A,146.94,,,DTCS,,,754,,,,,,", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.dcs, 103); }},
        {"tsql-r", "1,A,146.94,,,TSQL-R,,,,,,,,,", "Tone \"TSQL-R\" is not supported: squelch type Off",
         [](const ChannelRecord& r) { EXPECT_EQ(r.squelchType, 0); }},
        {"cross without a mode is Tone->Tone", "1,A,146.94,,,Cross,100.0,123.0,,,,,,,",
         "Cross Tone->Tone: the transmit tone is kept as squelch type Tone; receive squelch is open",
         [](const ChannelRecord& r) {
             // The header of these rows has no CrossMode column, so the mode falls back to
             // Tone->Tone. The 123.0 Hz receive tone does not squelch, as the report line says.
             EXPECT_EQ(r.squelchType, 1);
             EXPECT_EQ(r.tone, 12); // 100.0 Hz
         }},
        {"tone the table lacks, needed", "1,A,146.94,,,Tone,159.8,,,,,,,,",
         "rToneFreq 159.8 Hz is not a tone of this radio: squelch type Off",
         [](const ChannelRecord& r) {
             // Type Tone needs rToneFreq, and 159.8 Hz is not in the table. The channel is still
             // imported, with squelch off and the default tone index, so no other tone is sent in
             // its place.
             EXPECT_EQ(r.squelchType, 0);
             EXPECT_EQ(r.tone, kDefaultTone);
         }},
        {"tone the table lacks, not needed", "1,A,146.94,,,TSQL,159.8,100,,,,,,,", "",
         [](const ChannelRecord& r) {
             // TSQL works with cToneFreq, so the same unlisted 159.8 Hz in rToneFreq is replaced
             // by the default without a report line.
             EXPECT_EQ(r.squelchType, 2);
             EXPECT_EQ(r.tone, kDefaultTone);
             EXPECT_EQ(r.tsq, 12);
         }},
        {"ctone the table lacks", "1,A,146.94,,,TSQL,,254.1,,,,,,,",
         "cToneFreq 254.1 Hz is not a tone of this radio: squelch type Off"},
        {"dcs code the table lacks", "1,A,146.94,,,DTCS,,,024,,,,,,",
         "DtcsCode 024 is not a DCS code of this radio: squelch type Off",
         [](const ChannelRecord& r) { EXPECT_EQ(r.squelchType, 0); }},
        {"polarity", "1,A,146.94,,,DTCS,,,023,RN,,,,,", "DtcsPolarity RN is not supported: NN used",
         [](const ChannelRecord& r) { EXPECT_EQ(r.squelchType, 3); }},
        // Mode
        {"nfm", "1,A,146.94,,,,,,,,NFM,,,,", "", [](const ChannelRecord& r) { EXPECT_EQ(r.bandwidth, 1); }},
        {"fm", "1,A,146.94,,,,,,,,FM,,,,", "", [](const ChannelRecord& r) { EXPECT_EQ(r.bandwidth, 0); }},
        {"am", "1,A,146.94,,,,,,,,AM,,,,", "skipped: Mode \"AM\" is not FM or NFM"},
        // TStep
        {"table step", "1,A,146.9375,,,,,,,,,6.25,,,", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.step, 1); }},
        {"table step off the frequency's grid", "1,A,145.6125,,0.6,,,,,,,5.00,,,",
         "TStep 5.00 kHz does not hold the frequency: 6.25 kHz taken, the nearest step that holds both",
         [](const ChannelRecord& r) { EXPECT_EQ(r.step, 1); }},
        {"12.5 kHz off the grid", "1,A,145.265,,0.6,,,,,,,12.5,,,",
         "TStep 12.5 kHz does not hold the frequency: 5.00 kHz taken, the nearest step that holds both"},
        {"table step off the offset's grid", "1,A,146.94,,0.615,,,,,,,20,,,",
         "TStep 20 kHz does not hold the offset: 15.00 kHz taken, the nearest step that holds both"},
        {"no step holds both: the step stays", "1,A,146.94,,0.6125,,,,,,,20,,,", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.step, 5); }},
        {"our own export keeps its step", "1,A,146.94,,0.6,,,,,,,12.50,,,bclo=0", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.step, 3); }},
        {"2.5 kHz", "1,A,146.94,,,,,,,,,2.5,,,",
         "TStep 2.5 kHz is not a step of this radio: 5.00 kHz taken, the nearest step that holds the "
         "frequency "
         "and the offset",
         [](const ChannelRecord& r) { EXPECT_EQ(r.step, 0); }},
        {"25 kHz tie takes the larger", "1,A,146.94,,0.6,,,,,,,25,,,",
         "TStep 25 kHz is not a step of this radio: 30.00 kHz taken, the nearest step that holds the "
         "frequency "
         "and the offset"},
        {"25 kHz off the 30 kHz grid", "1,A,156.8,,0,,,,,,,25,,,",
         "TStep 25 kHz is not a step of this radio: 20.00 kHz taken, the nearest step that holds the "
         "frequency "
         "and the offset"},
        {"8.33 kHz", "1,A,146.94,,0.6,,,,,,,8.33,,,",
         "TStep 8.33 kHz is not a step of this radio: 10.00 kHz taken, the nearest step that holds the "
         "frequency "
         "and the offset"},
        {"100 kHz on no grid", "1,A,146.94125,,0.6,,,,,,,100,,,",
         "TStep 100 kHz is not a step of this radio: 50.00 kHz taken, the nearest step; the frequency or the "
         "offset lies off its grid"},
        {"8.33 with a 6.25 kHz frequency", "1,A,146.95625,,0,,,,,,,8.33,,,",
         "TStep 8.33 kHz is not a step of this radio: 6.25 kHz taken, the nearest step that holds the "
         "frequency "
         "and the offset"},
        {"step text", "1,A,146.94,,,,,,,,,fast,,,", "skipped: TStep \"fast\" is not a number"},
        // Skip, power, comment
        {"skip", "1,A,146.94,,,,,,,,,,S,,", "", [](const ChannelRecord& r) { EXPECT_EQ(r.skip, 1); }},
        {"priority", "1,A,146.94,,,,,,,,,,P,,", "Skip P (priority) is not supported: not skipped",
         [](const ChannelRecord& r) { EXPECT_EQ(r.skip, 0); }},
        {"low", "1,A,146.94,,,,,,,,,,,Lo,", "", [](const ChannelRecord& r) { EXPECT_EQ(r.power, 0); }},
        {"h", "1,A,146.94,,,,,,,,,,,H,", "", [](const ChannelRecord& r) { EXPECT_EQ(r.power, 1); }},
        {"comment fields", "1,A,146.94,,,,,,,,,,,,bclo=1 note twoToneBank=4 txType=2 foo=9", "",
         [](const ChannelRecord& r) {
             // Words of the form name=value are picked out of free text; "note" and the unknown
             // foo=9 are passed over without a report line.
             EXPECT_EQ(r.bclo, 1);
             EXPECT_EQ(r.twoToneBank, 4);
             EXPECT_EQ(r.txType, 2);
         }},
        {"comment bank none is bank 0", "1,A,146.94,,,,,,,,,,,,twoToneBank=255", "",
         [](const ChannelRecord& r) { EXPECT_EQ(r.twoToneBank, 0); }},
        {"comment out of range", "1,A,146.94,,,,,,,,,,,,txType=3 bclo=1",
         "Comment txType=3 is not in 0..2: ignored",
         [](const ChannelRecord& r) {
             // The value 3 is refused and the field stays 0, but the rest of the comment is still
             // read: bclo=1 after it takes effect.
             EXPECT_EQ(r.txType, 0);
             EXPECT_EQ(r.bclo, 1);
         }},
    };
    for (const RowCase& c : cases)
        Expect(c);
}

// Each cross mode keeps what the radio can send; only one that sends nothing becomes Off.
TEST(CsvImport, CrossModesKeepWhatIsSent) {
    struct Case {
        const char* mode;
        // As stored in the channel: 0 is Off, 1 is Tone and 3 is DCS.
        int squelchType;
        const char* report;
    } cases[] = {
        {"Tone->Tone", 1,
         "Cross Tone->Tone: the transmit tone is kept as squelch type Tone; receive squelch is open"},
        {"Tone->", 1,
         "Cross Tone->: the transmit tone is kept as squelch type Tone; receive squelch is open"},
        {"Tone->DTCS", 1,
         "Cross Tone->DTCS: the transmit tone is kept as squelch type Tone; receive squelch is open"},
        {"DTCS->", 3, ""},
        {"DTCS->Tone", 3,
         "Cross DTCS->Tone: the DCS code is kept as squelch type DCS, which squelches receive with it"},
        {"->Tone", 0, "Cross ->Tone cannot be set on this radio: squelch type Off"},
        {"->DTCS", 0, "Cross ->DTCS cannot be set on this radio: squelch type Off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Model m;
        // Columns other than Location and Frequency may be missing, so this header names just what
        // a cross mode uses. The same tones and code go with every mode, and the mode alone
        // decides the result.
        const CsvImport r =
            ImportCsv(std::string("Location,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,CrossMode\n"
                                  "1,146.94,Cross,100.0,123.0,023,") +
                          c.mode + "\n",
                      m.eeprom.channels, false);
        ASSERT_EQ(r.change.channels.size(), 1u);
        const ChannelRecord& ch = r.change.channels[0].after;
        EXPECT_EQ(ch.squelchType, c.squelchType);
        // Tone and code are stored whatever the squelch type becomes, also for the two modes that
        // end as Off.
        EXPECT_EQ(ch.tone, 12); // 100.0 Hz, sent
        EXPECT_EQ(ch.dcs, 0);   // 023
        // An empty expected text means no report line at all, which holds for DTCS-> alone.
        ASSERT_EQ(r.report.size(), *c.report ? 1u : 0u);
        if (*c.report)
            EXPECT_EQ(r.report[0].text(), std::string("line 2 (Location 1): ") + c.report);
    }
}

// Watts mean what they mean beside the file's other levels: its highest is HI, every lower LO.
TEST(CsvImport, PowersInWattsAreReadAgainstTheFilesLevels) {
    Model m;
    const CsvImport r =
        ImportCsv("Location,Frequency,Power\n1,146.94,5W\n2,146.96,1.0W\n3,146.98,2\n4,147.0,5.0\n"
                  "5,147.02,High\n",
                  m.eeprom.channels, false);
    ASSERT_EQ(r.change.channels.size(), 5u);
    // The highest level is 5 W, so 5W and 5.0 are high while 1.0W and 2 are low; the unit may be
    // missing. High is a level by name and takes no part in the comparison.
    const int expected[] = {1, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.change.channels[i].after.power, expected[i]) << i;
    // One line for the whole file, placed on the header's line, not one for each channel.
    ASSERT_EQ(r.report.size(), 1u);
    EXPECT_EQ(r.report[0].text(),
              "line 1: Power in watts read against the file's levels: 5 W as HI, 2 W and 1 W as LO");
    // A file with one level: HI, as a handheld list of 1 W channels means its full power.
    const CsvImport one = ImportCsv("Location,Frequency,Power\n1,146.94,1W\n", m.eeprom.channels, false);
    ASSERT_EQ(one.change.channels.size(), 1u);
    EXPECT_EQ(one.change.channels[0].after.power, 1);
}

TEST(CsvImport, TheReportNamesDoubleColumnsAndEndsWithASummary) {
    Model m;
    // Header names match without regard to case, so frequency repeats Frequency. The first data
    // row carries a different value in each column, which shows which one is read.
    const CsvImport r =
        ImportCsv("Location,Frequency,Name,frequency\n1,146.94,A,147.0\n,146.5,B,\nx,146.5,C,\n",
                  m.eeprom.channels, false);
    // One warning about the header and two skipped rows. The summary counts them apart, so a
    // skipped row does not add to the warnings.
    ASSERT_EQ(r.report.size(), 3u);
    EXPECT_EQ(r.report[0].text(),
              "line 1: the header names frequency twice (columns 2 and 4): column 2 is read");
    EXPECT_EQ(r.report[1].text(), "line 3 (no Location): skipped: Location is empty");
    EXPECT_EQ(r.change.channels[0].after.frequency, 146.94);
    EXPECT_EQ(CsvImportSummary(r), "1 channel imported, 2 rows skipped, 1 warning");
}

TEST(CsvImport, ALocationGivenTwiceTakesTheLaterRow) {
    Model m;
    const CsvImport r =
        ImportCsv("Location,Frequency,Name\n4,146.0,FIRST\n4,147.0,SECOND\n", m.eeprom.channels, false);
    ASSERT_EQ(r.report.size(), 1u);
    EXPECT_EQ(r.report[0].text(),
              "line 3 (Location 4): Location 4 was also set on line 2: this row replaces it");
    // Counts channels, not rows: two rows were read, but the first was replaced by the second.
    EXPECT_EQ(r.imported, 1);
    ASSERT_EQ(r.change.channels.size(), 1u);
    EXPECT_EQ(r.change.channels[0].index, kCh0 + 4);
    EXPECT_EQ(r.change.channels[0].after.nameView(), "SECOND");
}

TEST(CsvImport, TextForms) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Five ways to write the same channel, number 7 named "A B" at 146.52 MHz. In the first, a
    // byte order mark left in the text would become part of the first column name, and Location
    // would not be found.
    const Case cases[] = {
        {"BOM and CRLF", "\xEF\xBB\xBFLocation,Name,Frequency\r\n7,\"A B\",146.52\r\n"},
        {"comment and blank lines", "# plan\n\nLocation,Name,Frequency\n\n# row\n7,A B,146.52\n"},
        {"reordered, lower-case and unknown columns", "frequency,Extra,NAME,location\n146.52,x,A B,7\n"},
        {"quoted fields with doubled quotes and commas",
         "Location,Name,Frequency,Comment\n\"7\",\"A B\",\"146.52\",\"say \"\"hi\"\", a b\"\n"},
        {"missing trailing fields", "Location,Frequency,Name,Duplex,Power\n7,146.52,A B\n"},
    };
    for (const Case& c : cases) {
        Model m;
        const CsvImport r = ImportCsv(c.text, m.eeprom.channels, false);
        ASSERT_TRUE(r.read) << c.what;
        // The streamed text is evaluated only when the check fails, which is when the report has a
        // first entry to show.
        EXPECT_TRUE(r.report.empty()) << c.what << ": " << r.report.front().text();
        ASSERT_EQ(r.change.channels.size(), 1u) << c.what;
        EXPECT_EQ(r.change.channels[0].index, kCh0 + 7) << c.what;
        EXPECT_EQ(r.change.channels[0].after.nameView(), "A B") << c.what;
        EXPECT_EQ(r.change.channels[0].after.frequency, 146.52) << c.what;
    }
}

TEST(CsvImport, ReportLinesCountTheLinesOfTheFile) {
    Model m;
    const CsvImport r =
        ImportCsv("Location,Frequency,Name\n# a comment\n1,146.0,a!\n\n2,200,B\n", m.eeprom.channels, false);
    ASSERT_EQ(r.report.size(), 2u);
    EXPECT_EQ(r.report[0].text(), "line 3 (Location 1): Name \"a!\" became \"A\"");
    EXPECT_EQ(r.report[1].text(),
              "line 5 (Location 2): skipped: Frequency 200 is outside 136.000-173.995 MHz");
}

TEST(CsvImport, UnusableHeaders) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "no header line"},
        {"# only a comment\n\n", "no header line"},
        {"Name,Frequency\nA,146.0\n", "the header on line 1 has no Location column"},
        {"\n\nLocation,Freq\n1,146.0\n", "the header on line 3 has no Frequency column"},
    };
    // One model serves all cases, as an import does not change the table it is given.
    Model m;
    for (const auto& [text, error] : cases) {
        const CsvImport r = ImportCsv(text, m.eeprom.channels, false);
        // An unusable header fails the whole file: read is false and error says why, with the
        // header's real line number. A bad row, by contrast, leaves read true and goes to the
        // report.
        EXPECT_FALSE(r.read) << text;
        EXPECT_EQ(r.error, error) << text;
        EXPECT_TRUE(r.change.channels.empty());
    }
}

// One stray quote costs its own line: every other row is imported, and with replace the
// channels of skipped rows keep their contents.
TEST(CsvImport, AStrayQuoteCostsOneRow) {
    Model m;
    // Every memory channel is filled first, so that replace has contents to empty and a wrongly
    // emptied channel would show up.
    for (int n = 0; n < 500; ++n)
        m.eeprom.channels[kCh0 + n] = MakeChannel(145.0, "OLD");
    std::string text = "Location,Frequency,Name\n";
    for (int n = 0; n < 500; ++n)
        text += std::to_string(n) + (n == 3 ? ",147.0,\"OPEN\n" : n == 9 ? ",\"147.0,NEW\n" : ",147.0,NEW\n");
    text += "700,146.0,\"X\n";
    const CsvImport r = ImportCsv(text, m.eeprom.channels, true);
    ASSERT_EQ(r.report.size(), 3u);
    EXPECT_EQ(r.report[0].text(),
              "line 5 (Location 3): skipped: a quoted field is not closed; channel 3 keeps its contents");
    EXPECT_EQ(r.report[1].text(),
              "line 11 (Location 9): skipped: a quoted field is not closed; channel 9 keeps its contents");
    EXPECT_EQ(r.report[2].text(), "line 502 (Location 700): skipped: a quoted field is not closed");
    EXPECT_EQ(r.imported, 498);
    // 500 rows less the two broken ones. Emptying channels 3 and 9 because no usable row names
    // them would make it 500 changes.
    ASSERT_EQ(r.change.channels.size(), 498u);
    for (const ChannelChange& c : r.change.channels) {
        EXPECT_NE(c.index, kCh0 + 3);
        EXPECT_NE(c.index, kCh0 + 9);
        EXPECT_EQ(c.after.nameView(), "NEW");
    }
    // Without replace the report says nothing more: no channel is emptied anyway.
    const CsvImport kept = ImportCsv(text, m.eeprom.channels, false);
    EXPECT_EQ(kept.report[0].text(), "line 5 (Location 3): skipped: a quoted field is not closed");
}

TEST(CsvImport, ReportLinesShowControlCharactersEscaped) {
    Model m;
    // The s suffix keeps the characters behind the NUL; as a plain literal the text would end at
    // 146, which is a valid frequency.
    const CsvImport r = ImportCsv("Location,Frequency\n1,146\0.5\n"s, m.eeprom.channels, false);
    ASSERT_EQ(r.report.size(), 1u);
    EXPECT_EQ(r.report[0].text(), "line 2 (Location 1): skipped: Frequency holds a NUL character");
    // Control characters other than NUL get no message of their own: the field fails as a number
    // and the report shows the character as \x01.
    const CsvImport t = ImportCsv("Location,Frequency\n1,146.5\x01\n", m.eeprom.channels, false);
    ASSERT_EQ(t.report.size(), 1u);
    EXPECT_EQ(t.report[0].text(), "line 2 (Location 1): skipped: Frequency \"146.5\\x01\" is not a number");
}

TEST(CsvImport, ChannelsNoRowNamesAreKeptOrWithReplaceEmptied) {
    Model m;
    m.eeprom.channels[kCh0 + 1] = MakeChannel(145.0, "KEEP");
    m.eeprom.channels[kCh0 + 2] = MakeChannel(145.5, "OLD");
    m.eeprom.channels[kCall] = MakeChannel(146.0, "CALL");
    const std::string text = "Location,Frequency,Name\n2,147.0,NEW\n";

    const CsvImport kept = ImportCsv(text, m.eeprom.channels, false);
    ASSERT_EQ(kept.change.channels.size(), 1u);
    EXPECT_EQ(kept.change.channels[0].index, kCh0 + 2);
    // A change carries the old contents as well, which is what ApplyBefore needs to take the
    // import back.
    EXPECT_EQ(kept.change.channels[0].before, m.eeprom.channels[kCh0 + 2]);

    const CsvImport replaced = ImportCsv(text, m.eeprom.channels, true);
    // Channel 1 is emptied and channel 2 overwritten. Memory channels that were empty already add
    // no change, and neither does the call channel, although no row names it.
    ASSERT_EQ(replaced.change.channels.size(), 2u);
    EXPECT_EQ(replaced.change.channels[0].index, kCh0 + 1);
    EXPECT_TRUE(replaced.change.channels[0].after.isEmpty());
    EXPECT_EQ(replaced.change.channels[1].index, kCh0 + 2);

    // Applied and taken back, the table is what it was; the special channels are never touched.
    ChannelTable table = m.eeprom.channels;
    // Both Apply functions take the settings beside the table, so the test needs a block to pass
    // even though it checks the channels alone.
    SettingsBlock settings = m.eeprom.settings;
    ApplyAfter(replaced.change, table, settings);
    EXPECT_EQ(table[kCh0 + 2].nameView(), "NEW");
    EXPECT_EQ(table[kCall], m.eeprom.channels[kCall]);
    ApplyBefore(replaced.change, table, settings);
    EXPECT_EQ(table, m.eeprom.channels);
}

TEST(CsvImport, OurExportComesBackFieldForFieldOntoAnyImage) {
    // Fixed seeds, printed with each failure, so that a failing image can be made again. Even
    // seeds import with replace and odd ones without.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 rng(seed);
        RadioImage sourceImage = RandomImage(rng);
        CEeprom source(sourceImage);
        source.DecodeImage();
        // The target starts with random contents of its own, so a setting that the CSV text failed
        // to carry would not match the source by chance of equal defaults.
        RadioImage targetImage = RandomImage(rng);
        CEeprom target(targetImage);
        target.DecodeImage();

        const CsvImport r = ImportCsv(ExportCsv(source.channels), target.channels, seed % 2 == 0);
        ASSERT_TRUE(r.read);
        EXPECT_TRUE(r.report.empty()) << seed << ": " << r.report.front().text();
        ApplyAfter(r.change, target.channels, target.settings);
        // Encoding and decoding again compares what the image really holds after the import, so a
        // value that does not survive storage fails here too.
        target.EncodeImage();
        target.DecodeImage();
        for (int k = kCh0; k < kChannelCount; ++k) {
            const ChannelRecord& a = source.channels[k];
            // Channels that are not in use get no row in the export, so there is nothing to
            // compare them with.
            if (a.invalid != 0 || a.isEmpty())
                continue;
            // A copy, because its name is overwritten below before the whole-record comparison.
            ChannelRecord b = target.channels[k];
            // The export drops trailing blanks, so the names are compared without them. Giving b
            // the name of a then lets one comparison cover all the other fields.
            EXPECT_EQ(TrimEnd(a.nameView()), TrimEnd(b.nameView())) << seed << " " << k;
            b.name = a.name;
            EXPECT_EQ(a, b) << "seed " << seed << " channel " << k - kCh0;
        }
    }
}

} // namespace
