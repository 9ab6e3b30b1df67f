// The Startup dialog: the channel list of channels in use, the start-up channel fix-up, and how
// the mode, channel and levels are shown and stored.
#include "settings/ui/startup.h"
#include "ui/dialog_test_helpers.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// CALL, P1, P2, PR and memory channels 0, 1 and 7 in use; the VFO too.
struct StartupModel : DefaultModel {
    StartupModel() {
        // Everything is marked unused first, and the wanted channels are cleared after that. In
        // the other order this loop would undo them.
        for (int i = 0; i < kChannelCount; ++i)
            eeprom.channels[i].invalid = 1;
        // Memory channels follow the special ones in the array: the element kFirstMemoryChannel +
        // 7 is the channel that the list shows as "7".
        for (int i : {kVfo, kCall, kP1, kP2, kPr, kFirstMemoryChannel + 0, kFirstMemoryChannel + 1,
                      kFirstMemoryChannel + 7})
            eeprom.channels[i].invalid = 0;
    }
};

} // namespace

// The start-up channel is stored as a number of its own, not as an array index: a memory channel
// by its number, and CALL, P1, P2 and PR as 1000 to 1003. The tests go through the shown label and
// the stored number, so they cover the translation both ways.
class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void channelListOffersChannelsInUse();
    void channelShownAndStored_data();
    void channelShownAndStored();
    void channelNotInUseBecomes1000EvenOnCancel();
    void channelDisplayMode();
    void flagsAndLevels();
};

void StartupTest::channelListOffersChannelsInUse() {
    StartupModel model;
    // With P2 unused its label must disappear without shifting the others. The VFO is in use in
    // the model and yet is not offered. The special channels come first, then the memory channels
    // in ascending order.
    model.eeprom.channels[kP2].invalid = 1;
    CStartup dialog(model.eeprom);
    QCOMPARE(Items(Control<QComboBox>(&dialog, "startupChannelCombo")),
             QStringList({"CALL", "P1", "PR", "0", "1", "7"}));
}

void StartupTest::channelShownAndStored_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("result");
    // List position and stored number differ: "7" is the last of the model's seven items but is
    // stored as 7, and "0" comes fifth but is stored as 0.
    QTest::newRow("memory channel 7, choose 0") << 7 << "7"
                                                << "0" << 0;
    QTest::newRow("CALL, choose PR") << 1000 << "CALL"
                                     << "PR" << 1003;
    QTest::newRow("P2, choose P1") << 1002 << "P2"
                                   << "P1" << 1001;
    QTest::newRow("PR, choose 1") << 1003 << "PR"
                                  << "1" << 1;
    // 1004 passes decode but has no label: nothing selected, and storing keeps it.
    QTest::newRow("1004 kept") << 1004 << ""
                               << "" << 1004;
}

void StartupTest::channelShownAndStored() {
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(int, result);
    StartupModel model;
    model.eeprom.settings.startupChannel = stored;
    CStartup dialog(model.eeprom);
    auto* combo = Control<QComboBox>(&dialog, "startupChannelCombo");
    QCOMPARE(combo->currentText(), shown);
    // An empty choice means leaving the list alone, so that OK is tested with nothing selected.
    if (!chosen.isEmpty())
        QVERIFY(Choose(combo, chosen));
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(model.eeprom.settings.startupChannel, result);
}

void StartupTest::channelNotInUseBecomes1000EvenOnCancel() {
    for (int stored : {25, 600}) { // a channel not in use, a number that names no channel
        StartupModel model;
        model.eeprom.settings.startupChannel = stored;
        CStartup dialog(model.eeprom);
        // The replacement is already on show when the dialog opens: 1000 is the number of CALL.
        QCOMPARE(Control<QComboBox>(&dialog, "startupChannelCombo")->currentText(), "CALL");
        // Cancel is clicked on purpose. The block must hold 1000 all the same, so the replacement
        // is written on opening and does not wait for OK.
        Control<QPushButton>(&dialog, "cancelButton")->click();
        QCOMPARE(model.eeprom.settings.startupChannel, 1000);
    }
}

void StartupTest::channelDisplayMode() {
    StartupModel model;
    // One list shows two fields. With both set to 1 the channel display wins over the mode, and
    // the third item is selected, not "Memory".
    model.eeprom.settings.startupMode = 1;
    model.eeprom.settings.startupChannelDisplay = 1;
    CStartup dialog(model.eeprom);
    auto* mode = Control<QComboBox>(&dialog, "startupModeCombo");
    QCOMPARE(Items(mode), QStringList({"VFO", "Memory", "CH Disply"}));
    QCOMPARE(mode->currentText(), "CH Disply");
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(int(model.eeprom.settings.startupChannelDisplay), 1);
    // Storing "CH Disply" also resets the mode to 0, so the 1 set above does not survive an OK
    // without any change.
    QCOMPARE(int(model.eeprom.settings.startupMode), 0);

    // Opened on what the first dialog stored. Choosing "Memory" has to clear the display flag as
    // well as set the mode, or the flag would win again at the next opening.
    CStartup again(model.eeprom);
    QVERIFY(Choose(Control<QComboBox>(&again, "startupModeCombo"), "Memory"));
    Control<QPushButton>(&again, "okButton")->click();
    QCOMPARE(int(model.eeprom.settings.startupChannelDisplay), 0);
    QCOMPARE(int(model.eeprom.settings.startupMode), 1);
}

void StartupTest::flagsAndLevels() {
    StartupModel model;
    // A reference into the model, so the checks after OK read what the dialog stored.
    SettingsBlock& s = model.eeprom.settings;
    // This flag is inverted: 1 means the lock is off, so its box must open unchecked.
    s.modeLockOff = 1;
    s.callChannelOn = 0;
    s.sMeterSquelchLevel = 5;
    s.squelchLevel = 15;
    s.keyLock = 1;
    s.allReset = 1;
    s.systemReset = 0;
    CStartup dialog(model.eeprom);
    auto* sMeter = Control<QComboBox>(&dialog, "sMeterSquelchLevelCombo");
    QCOMPARE(sMeter->currentText(), "5");
    QCOMPARE(Control<QComboBox>(&dialog, "squelchLevelCombo")->currentText(), "15");
    QCOMPARE(Control<QComboBox>(&dialog, "keyLockCombo")->currentText(), "ON");
    QVERIFY(!Control<QCheckBox>(&dialog, "modeLockCheck")->isChecked());
    QVERIFY(Control<QCheckBox>(&dialog, "allResetCheck")->isChecked());

    QVERIFY(Choose(sMeter, "1"));
    QVERIFY(Choose(Control<QComboBox>(&dialog, "squelchLevelCombo"), "0"));
    // The four boxes are set to the opposite of what the block holds, so a box whose value isn't
    // stored fails its check below.
    Control<QCheckBox>(&dialog, "modeLockCheck")->setChecked(true);
    Control<QCheckBox>(&dialog, "callChannelCheck")->setChecked(true);
    Control<QCheckBox>(&dialog, "allResetCheck")->setChecked(false);
    Control<QCheckBox>(&dialog, "systemResetCheck")->setChecked(true);
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(int(s.sMeterSquelchLevel), 1);
    QCOMPARE(int(s.squelchLevel), 0);
    QCOMPARE(int(s.modeLockOff), 0); // checked = mode lock on
    QCOMPARE(int(s.callChannelOn), 1);
    QCOMPARE(int(s.allReset), 0);
    QCOMPARE(int(s.systemReset), 1);
    // The key lock was not touched, and OK must write back the 1 it was opened with.
    QCOMPARE(int(s.keyLock), 1);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
