/*
 * These tests load JSON documents with LoadModelJson into a decoded radio image and compare the
 * result with an expected model, field by field. The call returns an empty string on success, or
 * one line that names the path of the offending value. The loading tests take the expected records
 * from values held before the load, so a field the document leaves out has to keep its old value.
 * The error table checks the exact text and that a refused document changes neither channels nor
 * settings, even when a valid part comes before the bad one.
 */
#include "exchange/model_json.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"
#include "support/image_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tqtest;

// Each Model decodes the same default image, so two fresh ones start equal and one can serve as
// the reference for the other.
struct Model : DecodedImage {
    Model() : DecodedImage(DefaultImage()) {}
};

TEST(LoadModelJson, APartialDocumentChangesOnlyWhatItGives) {
    Model base;
    // This is index 7, because memory channels start at index 5. The document below gives it only
    // a tone and a name, so "KEEP" must be replaced while the frequency 145.5 must survive.
    base.eeprom.channels[kFirstMemoryChannel + 2] = MakeChannel(145.5, "KEEP");
    Model m;
    m.eeprom.channels = base.eeprom.channels;
    // The three channel entries are out of index order on purpose of coverage: 7 is in use and
    // partly changed, 1 is a special channel, and 20 is empty and gets a frequency. An empty
    // object in twoToneBanks keeps that bank as it is, so the list reaches bank 15 by position
    // with fourteen of them in between.
    const std::string doc = R"({"channels": [
        {"index": 7, "tone": 12, "name": "AB"},
        {"index": 1, "label": "CALL", "power": 0},
        {"index": 20, "invalid": 0, "frequency": 146.52}
      ], "settings": {"beep": 0, "powerOnMessage": "HELLO",
                      "twoToneBanks": [{"type": 0, "tones": [1, 2, 3, 255]}, {}, {}, {}, {}, {}, {}, {},
                                       {}, {}, {}, {}, {}, {}, {}, {"type": 1}]}})";
    ASSERT_EQ(LoadModelJson(doc, m.eeprom), "");

    // The expected record starts from base and not from m, or a field wrongly changed by the load
    // would be copied into the expectation.
    ChannelRecord ch2 = base.eeprom.channels[7];
    ch2.tone = 12;
    ch2.setName("AB");
    EXPECT_EQ(m.eeprom.channels[7], ch2);
    EXPECT_EQ(m.eeprom.channels[1].power, 0);
    // The entry for index 1 gives no frequency, so the value from the default image stays.
    EXPECT_EQ(m.eeprom.channels[1].frequency, 155.0);
    // An empty channel given a frequency starts from the editor's new-channel values, with bank 0.
    ChannelRecord ch15 = NewChannelDefaults();
    ch15.frequency = 146.52;
    ch15.twoToneBank = 0;
    EXPECT_EQ(m.eeprom.channels[20], ch15);
    // The remaining channels, special ones included, must equal the reference; the index is
    // printed on failure because the record alone would not tell which one differs.
    for (int k = 0; k < kChannelCount; ++k) {
        if (k != 7 && k != 1 && k != 20)
            EXPECT_EQ(m.eeprom.channels[k], base.eeprom.channels[k]) << k;
    }

    SettingsBlock s = base.eeprom.settings;
    s.beep = 0;
    s.setPowerOnMessage("HELLO");
    // With type 0, 255 is accepted here in the last tone; the error table below shows it refused
    // in the first.
    s.twoToneBanks[0] = TwoToneBank{0, {1, 2, 3, 255}};
    s.twoToneBanks[15].type = 1;
    EXPECT_EQ(m.eeprom.settings, s);
}

TEST(LoadModelJson, DumpsOwnValuesOfEmptyChannelsLoad) {
    Model m;
    // Channel 9 is empty, and its label is "4" because labels of memory channels count from index
    // 5. The document repeats values that an empty channel already holds, such as offset 0.6 and
    // bank 255, so nothing would be lost and the load must accept them.
    const ChannelRecord before = m.eeprom.channels[9];
    ASSERT_EQ(LoadModelJson(R"({"channels": [{"index": 9, "label": "4", "invalid": 1, "name": "",
        "frequency": 0.0, "offset": 0.6, "twoToneBank": 255}],
        "settings": {"twoToneBanks": [{"type": 255, "tones": [255, 255, 255, 255]}, {}, {}, {}, {}, {}, {}, {},
                                      {}, {}, {}, {}, {}, {}, {}, {}]}})",
                            m.eeprom),
              "");
    EXPECT_EQ(m.eeprom.channels[9], before);
}

