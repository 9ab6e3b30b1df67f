/*
 * Fills a raw radio image or an editor model with random content for tests. Each draw comes from
 * the caller's generator in a fixed order, so a given seed repeats the same data with the same
 * standard library, and an added or moved draw changes what follows it. RandomImage allows nearly
 * any byte, while RandomModel keeps each field within a chosen range.
 */
#include "support/random_model.h"
#include "memory/value_tables.h"
#include "support/image_fixture.h"

#include <string>

namespace tqtest {

// Records start with the frequency in hertz, high byte first. A first byte of 0x08 to 0x0A
// therefore puts it between 134217728 and 184549375 Hz, whatever the next three bytes are.
RadioImage RandomImage(std::mt19937& rng) {
    RadioImage image;
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : image)
        b = static_cast<std::uint8_t>(byte(rng));
    // Give about half of the records a usable first byte, so that both kinds are exercised.
    for (int k = 0; k < kChannelCount; ++k)
        if (rng() % 2)
            image[RecordAddress(k)] = static_cast<std::uint8_t>(0x08 + rng() % 3);
    return image;
}

void RandomModel(std::mt19937& rng, CEeprom& eeprom) {
    // Both ends are included: pick(0, 3) takes the remainder by 4 and gives 0 to 3.
    auto pick = [&](int lo, int hi) { return static_cast<int>(lo + rng() % (hi - lo + 1)); };
    auto text = [&](std::string_view alphabet, int length) {
        std::string s;
        for (int i = 0; i < length; ++i)
            s += alphabet[rng() % alphabet.size()];
        return s;
    };
    for (int k = 0; k < kChannelCount; ++k) {
        ChannelRecord c;
        // About a quarter of the channels keep the defaults of ChannelRecord. The VFO is always
        // filled in, and always in use and not skipped.
        if (k == kVfo || rng() % 4 != 0) {
            c.invalid = k == kVfo ? 0 : pick(0, 1);
            c.skip = k == kVfo ? 0 : pick(0, 1);
            // Drawn in whole hertz and then divided, which gives 136.0 to 173.995 MHz in steps of
            // 1 Hz.
            c.frequency = pick(136000000, 173995000) / 1000000.0;
            c.offset = pick(0, 99000000) / 1000000.0;
            c.power = pick(0, 1);
            c.offsetShift = pick(0, 2);
            c.step = pick(0, 7);
            c.squelchType = pick(0, 3);
            c.tone = pick(0, 38);
            c.tsq = pick(0, 38);
            c.dcs = pick(0, 103);
            c.bclo = pick(0, 1);
            c.toneCall = pick(0, 3);
            c.bandwidth = pick(0, 1);
            c.reverse = pick(0, 1);
            c.twoTone = pick(0, 1);
            c.twoToneBank = pick(0, 15);
            c.rxSystem = pick(0, 1);
            c.txType = pick(0, 2);
            // A stored name always has seven characters; the VFO has no empty name to write.
            c.setName(k != kVfo && rng() % 3 == 0 ? "" : text(kNameCharacterSet, 7));
        }
        eeprom.channels[k] = c;
    }

    // The channels must be filled before this point, because the start-up channel below is drawn
    // again until it names one whose invalid flag is 0.
    SettingsBlock& s = eeprom.settings;
    s.autoDialSelect = pick(0, 9);
    s.dtmfTxSpeed = pick(0, 2);
    s.dtmfPauseTime = pick(0, 19);
    s.dtmfMonitor = pick(0, 1);
    // A length of 0 is possible, so empty memories occur as well as full ones of 16 characters.
    for (int m = 0; m < kAutoDialCount; ++m)
        s.setAutoDialMemory(m, text("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ*#-", pick(0, 16)));
    s.opaque080 = pick(0, 255);
    s.opaque082 = pick(0, 255);
    s.opaque083 = pick(0, 255);
    s.opaque084 = pick(0, 255);
    s.vfoUpperLimit = pick(137, 174);
    s.vfoLowerLimit = pick(136, 173);
    s.vfoStep = pick(0, 7);
    // These defaults reach one step further than the fields of a channel: 39 against 38 for the
    // tones, 104 against 103 for DCS.
    s.toneDefault = pick(0, 39);
    s.ctcssDefault = pick(0, 39);
    s.dcsDefault = pick(0, 104);
    s.memoryDisplay = pick(0, 7);
    s.beep = pick(0, 1);
    s.lamp = pick(0, 15);
    s.autoBacklight = pick(0, 3);
    s.totTimer = pick(0, 42);
    s.totPenalty = pick(0, 15);
    s.autoPowerOff = pick(0, 6);
    s.powerOnMessageMode = pick(0, 2);
    s.setPowerOnMessage(rng() % 3 == 0 ? "" : text(kNameCharacterSet, 7));
    s.sMeterSquelch = pick(0, 1);
    s.squelchHangTime = pick(0, 9);
    s.beatShift = pick(0, 1);
    s.tuningControl = pick(0, 1);
    s.scanType = pick(0, 1);
    s.scanStopTimeTimer = pick(0, 7);
    s.scanStopTimeBusy = pick(0, 10);
    s.ctcScanSpeed = pick(0, 1);
    s.dcsScanSpeed = pick(0, 1);
    s.priorityScan = pick(0, 1);
    s.saveScanType = pick(0, 1);
    s.groupScanStep = pick(0, 4);
    s.startupMode = pick(0, 1);
    s.startupChannelDisplay = pick(0, 1);
    s.modeLockOff = pick(0, 1);
    // A start-up channel that names a channel in use, so that no fix-up applies.
    do
        s.startupChannel = rng() % 2 ? pick(0, 499) : pick(1000, 1004);
    while (eeprom.channels[StartupChannelIndex(s.startupChannel)].invalid != 0);
    s.keyLock = pick(0, 1);
    s.squelchLevel = pick(0, 15);
    s.sMeterSquelchLevel = pick(1, 5);
    s.opaque031 = 1; // always written as 1
    s.allReset = pick(0, 1);
    s.systemReset = pick(0, 1);
    s.opaque363 = pick(0, 2);
    s.opaque368 = pick(0, 1);
    s.callChannelOn = pick(0, 1);
    for (auto& b : s.opaque370)
        b = pick(0, 255);
    for (auto& bank : s.twoToneBanks) {
        // The type is one of three separate values, not a range, so it is picked by index.
        const int types[] = {0, 1, 255};
        bank.type = types[rng() % 3];
        for (int t = 0; t < 3; ++t)
            bank.tones[t] = pick(0, 109);
        // Only the fourth tone can be 255, in about one bank in four; the first three stay within
        // 0 to 109.
        bank.tones[3] = rng() % 4 == 0 ? 255 : pick(0, 109);
    }
    s.opaque040 = pick(0, 2);
}

} // namespace tqtest
