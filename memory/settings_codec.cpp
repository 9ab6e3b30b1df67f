// The settings half of the image codec. Decoding replaces every stored byte outside its field's
// range by the field's default; encoding writes the fields unchecked.
#include "memory/eeprom.h"
#include "memory/memory_map.h"
#include "memory/radio_charset.h"

namespace {
// Both bounds are allowed values: with 1..5 and fallback 1, a stored 5 stays and a stored 0 or 6
// becomes 1.
std::uint8_t ranged(std::uint8_t v, std::uint8_t lo, std::uint8_t hi, std::uint8_t fallback) {
    return v >= lo && v <= hi ? v : fallback;
}
// For ranges that start at 0. With three arguments the second is the upper bound, with four it is
// the lower one.
std::uint8_t ranged(std::uint8_t v, std::uint8_t hi, std::uint8_t fallback) {
    return ranged(v, 0, hi, fallback);
}

constexpr std::uint8_t kMaxTwoTone = 109;
// Accepted for tone D alone; decoding also fills all four tones with it when it rejects a bank.
constexpr std::uint8_t kNoToneD = 255;

// Auto-dial memories keep only what a DTMF keypad sends: digits, letters, * # and -.
char dtmfChar(std::uint8_t b) {
    // These codes are the digits and capitals without a gap, so the optional always holds a
    // character here.
    if (b >= 0x10 && b <= 0x33)
        return *RadioCodeToChar(b);
    switch (b) {
    case 0x35:
        return '*';
    case 0x36:
        return '#';
    case 0x38:
        return '-';
    default:
        return '\0';
    }
}

// Fills the whole field, so nothing of a longer earlier text remains. An empty text becomes all
// 0x00, which decoding recognises by the first byte; any other text is padded with radio spaces.
// "AB" in the 7-byte message gives 0x1A, 0x1B and five times 0x34. A character without a code is
// stored as a space, which ends an auto-dial text at that point when it is read back.
template <std::size_t N>
void encodeText(RadioImage& img, std::size_t addr, std::size_t length, const std::array<char, N>& text) {
    std::string_view s(text.data());
    for (std::size_t i = 0; i < length; ++i) {
        if (s.empty())
            img[addr + i] = 0x00;
        else if (i < s.size())
            img[addr + i] = CharToRadioCode(s[i]).value_or(kRadioSpace);
        else
            img[addr + i] = kRadioSpace;
    }
}

} // namespace

// Turns the stored numbering into an index of the channel table, or -1 when the number names no
// channel. Memory channel 0 becomes kFirstMemoryChannel, 1002 becomes 2 and 700 gives -1, so
// callers must test the sign before using the result.
int StartupChannelIndex(std::int32_t v) {
    if (v >= 0 && v < kChannelCount - kFirstMemoryChannel)
        return v + kFirstMemoryChannel;
    if (v >= 1000 && v < 1000 + kFirstMemoryChannel)
        return v - 1000;
    return -1;
}

// Clears all 17 characters first, because copy adds no NUL and because comparing two
// SettingsBlocks looks at the bytes after the text as well. At most 16 characters are taken, which
// leaves the last NUL in place; a bad k throws std::out_of_range before anything changes.
void SettingsBlock::setAutoDialMemory(int k, std::string_view text) {
    auto& m = autoDialMemories.at(k);
    m.fill('\0');
    text.copy(m.data(), std::min<std::size_t>(text.size(), kAutoDialLength));
}

// Works like setAutoDialMemory, with at most 7 characters.
void SettingsBlock::setPowerOnMessage(std::string_view text) {
    powerOnMessage.fill('\0');
    text.copy(powerOnMessage.data(), std::min<std::size_t>(text.size(), kPowerOnMessageLength));
}

