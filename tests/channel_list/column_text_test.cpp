/*
 * Checks the texts the channel list shows for a channel record, column by column, together with
 * the column captions and widths. The fixture decodes the default image into eeprom; most tests
 * then change records or settings there and compare what ChannelRowText returns for a row. That
 * call can also write to the record, because it repairs a bad two-tone setting, so some tests look
 * at eeprom again afterwards. The air columns are checked through ChannelAirText, which takes a
 * record alone and needs no decoded image.
 */
#include "channel_list/column_text.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"
#include "support/image_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tqtest;

class ColumnText : public ::testing::Test, protected DecodedImage {
  protected:
    // The image has to be in place before it is decoded. TwoToneColumnRepairsMissingBanks calls
    // this again to start each case afresh.
    void SetUp() override {
        image = DefaultImage();
        eeprom.DecodeImage();
    }
};

// Indexes into the texts of a row, in the same order as kChannelColumns. A column added or moved
// there has to be added or moved here too, or the tests compare the wrong texts.
enum Column {
    kBlank,
    kCh,
    kFrequency,
    kName,
    kPower,
    kOffset,
    kSqType,
    kTone,
    kTsq,
    kDcs,
    kBclo,
    kToneCall,
    kWidth,
    kTwoTone
};

TEST(ChannelColumns, CaptionsAndWidths) {
    // With kColumnCount below 14 this list would not compile; with a larger count the extra
    // entries have null captions to compare against.
    const std::pair<const char*, int> expected[kColumnCount] = {
        {" ", 0},       {"CH", 40},        {"Frequency", 80},   {"Name", 80}, {"Power", 50},
        {"Offset", 50}, {"SQ Type", 60},   {"TONE", 50},        {"TSQ", 50},  {"DCS", 50},
        {"BCLO", 50},   {"Tone Call", 70}, {"WIDE/NARROW", 80}, {"2Tone", 50}};
    for (int c = 0; c < kColumnCount; ++c) {
        EXPECT_STREQ(kChannelColumns[c].caption, expected[c].first) << c;
        EXPECT_EQ(kChannelColumns[c].width, expected[c].second) << c;
    }
}

TEST_F(ColumnText, EmptyChannelsShowOnlyTheirLabel) {
    // Memory channels are labelled with the row minus 5, so row 504 reads "499"; the three rows
    // before them have names instead of numbers.
    const std::pair<int, const char*> rows[] = {{2, "P1"}, {3, "P2"}, {4, "PR"},
                                                {5, "0"},  {6, "1"},  {504, "499"}};
    for (auto [row, label] : rows) {
        const ChannelRowTexts texts = ChannelRowText(eeprom, row);
        EXPECT_EQ(texts[kCh], label);
        for (int c = 0; c < kColumnCount; ++c)
            if (c != kCh)
                EXPECT_EQ(texts[c], "") << label << " column " << c;
    }
}

TEST_F(ColumnText, DefaultVfoAndCallRows) {
    // Listed by position in Column order, beginning with the blank column.
    const ChannelRowTexts expected = {"",     "CALL", "155.0000", "",    "HI",     "0.6000", "Off",
                                      "88.5", "88.5", "023",      "OFF", "1750Hz", "WIDE",   "Non"};
    EXPECT_EQ(ChannelRowText(eeprom, kCall), expected);
    ChannelRowTexts vfo = expected;
    vfo[kCh] = "VFO";
    // The default image's VFO defaults are all "OFF", so the VFO shows its own tones.
    EXPECT_EQ(ChannelRowText(eeprom, kVfo), vfo);
}

