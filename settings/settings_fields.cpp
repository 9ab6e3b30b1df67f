/*
 * Describes the whole-number settings as data, so that code can list, read and write them by name
 * without knowing each member. An entry joins a name, an allowed range and a pair of functions
 * that reach the member in whatever settings block they are given.
 */
#include "settings/settings_fields.h"

// The member's name is also turned into the entry's text, so the two can't differ:
// TQ_SETTING(beep, 0, 1) gives "beep", the range 0 to 1, and functions that read and write s.beep.
// The setter converts to the member's own type and does not look at the range itself.
#define TQ_SETTING(field, ...)                                                                               \
    SettingsIntField {                                                                                       \
#field, FieldRange{__VA_ARGS__}, [](const SettingsBlock& s) { return std::int32_t(s.field); },     \
            [](SettingsBlock& s, std::int32_t v) { s.field = static_cast<decltype(s.field)>(v); }         \
    }

// The decoder's ranges (memory/settings_codec.cpp); the copied bytes take any byte.
const std::array<SettingsIntField, 48> kSettingsIntFields{
    TQ_SETTING(autoDialSelect, 0, 9),
    TQ_SETTING(dtmfTxSpeed, 0, 2),
    TQ_SETTING(dtmfPauseTime, 0, 19),
    TQ_SETTING(dtmfMonitor, 0, 1),
    TQ_SETTING(opaque080, 0, 255),
    TQ_SETTING(opaque082, 0, 255),
    TQ_SETTING(opaque083, 0, 255),
    TQ_SETTING(opaque084, 0, 255),
    TQ_SETTING(vfoUpperLimit, 137, 174),
    TQ_SETTING(vfoLowerLimit, 136, 173),
    TQ_SETTING(vfoStep, 0, 7),
    TQ_SETTING(toneDefault, 0, 39),
    TQ_SETTING(ctcssDefault, 0, 39),
    TQ_SETTING(dcsDefault, 0, 104),
    TQ_SETTING(memoryDisplay, 0, 7),
    TQ_SETTING(beep, 0, 1),
    TQ_SETTING(lamp, 0, 15),
    TQ_SETTING(autoBacklight, 0, 3),
    TQ_SETTING(totTimer, 0, 42),
    TQ_SETTING(totPenalty, 0, 15),
    TQ_SETTING(autoPowerOff, 0, 6),
    TQ_SETTING(powerOnMessageMode, 0, 2),
    TQ_SETTING(sMeterSquelch, 0, 1),
    TQ_SETTING(squelchHangTime, 0, 9),
    TQ_SETTING(beatShift, 0, 1),
    TQ_SETTING(tuningControl, 0, 1),
    TQ_SETTING(scanType, 0, 1),
    TQ_SETTING(scanStopTimeTimer, 0, 7),
    TQ_SETTING(scanStopTimeBusy, 0, 10),
    TQ_SETTING(ctcScanSpeed, 0, 1),
    TQ_SETTING(dcsScanSpeed, 0, 1),
    TQ_SETTING(priorityScan, 0, 1),
    TQ_SETTING(saveScanType, 0, 1),
    TQ_SETTING(groupScanStep, 0, 4),
    TQ_SETTING(startupMode, 0, 1),
    TQ_SETTING(startupChannelDisplay, 0, 1),
    TQ_SETTING(modeLockOff, 0, 1),
    TQ_SETTING(startupChannel, 0, 1004),
    TQ_SETTING(keyLock, 0, 1),
    TQ_SETTING(squelchLevel, 0, 15),
    TQ_SETTING(sMeterSquelchLevel, 1, 5),
    TQ_SETTING(opaque031, 0, 1),
    TQ_SETTING(allReset, 0, 1),
    TQ_SETTING(systemReset, 0, 1),
    TQ_SETTING(opaque363, 0, 2),
    TQ_SETTING(opaque368, 0, 1),
    TQ_SETTING(callChannelOn, 0, 1),
    TQ_SETTING(opaque040, 0, 2),
};

// Matches the whole name, case included. The pointer leads into the constant table, so it stays
// valid and must not be freed.
const SettingsIntField* FindSettingsField(std::string_view name) {
    for (const SettingsIntField& f : kSettingsIntFields)
        if (name == f.name)
            return &f;
    return nullptr;
}