TEST(LoadModelJson, EachErrorNamesItsPathAndLeavesTheModel) {
    // Each pair is a document and its full error text. Quoted values are cut at 60 characters, an
    // opening quotation mark included: 60 nines for a number, but the mark and 59 letters for a
    // string. Control characters appear escaped, as in a\x0Ab, which keeps the message on one
    // line. In the parse error, column 1008 is the 7 characters before the string's text, then
    // 1000 letters, then the control character.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"channels": [{"index": 5}, {"index": 6}, {"index": 7}, {"index": 8, "tone": 45}]})",
         "channels[3].tone: 45 is not in 0..38"},
        {R"({"channels": [{"index": 505}]})", "channels[0].index: 505 is not in 0..504"},
        {R"({"channels": [{"tone": 1}]})", "channels[0]: no \"index\""},
        {R"({"channels": [{"index": 5}, {"index": 5}]})", "channels[1].index: 5 is given twice"},
        {R"({"channels": [{"index": 5, "label": "1"}]})",
         "channels[0].label: \"1\" is not the label of index 5 (\"0\")"},
        {R"({"channels": [{"index": 5, "twoToneBank": 16}]})",
         "channels[0].twoToneBank: 16 is not in 0..15, 255"},
        {R"({"channels": [{"index": 1, "twoToneBank": 255}]})",
         "channels[0].twoToneBank: 255 is not in 0..15 (255 only on a channel without a frequency)"},
        // A value for a channel without a frequency would be dropped by the codec.
        {R"({"channels": [{"index": 5, "invalid": 0}]})",
         "channels[0].invalid: 0 (in use) needs a frequency"},
        {R"({"channels": [{"index": 5, "name": "AB"}]})",
         "channels[0].name: \"AB\" is lost on a channel without a frequency"},
        {R"({"channels": [{"index": 1, "frequency": 0, "power": 1}]})",
         "channels[0].power: 1 is lost on a channel without a frequency"},
        {R"({"channels": [{"index": 5, "tone": 3, "frequency": 0.0}]})",
         "channels[0].tone: 3 is lost on a channel without a frequency"},
        // Hostile documents: one line each, quoting at most 60 characters.
        {R"({"channels": [{"index": 5, "frequency": 1e400}]})",
         "channels[0].frequency: 1e400 is too large a number"},
        {R"({"channels": [{"index": )" + std::string(401, '9') + "}]}",
         "channels[0].index: " + std::string(60, '9') + "... is too large a number"},
        {R"({"settings": {"opaque370": [1, 2, -1e999]}})",
         "settings.opaque370[2]: -1e999 is too large a number"},
        {std::string(100000, '[') + std::string(100000, ']'),
         "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
         "[0][0][0][0][0][0][0][0][0][0][0][0][0][0]: nested deeper than 32 levels"},
        {R"({"channels": [{"index": 5, "index": 6}]})", "channels[0].index: the key is given twice"},
        {R"({"settings": {"beep": 0, "twoToneBanks": [{}, {"type": 0, "type": 1}]}})",
         "settings.twoToneBanks[1].type: the key is given twice"},
        {R"({"settings": {}, "settings": {}})", "settings: the key is given twice"},
        {R"({"channels": [{"index": 5, "name": ")" + std::string(1000, 'A') + "\"}]}",
         "channels[0].name: \"" + std::string(59, 'A') + "... is longer than 7 characters"},
        {"{\"" + std::string(100, 'k') + "\\n\": 1}", std::string(60, 'k') + "...: unknown key"},
        {"{\"a\\nb\": 1}", "a\\x0Ab: unknown key"},
        {R"({"a": ")" + std::string(1000, 'x') + "\x01\"}",
         "malformed JSON: parse error at line 1, column 1008: syntax error while parsing value - invalid "
         "string: "
         "control character U+0001 (SOH) must be escaped to \\u0001; last read: '\"" +
             std::string(59, 'x') + "...'"},
        {R"({"channels": [{"index": 5, "frequency": 174.0}]})",
         "channels[0].frequency: 174.0 is not in 136..173.995 or 0"},
        {R"({"channels": [{"index": 5, "offset": 99.5}]})", "channels[0].offset: 99.5 is not in 0..99"},
        {R"({"channels": [{"index": 5, "name": "abc"}]})",
         "channels[0].name: \"abc\" holds characters outside the name character set"},
        {R"({"channels": [{"index": 5, "name": "ABCDEFGH"}]})",
         "channels[0].name: \"ABCDEFGH\" is longer than 7 characters"},
        {R"({"channels": [{"index": 5, "colour": 1}]})", "channels[0].colour: unknown key"},
        {R"({"channels": [{"index": 5, "tone": "8"}]})", "channels[0].tone: \"8\" is not a whole number"},
        {R"({"channels": [{"index": 5, "tone": 8.5}]})", "channels[0].tone: 8.5 is not a whole number"},
        {R"({"channels": [{"index": 5, "tone": -1}]})", "channels[0].tone: -1 is not in 0..38"},
        {R"({"channels": {"index": 5}})", "channels: {\"index\":5} is an object, not an array"},
        {R"({"settings": {"vfoUpperLimit": 136}})", "settings.vfoUpperLimit: 136 is not in 137..174"},
        {R"({"settings": {"startupChannel": 1005}})", "settings.startupChannel: 1005 is not in 0..1004"},
        {R"({"settings": {"autoDialMemories": ["1"]}})", "settings.autoDialMemories: has 1 entries, not 10"},
        {R"({"settings": {"autoDialMemories": ["", "", "12+", "", "", "", "", "", "", ""]}})",
         "settings.autoDialMemories[2]: \"12+\" holds characters outside 0-9 A-Z * # -"},
        {R"({"settings": {"twoToneBanks": [{}, {"tones": [1, 2, 110, 3]}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                          {}, {}, {}, {}]}})",
         "settings.twoToneBanks[1].tones[2]: 110 is not in 0..109, 255"},
        {R"({"settings": {"twoToneBanks": [{"type": 0, "tones": [255, 1, 2, 3]}, {}, {}, {}, {}, {}, {}, {}, {},
                                          {}, {}, {}, {}, {}, {}, {}]}})",
         "settings.twoToneBanks[0].tones[0]: 255 is not in 0..109 (only a NON bank may have 255 in all four "
         "tones)"},
        {R"({"settings": {"opaque370": [1, 2, 3, 4, 5, 256]}})",
         "settings.opaque370[5]: 256 is not in 0..255"},
        {R"({"settings": {"volume": 3}})", "settings.volume: unknown key"},
        {R"({"setting": {}})", "setting: unknown key"},
        {R"([1, 2])", "(document): [1,2] is an array, not an object"},
        {R"({"channels": [)",
         "malformed JSON: parse error at line 1, column 15: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const auto& [doc, error] : cases) {
        Model m;
        // Copies by value, taken before the load, to compare with afterwards.
        const ChannelTable channels = m.eeprom.channels;
        const SettingsBlock settings = m.eeprom.settings;
        // Something valid first, so that a half-applied document would show.
        const std::string withChange =
            doc.rfind("{\"channels\": [{", 0) == 0 ? "{\"settings\": {\"beep\": 0}, " + doc.substr(1) : doc;
        // The rfind with position 0 is a prefix test. A document that matches gets a valid beep
        // setting put in front of its channels, which does not shift the channel indices in the
        // expected path. The unfinished document ending in "[" lacks the brace after it and is
        // left alone, so its column 15 still holds.
        EXPECT_EQ(LoadModelJson(withChange, m.eeprom), error) << doc;
        EXPECT_EQ(m.eeprom.channels, channels) << doc;
        EXPECT_EQ(m.eeprom.settings, settings) << doc;
    }
}

} // namespace