TEST_F(ColumnText, FieldTexts) {
    using Set = std::function<void(ChannelRecord&)>;
    struct Case {
        Set set;
        int column;
        const char* text;
    };
    // Each case sets one field and reads one column. Frequencies and offsets are rounded to four
    // decimals, so 144.99999 reads "145.0000", and whole tones lose their decimals. The value 4 is
    // past the last choice of squelchType and toneCall and reads like choice 0. A name keeps its
    // trailing spaces.
    const Case cases[] = {
        {[](auto& c) { c.frequency = 145.5; }, kFrequency, "145.5000"},
        {[](auto& c) { c.frequency = 136.0; }, kFrequency, "136.0000"},
        {[](auto& c) { c.frequency = 173.995; }, kFrequency, "173.9950"},
        {[](auto& c) { c.frequency = 144.99999; }, kFrequency, "145.0000"},
        {[](auto& c) { c.offset = 0.6; }, kOffset, "0.6000"},
        {[](auto& c) { c.offset = 0.0; }, kOffset, "0.0000"},
        {[](auto& c) { c.offset = 99.995; }, kOffset, "99.9950"},
        {[](auto& c) { c.offset = 5.0, c.offsetShift = 0; }, kOffset, "5.0000"},
        {[](auto& c) { c.setName("ABC    "); }, kName, "ABC    "},
        {[](auto& c) { c.setName(""); }, kName, ""},
        {[](auto& c) { c.power = 0; }, kPower, "LO"},
        {[](auto& c) { c.power = 1; }, kPower, "HI"},
        {[](auto& c) { c.squelchType = 0; }, kSqType, "Off"},
        {[](auto& c) { c.squelchType = 1; }, kSqType, "Tone"},
        {[](auto& c) { c.squelchType = 2; }, kSqType, "TSQ"},
        {[](auto& c) { c.squelchType = 3; }, kSqType, "DCS"},
        {[](auto& c) { c.squelchType = 4; }, kSqType, "Off"},
        {[](auto& c) { c.tone = 0; }, kTone, "67"},
        {[](auto& c) { c.tone = 12; }, kTone, "100"},
        {[](auto& c) { c.tone = 18; }, kTone, "123"},
        {[](auto& c) { c.tone = 38; }, kTone, "250.3"},
        {[](auto& c) { c.tsq = 4; }, kTsq, "77"},
        {[](auto& c) { c.tsq = 37; }, kTsq, "241.8"},
        {[](auto& c) { c.dcs = 0; }, kDcs, "023"},
        {[](auto& c) { c.dcs = 103; }, kDcs, "754"},
        {[](auto& c) { c.bclo = 1; }, kBclo, "ON"},
        {[](auto& c) { c.bclo = 0; }, kBclo, "OFF"},
        {[](auto& c) { c.toneCall = 0; }, kToneCall, "1750Hz"},
        {[](auto& c) { c.toneCall = 1; }, kToneCall, "2100Hz"},
        {[](auto& c) { c.toneCall = 2; }, kToneCall, "1000Hz"},
        {[](auto& c) { c.toneCall = 3; }, kToneCall, "1450Hz"},
        {[](auto& c) { c.toneCall = 4; }, kToneCall, "1750Hz"},
        {[](auto& c) { c.bandwidth = 0; }, kWidth, "WIDE"},
        {[](auto& c) { c.bandwidth = 1; }, kWidth, "NARROW"},
    };
    // The VFO row is left out because its tone columns also depend on the settings, as the next
    // test shows.
    for (int row : {kCall, kFirstMemoryChannel + 250}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << c.column << " " << c.text);
            // A new record for each case, so no field set by an earlier one remains.
            eeprom.channels[row] = MakeChannel(146.52);
            c.set(eeprom.channels[row]);
            EXPECT_EQ(ChannelRowText(eeprom, row)[c.column], c.text);
        }
    }
}

TEST_F(ColumnText, VfoShowsDefWhereSetupGivesADefault) {
    struct Case {
        int toneDefault, ctcssDefault, dcsDefault;
        const char *tone, *tsq, *dcs;
    };
    // Defaults of 39, 39 and 104 mean off; anything lower turns the matching VFO column, and no
    // other, into "Def". The second case has a default equal to the VFO's own tone, 8, and still
    // shows "Def". The last uses 38, 38 and 103, the highest values that count as a default.
    const Case cases[] = {
        {39, 39, 104, "88.5", "100", "043"}, {8, 39, 104, "Def", "100", "043"},
        {39, 0, 104, "88.5", "Def", "043"},  {39, 39, 0, "88.5", "100", "Def"},
        {38, 38, 103, "Def", "Def", "Def"},
    };
    for (const Case& c : cases) {
        eeprom.settings.toneDefault = static_cast<std::uint8_t>(c.toneDefault);
        eeprom.settings.ctcssDefault = static_cast<std::uint8_t>(c.ctcssDefault);
        eeprom.settings.dcsDefault = static_cast<std::uint8_t>(c.dcsDefault);
        // Both rows get the same tones, so any difference between their texts comes from the
        // defaults alone.
        for (int row : {kVfo, kCall}) {
            eeprom.channels[row].tone = 8;
            eeprom.channels[row].tsq = 12;
            eeprom.channels[row].dcs = 6;
        }
        const ChannelRowTexts vfo = ChannelRowText(eeprom, kVfo);
        EXPECT_EQ(vfo[kTone], c.tone);
        EXPECT_EQ(vfo[kTsq], c.tsq);
        EXPECT_EQ(vfo[kDcs], c.dcs);
        const ChannelRowTexts call = ChannelRowText(eeprom, kCall); // other rows ignore the defaults
        EXPECT_EQ(call[kTone], "88.5");
        EXPECT_EQ(call[kTsq], "100");
        EXPECT_EQ(call[kDcs], "043");
    }
}