// Sets every field of settings from the image, so no earlier value survives. The image itself is
// only read: a byte that was replaced by a default keeps its old value there until EncodeSettings
// runs.
void CEeprom::DecodeSettings() {
    const RadioImage& img = image();
    SettingsBlock& s = settings;
    // DTMF
    s.autoDialSelect = ranged(img[mm::kAutoDialSelect], 9, 0);
    s.dtmfTxSpeed = ranged(img[mm::kDtmfTxSpeed], 2, 0);
    s.dtmfPauseTime = ranged(img[mm::kDtmfPauseTime], 19, 4);
    s.dtmfMonitor = ranged(img[mm::kDtmfMonitor], 1, 0);
    for (int k = 0; k < kAutoDialCount; ++k) {
        auto& m = s.autoDialMemories[k];
        m.fill('\0');
        const std::size_t a = mm::kAutoDialMemories + mm::kAutoDialMemorySize * k;
        if (img[a] == 0x00)
            continue;
        for (int i = 0; i < kAutoDialLength; ++i) {
            char c = dtmfChar(img[a + i]);
            // The first code that cannot be dialled ends the text, and this includes the 0x34
            // padding; whatever follows is ignored.
            if (c == '\0')
                break;
            m[i] = c;
        }
    }
    // Taken as stored, with no range check, so that encoding gives the same bytes back.
    s.opaque080 = img[mm::kOpaque080];
    s.opaque082 = img[mm::kOpaque082];
    s.opaque083 = img[mm::kOpaque083];
    s.opaque084 = img[mm::kOpaque084];
    // VFO
    s.vfoUpperLimit = ranged(img[mm::kVfoUpperLimit], 137, 174, 174);
    s.vfoLowerLimit = ranged(img[mm::kVfoLowerLimit], 136, 173, 136);
    s.vfoStep = ranged(img[mm::kVfoStep], 7, 3);
    s.toneDefault = ranged(img[mm::kToneDefault], 39, 39);
    s.ctcssDefault = ranged(img[mm::kCtcssDefault], 39, 39);
    s.dcsDefault = ranged(img[mm::kDcsDefault], 104, 104);
    // Function
    s.memoryDisplay = ranged(img[mm::kMemoryDisplay], 7, 1);
    s.beep = ranged(img[mm::kBeep], 1, 1);
    s.lamp = ranged(img[mm::kLamp], 15, 7);
    s.autoBacklight = ranged(img[mm::kAutoBacklight], 3, 1);
    s.totTimer = ranged(img[mm::kTotTimer], 42, 0);
    s.totPenalty = ranged(img[mm::kTotPenalty], 15, 0);
    s.autoPowerOff = ranged(img[mm::kAutoPowerOff], 6, 0);
    s.powerOnMessageMode = ranged(img[mm::kPowerOnMessageMode], 2, 1);
    s.powerOnMessage.fill('\0');
    if (img[mm::kPowerOnMessage] != 0x00) {
        for (int i = 0; i < kPowerOnMessageLength; ++i) {
            // Unlike the auto-dial texts, the message may hold spaces, so the padding is read as
            // part of it: "AB" comes back with five spaces after it.
            auto c = RadioCodeToChar(img[mm::kPowerOnMessage + i]);
            if (!c)
                break;
            s.powerOnMessage[i] = *c;
        }
    }
    s.sMeterSquelch = ranged(img[mm::kSMeterSquelch], 1, 0);
    s.beatShift = ranged(img[mm::kBeatShift], 1, 0);
    s.squelchHangTime = ranged(img[mm::kSquelchHangTime], 9, 0);
    s.tuningControl = ranged(img[mm::kTuningControl], 1, 1);
    // Scan
    s.scanType = ranged(img[mm::kScanType], 1, 0);
    s.scanStopTimeTimer = ranged(img[mm::kScanStopTimeTimer], 7, 2);
    s.scanStopTimeBusy = ranged(img[mm::kScanStopTimeBusy], 10, 3);
    s.ctcScanSpeed = ranged(img[mm::kCtcScanSpeed], 1, 0);
    s.dcsScanSpeed = ranged(img[mm::kDcsScanSpeed], 1, 0);
    s.priorityScan = ranged(img[mm::kPriorityScan], 1, 0);
    s.saveScanType = ranged(img[mm::kSaveScanType], 1, 0);
    s.groupScanStep = ranged(img[mm::kGroupScanStep], 4, 1);
    // Start-up
    s.startupMode = ranged(img[mm::kStartupMode], 1, 0);
    s.opaque031 = ranged(img[mm::kOpaque031], 1, 1);
    s.startupChannelDisplay = ranged(img[mm::kStartupChannelDisplay], 1, 0);
    s.modeLockOff = ranged(img[mm::kModeLockOff], 1, 1);
    s.allReset = ranged(img[mm::kAllReset], 1, 0);
    s.systemReset = ranged(img[mm::kSystemReset], 1, 0);
    std::uint16_t startup = u16be(img, mm::kStartupChannel);
    // Lets 500 to 999 pass too, although they name no channel; EncodeSettings replaces those. 1005
    // and above become 1000 here.
    s.startupChannel = startup < 1005 ? startup : 1000;
    s.keyLock = ranged(img[mm::kKeyLock], 1, 0);
    s.squelchLevel = ranged(img[mm::kSquelchLevel], 15, 5);
    s.sMeterSquelchLevel = ranged(img[mm::kSMeterSquelchLevel], 1, 5, 1);
    s.opaque363 = ranged(img[mm::kOpaque363], 2, 0);
    s.opaque368 = ranged(img[mm::kOpaque368], 1, 1);
    s.callChannelOn = ranged(img[mm::kCallChannelOn], 1, 0);
    for (std::size_t i = 0; i < s.opaque370.size(); ++i)
        s.opaque370[i] = img[mm::kOpaque370 + i];
    // Two-tone banks
    for (int k = 0; k < kTwoToneBankCount; ++k) {
        const std::size_t a = mm::kTwoToneBanks + mm::kTwoToneBankSize * k;
        TwoToneBank& bank = s.twoToneBanks[k];
        const std::uint8_t type = img[a];
        const std::uint8_t a1 = img[a + 1], b1 = img[a + 2], c1 = img[a + 3], d1 = img[a + 4];
        const bool tonesValid = a1 <= kMaxTwoTone && b1 <= kMaxTwoTone && c1 <= kMaxTwoTone &&
                                (d1 <= kMaxTwoTone || d1 == kNoToneD);
        // One bad tone discards the whole bank. With A = 110 all four tones become 255 and the
        // type becomes NON; encoded and decoded again, such a bank is rejected once more and ends
        // up the same.
        if (!tonesValid) {
            bank.type = kTwoToneNon;
            bank.tones = {kNoToneD, kNoToneD, kNoToneD, kNoToneD};
        } else {
            // An unknown type such as 7 also becomes NON, but here the valid tones are kept.
            bank.type = type <= 1 ? type : kTwoToneNon;
            bank.tones = {a1, b1, c1, d1};
        }
    }
    s.opaque040 = ranged(img[mm::kOpaque040], 2, 0);
}

