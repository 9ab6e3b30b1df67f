/*
 * Gives stored index values their texts and, for the channel step, also a number. A position in a
 * list is the value kept in the data, so inserting or reordering entries changes the meaning of
 * data already stored. The dialogs fill drop-down lists from these arrays in the same order, which
 * lets an item's position serve directly as the field's value.
 */
#pragma once
// The lists that index-valued fields point into, with their texts as the user sees them.
#include <array>
#include <cstdint>
#include <string_view>

// Text and number are written separately and must be kept in agreement by hand: the text is what
// the user sees, the number is the width in kilohertz.
struct StepEntry {
    const char* text;
    double kHz;
};

inline constexpr std::array<StepEntry, 8> kStepTable{{{"5kHz", 5},
                                                      {"6.25kHz", 6.25},
                                                      {"10kHz", 10},
                                                      {"12.5kHz", 12.5},
                                                      {"15kHz", 15},
                                                      {"20kHz", 20},
                                                      {"30kHz", 30},
                                                      {"50kHz", 50}}};
// Counted from 0, so 3 is "12.5kHz". CMemoryCh::StepIndex uses it when no step is selected.
inline constexpr int kDefaultStep = 3;

inline constexpr std::array<const char*, 39> kCtcssTones{
    "67",    "69.3",  "71.9",  "74.4",  "77",    "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100",   "103.5", "107.2", "110.9", "114.8", "118.8", "123",   "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9",
    "186.2", "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3"};
inline constexpr int kDefaultTone = 8; // 88.5

// Texts rather than numbers, because the leading zero belongs to the code and a C++ literal 023
// would be octal, that is 19.
inline constexpr std::array<const char*, 104> kDcsCodes{
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255",
    "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455",
    "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

inline constexpr std::array<const char*, 2> kPowerTexts{"LO", "HI"};
inline constexpr std::array<const char*, 3> kShiftTexts{"Non", " - ", " + "};
// A channel's offsetShift, an index into kShiftTexts.
inline constexpr std::uint8_t kShiftNone = 0;
// The three shift constants follow the order of kShiftTexts, and nothing checks this: reordering
// the texts means renumbering them too.
inline constexpr std::uint8_t kShiftMinus = 1;
inline constexpr std::uint8_t kShiftPlus = 2;
inline constexpr std::array<const char*, 4> kSquelchTypeTexts{"Off", "TONE", "TSQ", "DCS"};
// A channel's squelchType, an index into kSquelchTypeTexts.
inline constexpr std::uint8_t kSquelchOff = 0;
// As with the shifts, these numbers must follow kSquelchTypeTexts: 1 is "TONE", 2 is "TSQ", 3 is
// "DCS".
inline constexpr std::uint8_t kSquelchTone = 1;
inline constexpr std::uint8_t kSquelchTsq = 2;
inline constexpr std::uint8_t kSquelchDcs = 3;
inline constexpr std::array<const char*, 2> kOnOffTexts{"OFF", "ON"};
inline constexpr std::array<const char*, 4> kToneCallTexts{"1750Hz", "2100Hz", "1000Hz", "1450Hz"};
inline constexpr std::array<const char*, 2> kBandwidthTexts{"WIDE", "NARROW"};
inline constexpr std::array<const char*, 2> kRxSystemTexts{"OR", "AND"};
inline constexpr std::array<const char*, 3> kTxTypeTexts{"Individual", "Group", "Super Group"};
// The position is the channel number: 0 is "VFO", 4 is "PR". CMemoryCh titles its dialog from this
// list for channels before the first memory channel.
inline constexpr std::array<const char*, 5> kSpecialChannelLabels{"VFO", "CALL", "P1", "P2", "PR"};

// Characters a channel name or the power-on message may hold.
inline constexpr std::string_view kNameCharacterSet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ*# +-/=<>\\";
// Lower-case letters are not in the set, so 'a' is refused while 'A' passes; text has to be put
// into upper case before it is filtered.
inline bool isNameCharacter(char c) {
    return c != '\0' && kNameCharacterSet.find(c) != std::string_view::npos;
}