TEST_F(ColumnText, TwoToneColumnRepairsMissingBanks) {
    struct Case {
        const char* what;
        int twoTone, bank, bankType;
        const char* text;
        int twoToneAfter, bankAfter, rxAfter, txAfter;
    };
    // Banks are stored from 0 and shown from 1, so bank 2 reads "3". A missing bank (0xFF) clears
    // only the two-tone flag, while a bank whose type is 255 also resets the bank number, rxSystem
    // and txType to 0.
    const Case cases[] = {
        {"off", 0, 2, 0, "Non", 0, 2, 1, 2},
        {"bank 3 set", 1, 2, 0, "3", 1, 2, 1, 2},
        {"bank 16 set", 1, 15, 1, "16", 1, 15, 1, 2},
        {"no bank", 1, 0xFF, 0, "Non", 0, 0xFF, 1, 2},
        {"bank not set", 1, 2, 255, "Non", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case, whose bank type and repaired record would otherwise carry
        // over.
        SetUp();
        const int row = kFirstMemoryChannel + 9;
        ChannelRecord ch = MakeChannel(146.52);
        ch.twoTone = c.twoTone;
        ch.twoToneBank = static_cast<std::uint8_t>(c.bank);
        // Nonzero, so that a reset to 0 can be told from a field left alone.
        ch.rxSystem = 1;
        ch.txType = 2;
        eeprom.channels[row] = ch;
        // 0xFF names no bank, so there is no entry whose type could be set.
        if (c.bank != 0xFF)
            eeprom.settings.twoToneBanks[c.bank].type = static_cast<std::uint8_t>(c.bankType);
        const RadioImage before = image;

        // This call makes the repair, so it has to come before the checks on the record.
        EXPECT_EQ(ChannelRowText(eeprom, row)[kTwoTone], c.text);
        const ChannelRecord& after = eeprom.channels[row];
        EXPECT_EQ(after.twoTone, c.twoToneAfter);
        EXPECT_EQ(after.twoToneBank, c.bankAfter);
        EXPECT_EQ(after.rxSystem, c.rxAfter);
        EXPECT_EQ(after.txType, c.txAfter);
        EXPECT_EQ(image, before); // the repair reaches the image only at the next encode
    }
}

TEST_F(ColumnText, EmptyChannelIsNotRepaired) {
    const int row = kFirstMemoryChannel;
    // The same values as the "no bank" case above, which a used channel would have cleared to 0.
    // No record is put here first, so the channel is still empty and must keep its 1.
    eeprom.channels[row].twoTone = 1;
    eeprom.channels[row].twoToneBank = 0xFF;
    ChannelRowText(eeprom, row);
    EXPECT_EQ(eeprom.channels[row].twoTone, 1);
}

} // namespace

TEST_F(ColumnText, AirColumnsShowWhatGoesOnTheAir) {
    struct Case {
        double frequency;
        std::uint8_t shift; // 0 Non, 1 -, 2 +
        double offset;
        std::int32_t skip;
        std::uint8_t step;
        AirTexts texts;
    };
    // The transmit frequency is the channel's frequency plus or minus the offset, and the cases
    // put the band at 136.0 to 173.995 inclusive. 136.0 - 0.6 = 135.4 and 173.5 + 0.6 = 174.1 fall
    // outside and show a dash, while 136.6 - 0.6 and 173.395 + 0.6 land on the edges and are
    // shown.
    const Case cases[] = {
        // Simplex with an offset stored: the offset does not go on the air.
        {146.52, 0, 0.6, 0, 3, {"", "146.5200", "", "12.5kHz"}},
        {145.5, 1, 0.6, 1, 0, {"\u2212", "144.9000", "ON", "5kHz"}},
        {145.5, 2, 0.6, 0, 7, {"+", "146.1000", "", "50kHz"}},
        // Outside the band the radio does not transmit; the band's edges still count.
        {136.0, 1, 0.6, 0, 3, {"\u2212", "\u2014", "", "12.5kHz"}},
        {173.5, 2, 0.6, 0, 3, {"+", "\u2014", "", "12.5kHz"}},
        {136.6, 1, 0.6, 0, 3, {"\u2212", "136.0000", "", "12.5kHz"}},
        {173.395, 2, 0.6, 0, 1, {"+", "173.9950", "", "6.25kHz"}},
    };
    for (const Case& c : cases) {
        // Without the cast the shift would be printed as a character, not a number.
        SCOPED_TRACE(testing::Message() << c.frequency << " shift " << int(c.shift));
        ChannelRecord ch = MakeChannel(c.frequency);
        ch.offsetShift = c.shift;
        ch.offset = c.offset;
        ch.skip = c.skip;
        ch.step = c.step;
        EXPECT_EQ(ChannelAirText(ch), c.texts);
    }
    // An empty channel shows nothing there, as in the other columns.
    EXPECT_EQ(ChannelAirText(ChannelRecord{}), AirTexts{});
}

TEST(ChannelColumns, AirColumnsFollowTheFourteen) {
    // The fourteen columns keep indexes 0 to 13 and the four air columns take 14 to 17, so
    // ListColumn(14) is "Shift" and index 2 is still "Frequency".
    EXPECT_EQ(kListColumnCount, 18);
    const char* captions[] = {"Shift", "Tx MHz", "Skip", "Step"};
    for (int c = 0; c < kAirColumnCount; ++c)
        EXPECT_STREQ(ListColumn(kColumnCount + c).caption, captions[c]);
    EXPECT_STREQ(ListColumn(2).caption, "Frequency");
}