// Writes settings into the image and leaves bytes that have neither a field nor a fixed value as
// they are. It also looks at channels to check the start-up channel, so these must be up to date
// before the call.
void CEeprom::EncodeSettings() {
    RadioImage& img = image();
    const SettingsBlock& s = settings;
    // Keeps the lowest eight bits: 174 is stored as 0xAE, while 300 would become 44.
    auto low = [](std::int32_t v) { return static_cast<std::uint8_t>(v); };
    // DTMF
    img[mm::kAutoDialSelect] = s.autoDialSelect;
    img[mm::kDtmfTxSpeed] = s.dtmfTxSpeed;
    img[mm::kDtmfPauseTime] = s.dtmfPauseTime;
    img[mm::kDtmfMonitor] = s.dtmfMonitor;
    for (int k = 0; k < kAutoDialCount; ++k)
        encodeText(img, mm::kAutoDialMemories + mm::kAutoDialMemorySize * k, mm::kAutoDialMemorySize,
                   s.autoDialMemories[k]);
    img[mm::kOpaque080] = s.opaque080;
    img[mm::kOpaque082] = s.opaque082;
    img[mm::kOpaque083] = s.opaque083;
    img[mm::kOpaque084] = s.opaque084;
    // VFO
    img[mm::kVfoUpperLimit] = low(s.vfoUpperLimit);
    img[mm::kVfoLowerLimit] = low(s.vfoLowerLimit);
    img[mm::kVfoStep] = s.vfoStep;
    img[mm::kToneDefault] = s.toneDefault;
    img[mm::kCtcssDefault] = s.ctcssDefault;
    img[mm::kDcsDefault] = s.dcsDefault;
    // Function
    img[mm::kMemoryDisplay] = s.memoryDisplay;
    img[mm::kBeep] = s.beep;
    img[mm::kLamp] = s.lamp;
    img[mm::kAutoBacklight] = s.autoBacklight;
    img[mm::kTotTimer] = s.totTimer;
    img[mm::kTotPenalty] = s.totPenalty;
    img[mm::kAutoPowerOff] = s.autoPowerOff;
    img[mm::kPowerOnMessageMode] = s.powerOnMessageMode;
    encodeText(img, mm::kPowerOnMessage, mm::kPowerOnMessageSize, s.powerOnMessage);
    img[mm::kSMeterSquelch] = s.sMeterSquelch;
    img[mm::kBeatShift] = s.beatShift;
    img[mm::kSquelchHangTime] = s.squelchHangTime;
    img[mm::kTuningControl] = s.tuningControl;
    // Scan
    img[mm::kScanType] = s.scanType;
    img[mm::kScanStopTimeTimer] = s.scanStopTimeTimer;
    img[mm::kScanStopTimeBusy] = s.scanStopTimeBusy;
    img[mm::kCtcScanSpeed] = s.ctcScanSpeed;
    img[mm::kDcsScanSpeed] = s.dcsScanSpeed;
    img[mm::kPriorityScan] = s.priorityScan;
    img[mm::kSaveScanType] = s.saveScanType;
    img[mm::kGroupScanStep] = s.groupScanStep;
    // Start-up; 0x0031 is always written as 1
    img[mm::kStartupMode] = s.startupMode;
    img[mm::kOpaque031] = 0x01;
    img[mm::kStartupChannelDisplay] = s.startupChannelDisplay;
    img[mm::kModeLockOff] = s.modeLockOff;
    img[mm::kAllReset] = s.allReset;
    img[mm::kSystemReset] = s.systemReset;
    // The radio must start on a channel in use; a number that names no channel (500..999, or
    // past the special channels) counts as one not in use.
    const int index = StartupChannelIndex(s.startupChannel);
    // The sign test comes first because -1 must not be used as a subscript.
    const bool inUse = index >= 0 && channels[index].invalid == 0;
    // The fallback 1000, stored as 0x03 0xE8, is written without asking whether that channel is in
    // use itself. A start-up channel of 42 whose entry is marked invalid is stored as 1000, while
    // settings keeps 42.
    setU16be(img, mm::kStartupChannel, inUse ? static_cast<std::uint16_t>(s.startupChannel) : 1000);
    img[mm::kKeyLock] = s.keyLock;
    img[mm::kSquelchLevel] = s.squelchLevel;
    img[mm::kSMeterSquelchLevel] = s.sMeterSquelchLevel;
    img[mm::kOpaque363] = s.opaque363;
    img[mm::kOpaque368] = s.opaque368;
    img[mm::kCallChannelOn] = s.callChannelOn;
    for (std::size_t i = 0; i < s.opaque370.size(); ++i)
        img[mm::kOpaque370 + i] = s.opaque370[i];
    img[mm::kOpaque040] = low(s.opaque040);
    img[mm::kFixedZero21E] = 0x00;
    img[mm::kFixedZero378] = 0x00;
    img[mm::kFixedZero378 + 1] = 0x00;
    img[mm::kFixedZero378 + 2] = 0x00;
    for (int k = 0; k < kTwoToneBankCount; ++k) {
        const std::size_t a = mm::kTwoToneBanks + mm::kTwoToneBankSize * k;
        img[a] = s.twoToneBanks[k].type;
        for (int t = 0; t < 4; ++t)
            img[a + 1 + t] = s.twoToneBanks[k].tones[t];
    }
}
