// The channel editor: what it shows for a channel, its enabling rules, the input filters, the
// step alignment when an edit is left, and what OK, Enter and Cancel store.
#include "memory/ui/memory_ch.h"
#include "memory/value_tables.h"
#include "ui/dialog_test_helpers.h"
#include "ui/scripted_prompts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// CHn sits behind the special channels of the table: CH0 is index 5 and CH499 is index 504, as
// titleNamesTheChannel shows.
constexpr int kCh(int n) {
    return kFirstMemoryChannel + n;
}

// A channel in use with every field away from the new-channel defaults.
ChannelRecord SampleChannel() {
    ChannelRecord r;
    r.invalid = 0;
    r.setName("RPT 1");
    r.frequency = 145.025;
    r.offset = 0.6;
    r.power = 0;
    // 1 is the minus shift, so this channel transmits 0.6 MHz below 145.025, on 144.425 MHz.
    r.offsetShift = 1;
    r.step = 0; // 5kHz
    r.squelchType = 2;
    r.tone = 12;
    r.tsq = 13;
    r.dcs = 7;
    r.bclo = 1;
    r.toneCall = 2;
    r.bandwidth = 1;
    r.skip = 1;
    r.twoTone = 1;
    r.twoToneBank = 2; // bank 3
    r.rxSystem = 1;
    r.txType = 2;
    return r;
}

// Sets up what the dialog shows when it is constructed, so the model has to be complete before
// CMemoryCh is made. Banks 1 and 3 get a definition, which leaves a gap in the bank list. Without
// a record the channel stays as DefaultModel made it, which the tests find to be empty.
struct EditorModel : DefaultModel {
    explicit EditorModel(int channel, const ChannelRecord* record = nullptr) {
        eeprom.settings.twoToneBanks[0] = {kTwoToneGet99, {22, 24, 26, 28}};
        eeprom.settings.twoToneBanks[2] = {kTwoToneMqc, {0, 2, 5, 0}};
        if (record)
            eeprom.channels[channel] = *record;
        eeprom.selectedChannel = channel;
    }
};

} // namespace

// QTest runs the private slots as tests, in the order declared here. A slot whose name ends in
// _data fills the table for the slot named without that ending, which then runs once for each row.
class MemoryChTest : public QObject {
    Q_OBJECT
  private slots:
    void emptyChannelOpensWithNewChannelDefaults();
    void cancelAndEscapeChangeNothing_data();
    void cancelAndEscapeChangeNothing();
    void okStoresEveryControl();
    void titleNamesTheChannel_data();
    void titleNamesTheChannel();
    void enablingRules_data();
    void enablingRules();
    void noBankDefined();
    void undefinedBankOpensUnselectedAndStoresZero();
    void nameFilter_data();
    void nameFilter();
    void nameFilterKeepsCaretAfterTyping();
    void numberFilter();
    void alignmentWhenEditIsLeft_data();
    void alignmentWhenEditIsLeft();
    void leavingStepAlignsBoth();
    void enterLeavesTheFocusedControlThenStores_data();
    void enterLeavesTheFocusedControlThenStores();
    void execReturnsAcceptedOnOk();
    void okKeepsAnUntouchedFrequencyOffTheStep();
    void okRefusesAFrequencyOutsideTheBand_data();
    void okRefusesAFrequencyOutsideTheBand();
    void transmitOutsideTheBandIsAWarning();
    void pageDownOnARefusedFrequencyAsks();
};

void MemoryChTest::emptyChannelOpensWithNewChannelDefaults() {
    EditorModel model(kCh(7));
    // The values checked below therefore come from the dialog's defaults and not from a stored
    // record.
    QVERIFY(model.eeprom.channels[kCh(7)].isEmpty());
    CMemoryCh dialog(model.eeprom);
    QCOMPARE(Control<QLineEdit>(&dialog, "frequencyEdit")->text(), "155.00000");
    QCOMPARE(Control<QLineEdit>(&dialog, "offsetEdit")->text(), "0.60000");
    QCOMPARE(Control<QComboBox>(&dialog, "powerCombo")->currentText(), "HI");
    QCOMPARE(Control<QComboBox>(&dialog, "stepCombo")->currentText(), "12.5kHz");
    QCOMPARE(Control<QComboBox>(&dialog, "toneCombo")->currentText(), "88.5");
    QCOMPARE(Control<QComboBox>(&dialog, "tsqCombo")->currentText(), "88.5");
    QCOMPARE(Control<QComboBox>(&dialog, "dcsCombo")->currentText(), "023");
    QVERIFY(!Control<QCheckBox>(&dialog, "invalidCheck")->isChecked());
    QCOMPARE(Control<QComboBox>(&dialog, "bankSelectCombo")->currentIndex(), -1);

    // The dialog was never shown; clicking OK still stores the record and sets the result.
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ChannelRecord& r = model.eeprom.channels[kCh(7)];
    QCOMPARE(r.invalid, 0);
    QCOMPARE(r.frequency, 155.0);
    QCOMPARE(r.offset, 0.6);
    QCOMPARE(int(r.power), 1);
    QCOMPARE(int(r.step), kDefaultStep);
    QCOMPARE(int(r.tone), kDefaultTone);
    QCOMPARE(int(r.tsq), kDefaultTone);
    QCOMPARE(int(r.dcs), 0);
    QCOMPARE(r.nameView(), std::string_view(""));
    QCOMPARE(int(r.twoToneBank), 0); // no bank chosen stores bank 0
}

// Both ways of leaving are tried on an empty channel and on one in use, since an empty one opens
// on defaults that must not be stored either.
void MemoryChTest::cancelAndEscapeChangeNothing_data() {
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("emptyChannel");
    QTest::newRow("cancel, empty channel") << false << true;
    QTest::newRow("escape, empty channel") << true << true;
    QTest::newRow("cancel, channel in use") << false << false;
    QTest::newRow("escape, channel in use") << true << false;
}

void MemoryChTest::cancelAndEscapeChangeNothing() {
    QFETCH(bool, escape);
    QFETCH(bool, emptyChannel);
    const ChannelRecord sample = SampleChannel();
    EditorModel model(kCh(3), emptyChannel ? nullptr : &sample);
    const ChannelTable before = model.eeprom.channels;
    const RadioImage image = model.image;
    CMemoryCh dialog(model.eeprom);
    // Moving the focus from one edit to another needs an active window, and leaving the edit is
    // what starts the alignment.
    QVERIFY(ShowActive(&dialog));
    auto* frequency = Control<QLineEdit>(&dialog, "frequencyEdit");
    TypeAndLeave(frequency, "150", Control<QLineEdit>(&dialog, "nameEdit"));
    Control<QCheckBox>(&dialog, "invalidCheck")->click();
    if (escape)
        QTest::keyClick(Control<QLineEdit>(&dialog, "nameEdit"), Qt::Key_Escape);
    else
        Control<QPushButton>(&dialog, "cancelButton")->click();
    // Rejected is also the result of a dialog that is still open, so the visibility check that
    // follows is what shows it has closed.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    for (int i = 0; i < kChannelCount; ++i)
        QVERIFY2(model.eeprom.channels[i] == before[i], qPrintable(QString::number(i)));
    QVERIFY(model.image == image);
}

void MemoryChTest::okStoresEveryControl() {
    const ChannelRecord sample = SampleChannel();
    EditorModel model(kCh(499), &sample);
    CMemoryCh dialog(model.eeprom);
    // Opening shows the record as it is.
    QCOMPARE(Control<QLineEdit>(&dialog, "nameEdit")->text(), "RPT 1");
    QCOMPARE(Control<QLineEdit>(&dialog, "frequencyEdit")->text(), "145.02500");
    // The record holds bank 2, counted from 0, and the list shows it as 3.
    QCOMPARE(Control<QComboBox>(&dialog, "bankSelectCombo")->currentText(), "3");
    QCOMPARE(Control<QComboBox>(&dialog, "txTypeCombo")->currentText(), "Super Group");

    Control<QLineEdit>(&dialog, "nameEdit")->setText("ABC");
    Control<QLineEdit>(&dialog, "frequencyEdit")->setText("146.50000");
    Control<QLineEdit>(&dialog, "offsetEdit")->setText("1.00000");
    // Choices are made by the text the user sees, while the record keeps numbers; the expected
    // values below tie the two together. "754" is stored as 103, "250.3" as 38 and "67" as 0.
    const std::pair<const char*, const char*> choices[] = {
        {"powerCombo", "HI"},        {"offsetShiftCombo", " + "}, {"stepCombo", "12.5kHz"},
        {"squelchTypeCombo", "DCS"}, {"toneCombo", "250.3"},      {"tsqCombo", "67"},
        {"dcsCombo", "754"},         {"bcloCombo", "OFF"},        {"toneCallCombo", "1450Hz"},
        {"bandwidthCombo", "WIDE"},  {"bankSelectCombo", "1"},    {"rxSystemCombo", "OR"},
        {"txTypeCombo", "Group"}};
    for (const auto& [name, text] : choices)
        QVERIFY2(Choose(Control<QComboBox>(&dialog, name), text), name);
    Control<QCheckBox>(&dialog, "skipCheck")->setChecked(false);
    Control<QCheckBox>(&dialog, "reverseCheck")->setChecked(true);
    // Two-tone is switched off after the bank, OR and Group were chosen. That disables these three
    // lists, yet their values are stored all the same, as 0, 0 and 1 in place of 2, 1 and 2.
    Control<QCheckBox>(&dialog, "twoToneCheck")->setChecked(false);
    Control<QPushButton>(&dialog, "okButton")->click();

    // Starting from the sample means that a field no control changes here, such as invalid, has to
    // come through as it was.
    ChannelRecord expected = sample;
    expected.setName("ABC");
    expected.frequency = 146.5;
    expected.offset = 1.0;
    expected.power = 1;
    expected.offsetShift = 2;
    expected.step = 3;
    expected.squelchType = 3;
    expected.tone = 38;
    expected.tsq = 0;
    expected.dcs = 103;
    expected.bclo = 0;
    expected.toneCall = 3;
    expected.bandwidth = 0;
    expected.skip = 0;
    expected.reverse = 1;
    expected.twoTone = 0;
    expected.twoToneBank = 0;
    expected.rxSystem = 0;
    expected.txType = 1;
    QVERIFY(model.eeprom.channels[kCh(499)] == expected);
    // OK also leaves the same record in the kEditRecord place of the table.
    QVERIFY(model.eeprom.channels[kEditRecord] == expected);
}

// Indexes 0, 1 and 4 belong to special channels with names of their own; from 5 on, the number
// shown is the index less 5, so 504 is CH499.
void MemoryChTest::titleNamesTheChannel_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("title");
    QTest::newRow("VFO") << 0 << "VFO Data";
    QTest::newRow("CALL") << 1 << "CALL Data";
    QTest::newRow("PR") << 4 << "PR Data";
    QTest::newRow("CH0") << 5 << "CH0 Data";
    QTest::newRow("CH499") << 504 << "CH499 Data";
}

void MemoryChTest::titleNamesTheChannel() {
    QFETCH(int, channel);
    QFETCH(QString, title);
    EditorModel model(channel);
    CMemoryCh dialog(model.eeprom);
    QCOMPARE(Control<QGroupBox>(&dialog, "channelGroup")->title(), title);
    QCOMPARE(dialog.windowTitle(), "Memory CH");
}

// The four columns after twoTone hold what should be enabled. Name and skip need a valid channel
// that is not the VFO, the bank lists need a valid channel with 2Tone on, and the rest needs just
// a valid channel.
void MemoryChTest::enablingRules_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<bool>("twoTone");
    QTest::addColumn<bool>("nameAndSkip");
    QTest::addColumn<bool>("channelControls");
    QTest::addColumn<bool>("twoToneCheck");
    QTest::addColumn<bool>("bankControls");
    QTest::newRow("memory channel, 2Tone on") << kCh(0) << false << true << true << true << true << true;
    QTest::newRow("memory channel, 2Tone off") << kCh(0) << false << false << true << true << true << false;
    QTest::newRow("VFO has no name and no skip") << 0 << false << true << false << true << true << true;
    QTest::newRow("invalid channel, 2Tone on") << kCh(0) << true << true << false << false << false << false;
    QTest::newRow("invalid VFO") << 0 << true << false << false << false << false << false;
}

void MemoryChTest::enablingRules() {
    QFETCH(int, channel);
    QFETCH(bool, invalid);
    QFETCH(bool, twoTone);
    QFETCH(bool, nameAndSkip);
    QFETCH(bool, channelControls);
    QFETCH(bool, twoToneCheck);
    QFETCH(bool, bankControls);
    ChannelRecord record = SampleChannel();
    record.invalid = invalid ? 1 : 0;
    record.twoTone = twoTone ? 1 : 0;
    EditorModel model(channel, &record);
    CMemoryCh dialog(model.eeprom);

    // A failed QCOMPARE marks the test as failed but returns from the lambda alone, so the steps
    // after the call still run.
    auto check = [&](bool expectNameAndSkip, bool expectChannel, bool expectCheck, bool expectBank) {
        QCOMPARE(Control<QLineEdit>(&dialog, "nameEdit")->isEnabled(), expectNameAndSkip);
        QCOMPARE(Control<QCheckBox>(&dialog, "skipCheck")->isEnabled(), expectNameAndSkip);
        for (const char* name : {"frequencyEdit", "offsetEdit"})
            QCOMPARE(Control<QLineEdit>(&dialog, name)->isEnabled(), expectChannel);
        for (const char* name :
             {"powerCombo", "offsetShiftCombo", "stepCombo", "squelchTypeCombo", "toneCombo", "tsqCombo",
              "dcsCombo", "bcloCombo", "toneCallCombo", "bandwidthCombo"})
            QCOMPARE(Control<QComboBox>(&dialog, name)->isEnabled(), expectChannel);
        QCOMPARE(Control<QCheckBox>(&dialog, "reverseCheck")->isEnabled(), expectChannel);
        QCOMPARE(Control<QCheckBox>(&dialog, "twoToneCheck")->isEnabled(), expectCheck);
        for (const char* name : {"bankSelectCombo", "rxSystemCombo", "txTypeCombo"})
            QCOMPARE(Control<QComboBox>(&dialog, name)->isEnabled(), expectBank);
        // Invalid CH itself must stay usable, or an invalid channel could not be made valid again
        // here.
        QVERIFY(Control<QCheckBox>(&dialog, "invalidCheck")->isEnabled());
    };
    check(nameAndSkip, channelControls, twoToneCheck, bankControls);

    // Clicking Invalid CH applies the rules again; clicking 2Tone applies the two-tone rule.
    Control<QCheckBox>(&dialog, "invalidCheck")->click();
    // The click turns invalid around, so each expectation is built from the old flag. A valid
    // channel now has all of it disabled; the invalid one with 2Tone on gets everything back, and
    // the invalid VFO gets everything but name, skip and the bank lists, its 2Tone being off.
    check(channel != kVfo && invalid, invalid, invalid, invalid && twoTone);
    // For a row that started valid, 2Tone is disabled by now and a click on it would do nothing.
    if (invalid) {
        // This click reverses 2Tone, so the bank lists are enabled exactly when the record had it
        // off.
        Control<QCheckBox>(&dialog, "twoToneCheck")->click();
        check(channel != kVfo, true, true, !twoTone);
    }
}

void MemoryChTest::noBankDefined() {
    ChannelRecord record = SampleChannel();
    EditorModel model(kCh(1), &record);
    for (TwoToneBank& bank : model.eeprom.settings.twoToneBanks)
        bank = TwoToneBank{};
    CMemoryCh dialog(model.eeprom);
    auto* twoTone = Control<QCheckBox>(&dialog, "twoToneCheck");
    auto* bank = Control<QComboBox>(&dialog, "bankSelectCombo");
    QVERIFY(!twoTone->isEnabled());
    // The box is disabled but keeps its tick: the lack of banks does not change the channel's own
    // setting.
    QVERIFY(twoTone->isChecked());
    QCOMPARE(bank->count(), 0);
    QVERIFY(!bank->isEnabled());
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(int(model.eeprom.channels[kCh(1)].twoToneBank), 0);
}

void MemoryChTest::undefinedBankOpensUnselectedAndStoresZero() {
    ChannelRecord record = SampleChannel();
    record.twoToneBank = 5; // bank 6 is not defined
    EditorModel model(kCh(2), &record);
    CMemoryCh dialog(model.eeprom);
    auto* bank = Control<QComboBox>(&dialog, "bankSelectCombo");
    // The list holds just the defined banks, so a position in it is not a bank number: "3" is the
    // second entry but stands for 2 in the record.
    QCOMPARE(Items(bank), QStringList({"1", "3"}));
    QCOMPARE(bank->currentIndex(), -1);
    Control<QPushButton>(&dialog, "okButton")->click();
    // Opening the channel and pressing OK is enough to replace the 5, even when nobody touched the
    // list.
    QCOMPARE(int(model.eeprom.channels[kCh(2)].twoToneBank), 0);
}

void MemoryChTest::nameFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lower case") << "abc"
                                << "ABC";
    QTest::newRow("outside the set") << "a%b_c!"
                                     << "ABC";
    QTest::newRow("the set's signs") << "*# +-/"
                                     << "*# +-/";
    QTest::newRow("at most 7") << "abcdefghij"
                               << "ABCDEFG";
    // The capital of ß is SS and that of ı is I. A filter that raised the letters first and looked
    // at the allowed set afterwards would let them in, so they have to be judged as they arrive.
    QTest::newRow("no letter turns into an allowed one") << QString::fromUtf8("ßıé1") << "1";
}

void MemoryChTest::nameFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    EditorModel model(kCh(0));
    CMemoryCh dialog(model.eeprom);
    auto* name = Control<QLineEdit>(&dialog, "nameEdit");
    // QTest types Latin-1 only; other text arrives by pasting.
    if (typed.toLatin1() == typed.toUtf8()) {
        // Only ASCII text gets here, as its Latin-1 and UTF-8 bytes are the same; the row with ß
        // goes straight to pasting.
        name->clear();
        QTest::keyClicks(name, typed);
        QCOMPARE(name->text(), shown);
    }
    // Pasting a whole text is one change, filtered the same way.
    name->clear();
    name->insert(typed);
    QCOMPARE(name->text(), shown);
}

void MemoryChTest::nameFilterKeepsCaretAfterTyping() {
    EditorModel model(kCh(0));
    CMemoryCh dialog(model.eeprom);
    auto* name = Control<QLineEdit>(&dialog, "nameEdit");
    name->clear();
    for (const char* key : {"a", "b", "!", "c"})
        QTest::keyClicks(name, key);
    QCOMPARE(name->text(), "ABC");
    QCOMPARE(name->cursorPosition(), 3);
    // Typing in the middle keeps the caret after the typed character.
    name->setCursorPosition(1);
    // setText moves the caret to the end, so a filter that rewrites the text that way has to put
    // it back. Here x goes in at position 1 and the caret must stand at 2, not at 4.
    QTest::keyClicks(name, "x");
    QCOMPARE(name->text(), "AXBC");
    QCOMPARE(name->cursorPosition(), 2);
}

void MemoryChTest::numberFilter() {
    EditorModel model(kCh(0));
    CMemoryCh dialog(model.eeprom);
    for (const char* name : {"frequencyEdit", "offsetEdit"}) {
        auto* edit = Control<QLineEdit>(&dialog, name);
        edit->clear();
        // The letter and the second point are dropped as they come: 14a5.0.2 leaves 145.02, six
        // characters with the caret behind them.
        QTest::keyClicks(edit, "14a5.0.2");
        QCOMPARE(edit->text(), "145.02");
        QCOMPARE(edit->cursorPosition(), 6);
        edit->clear();
        // In a pasted text, too, the first point is the one that stays, so 1a4.5.02 becomes
        // 14.502.
        edit->insert("1a4.5.02");
        QCOMPARE(edit->text(), "14.502");
    }
}

void MemoryChTest::alignmentWhenEditIsLeft_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note");
    const QString none;
    // Outside the band the text stays for OK to refuse (see okRefusesAFrequencyOutsideTheBand).
    QTest::newRow("below the band") << "frequencyEdit"
                                    << "100"
                                    << "12.5kHz"
                                    << "100" << none;
    QTest::newRow("above the band") << "frequencyEdit"
                                    << "200"
                                    << "5kHz"
                                    << "200" << none;
    // Alignment goes down to a multiple of the step: 147.1234 holds 29424 whole steps of 5 kHz,
    // which make 147.12. The note names both values.
    QTest::newRow("between two steps") << "frequencyEdit"
                                       << "147.1234"
                                       << "5kHz"
                                       << "147.12000" << QString::fromUtf8("147.1234 \u2192 147.1200");
    // Exactly 23201 steps, so nothing moves and no note appears. The edit needs its fifth decimal
    // here: four would cut 145.00625 short.
    QTest::newRow("on a 6.25 kHz step") << "frequencyEdit"
                                        << "145.00625"
                                        << "6.25kHz"
                                        << "145.00625" << none;
    // 136 MHz is 4533.33 steps of 30 kHz, and 4533 of them make 135.99. The result lies just below
    // the band's lower edge, and alignment does not raise it again.
    QTest::newRow("136 is no 30 kHz step") << "frequencyEdit"
                                           << "136"
                                           << "30kHz"
                                           << "135.99000" << QString::fromUtf8("136.0000 \u2192 135.9900");
    QTest::newRow("empty frequency") << "frequencyEdit"
                                     << ""
                                     << "12.5kHz"
                                     << "" << none;
    // Two things happen here: 150 is first held to 99.995, and that is then brought down to 7999
    // steps of 12.5 kHz, which make 99.9875. The note still names the typed 150.
    QTest::newRow("offset above 99.995") << "offsetEdit"
                                         << "150"
                                         << "12.5kHz"
                                         << "99.98750" << QString::fromUtf8("150.0000 \u2192 99.9875");
    QTest::newRow("offset between two steps") << "offsetEdit"
                                              << "5.0123"
                                              << "5kHz"
                                              << "5.01000" << QString::fromUtf8("5.0123 \u2192 5.0100");
    // An empty offset turns into zero, while the empty frequency above stays empty.
    QTest::newRow("empty offset") << "offsetEdit"
                                  << ""
                                  << "12.5kHz"
                                  << "0.00000" << none;
}

void MemoryChTest::alignmentWhenEditIsLeft() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, step);
    QFETCH(QString, shown);
    QFETCH(QString, note);
    EditorModel model(kCh(0));
    CMemoryCh dialog(model.eeprom);
    QVERIFY(ShowActive(&dialog));
    // The step has to be chosen first, because leaving the edit aligns to whatever step is set at
    // that moment.
    QVERIFY(Choose(Control<QComboBox>(&dialog, "stepCombo"), step));
    TypeAndLeave(Control<QLineEdit>(&dialog, edit.toLatin1()), typed,
                 Control<QLineEdit>(&dialog, "nameEdit"));
    QCOMPARE(Control<QLineEdit>(&dialog, edit.toLatin1())->text(), shown);
    const char* noteName = edit == "frequencyEdit" ? "frequencyNote" : "offsetNote";
    QCOMPARE(Control<QLabel>(&dialog, noteName)->text(), note);
    // Typing again takes the note away: it spoke of the value before.
    QTest::keyClick(Control<QLineEdit>(&dialog, edit.toLatin1()), Qt::Key_Backspace);
    QCOMPARE(Control<QLabel>(&dialog, noteName)->text(), QString());
    // Only the text changed; the channel gets it on OK.
    QVERIFY(model.eeprom.channels[kCh(0)].isEmpty());
}

void MemoryChTest::leavingStepAlignsBoth() {
    ChannelRecord record = SampleChannel(); // 145.025 MHz, 0.6 MHz, step 5 kHz
    // Neither value fits 50 kHz: 145.025 is 2900.5 steps and goes down to 145.0, and 0.625 is 12.5
    // steps and goes down to 0.6.
    record.offset = 0.625;
    EditorModel model(kCh(0), &record);
    CMemoryCh dialog(model.eeprom);
    QVERIFY(ShowActive(&dialog));
    auto* step = Control<QComboBox>(&dialog, "stepCombo");
    step->setFocus();
    QVERIFY(Choose(step, "50kHz"));
    // Choosing alone aligns nothing: the list has not been left yet.
    QCOMPARE(Control<QLineEdit>(&dialog, "frequencyEdit")->text(), "145.02500");
    QTest::keyClick(step, Qt::Key_Tab);
    QCOMPARE(Control<QLineEdit>(&dialog, "frequencyEdit")->text(), "145.00000");
    QCOMPARE(Control<QLineEdit>(&dialog, "offsetEdit")->text(), "0.60000");
}

void MemoryChTest::enterLeavesTheFocusedControlThenStores_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<double>("frequency");
    // The edit holding 147.1234 is aligned before storing; from elsewhere it was aligned on leaving.
    QTest::newRow("from the frequency edit") << "frequencyEdit" << 147.12;
    QTest::newRow("from a check box") << "skipCheck" << 147.12;
    QTest::newRow("from a list") << "powerCombo" << 147.12;
    // A focused button in a dialog normally takes Enter as its own click; here Enter stores
    // instead of cancelling.
    QTest::newRow("from the Cancel button") << "cancelButton" << 147.12;
}

void MemoryChTest::enterLeavesTheFocusedControlThenStores() {
    QFETCH(QString, focus);
    QFETCH(double, frequency);
    ChannelRecord record = SampleChannel(); // step 5 kHz
    EditorModel model(kCh(9), &record);
    CMemoryCh dialog(model.eeprom);
    QVERIFY(ShowActive(&dialog));
    auto* edit = Control<QLineEdit>(&dialog, "frequencyEdit");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "147.1234");
    auto* target = Control<QWidget>(&dialog, focus.toLatin1());
    // For the row that names the frequency edit this changes nothing, as the edit already has the
    // focus. The text is then still unaligned when Enter arrives.
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model.eeprom.channels[kCh(9)].frequency, frequency);
}

void MemoryChTest::execReturnsAcceptedOnOk() {
    EditorModel model(kCh(0));
    CMemoryCh dialog(model.eeprom);
    // exec does not return until the dialog closes, so the work is queued first and runs in its
    // event loop.
    QTimer::singleShot(0, &dialog, [&dialog] {
        // Set without the focus, as a screen reader may: OK still stores an aligned value.
        Control<QLineEdit>(&dialog, "frequencyEdit")->setText("147.1234");
        Control<QLineEdit>(&dialog, "offsetEdit")->setText("1.0071");
        Control<QPushButton>(&dialog, "okButton")->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // 147.1234 holds 11769 steps of 12.5 kHz, which make 147.1125; 1.0071 holds 80, which make
    // 1.0.
    QCOMPARE(model.eeprom.channels[kCh(0)].frequency, 147.1125); // step 12.5 kHz
    QCOMPARE(model.eeprom.channels[kCh(0)].offset, 1.0);
}

void MemoryChTest::okKeepsAnUntouchedFrequencyOffTheStep() {
    ChannelRecord record = SampleChannel();
    record.frequency = 145.0123; // from a file, not on the 5 kHz step
    EditorModel model(kCh(0), &record);
    CMemoryCh dialog(model.eeprom);
    Choose(Control<QComboBox>(&dialog, "powerCombo"), "HI");
    Control<QPushButton>(&dialog, "okButton")->click();
    // Aligned to the step it would be 145.01. OK stores the changed power but leaves a frequency
    // nobody edited at its old value.
    QCOMPARE(model.eeprom.channels[kCh(0)].frequency, 145.0123);
    QCOMPARE(int(model.eeprom.channels[kCh(0)].power), 1);
}

// The second column is the number as the message repeats it; an empty edit is reported as 0.
void MemoryChTest::okRefusesAFrequencyOutsideTheBand_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("above") << "180.5"
                           << "180.5";
    QTest::newRow("below") << "120"
                           << "120";
    QTest::newRow("nothing") << ""
                             << "0";
}

void MemoryChTest::okRefusesAFrequencyOutsideTheBand() {
    QFETCH(QString, typed);
    QFETCH(QString, said);
    const ChannelRecord record = SampleChannel();
    EditorModel model(kCh(3), &record);
    CMemoryCh dialog(model.eeprom);
    ScriptedPrompts prompts;
    // The scripted prompts take the place of message boxes, so they have to be set before OK is
    // clicked.
    dialog.UsePrompts(prompts);
    QVERIFY(ShowActive(&dialog));
    auto* edit = Control<QLineEdit>(&dialog, "frequencyEdit");
    TypeAndLeave(edit, typed, Control<QLineEdit>(&dialog, "nameEdit"));
    Control<QPushButton>(&dialog, "okButton")->click();
    // One message and no more: leaving the edit with a bad value stays silent, and OK is what
    // reports it.
    QCOMPARE(prompts.Kinds(), QStringList{"error"});
    QCOMPARE(prompts.shown[0].text,
             said + " MHz is outside the band of 136.000 to 173.995 MHz; the channel keeps its frequency.");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(model.eeprom.channels[kCh(3)] == record);
    // The focus may come back only after events have run, hence the repeated check.
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), typed);
    // Mended, it stores.
    QTest::keyClicks(edit, "146.52");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model.eeprom.channels[kCh(3)].frequency, 146.52);
    // Still the one message from before, so the corrected value was stored without another prompt.
    QCOMPARE(prompts.shown.size(), std::size_t(1));

    // A frequency outside the band that came with the channel, left alone, is kept.
    ChannelRecord fromFile = SampleChannel();
    fromFile.frequency = 174.5;
    EditorModel other(kCh(3), &fromFile);
    CMemoryCh untouched(other.eeprom);
    untouched.UsePrompts(prompts);
    Control<QPushButton>(&untouched, "okButton")->click();
    QCOMPARE(untouched.result(), int(QDialog::Accepted));
    QCOMPARE(other.eeprom.channels[kCh(3)].frequency, 174.5);
}

// Page Down where OK would refuse: No stays on the frequency, Yes moves on and stores nothing.
void MemoryChTest::pageDownOnARefusedFrequencyAsks() {
    const ChannelRecord record = SampleChannel();
    EditorModel model(kCh(3), &record);
    CMemoryCh dialog(model.eeprom);
    ScriptedPrompts prompts;
    dialog.UsePrompts(prompts);
    QVERIFY(ShowActive(&dialog));
    auto* edit = Control<QLineEdit>(&dialog, "frequencyEdit");
    TypeAndLeave(edit, "180.5", Control<QLineEdit>(&dialog, "nameEdit"));
    // The answers are meant in this order: No for Page Down, Yes for Page Up.
    prompts.answers = {UserPrompts::Answer::No, UserPrompts::Answer::Yes};
    QTest::keyClick(Control<QLineEdit>(&dialog, "nameEdit"), Qt::Key_PageDown);
    QCOMPARE(prompts.Kinds(), QStringList{"yesno"});
    QCOMPARE(prompts.shown[0].text,
             "180.5 MHz is outside the band of 136.000 to 173.995 MHz; the channel keeps its "
             "frequency.\n\nGo to the next channel without storing this one?");
    QVERIFY(dialog.isVisible());
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QStringLiteral("180.5"));
    // The refused text is still there, so the other paging key asks as well.
    QTest::keyClick(edit, Qt::Key_PageUp);
    QCOMPARE(prompts.Kinds(), (QStringList{"yesno", "yesno"}));
    // The result tells the caller both where to go next and that this channel was not stored.
    QCOMPARE(dialog.result(), int(CMemoryCh::PreviousChannelUnstored));
    QVERIFY(!dialog.isVisible());
    QVERIFY(model.eeprom.channels[kCh(3)] == record);
    QVERIFY(prompts.Drained());
}

void MemoryChTest::transmitOutsideTheBandIsAWarning() {
    ChannelRecord record = SampleChannel(); // 145.025 MHz, 0.6 MHz below
    EditorModel model(kCh(4), &record);
    CMemoryCh dialog(model.eeprom);
    ScriptedPrompts prompts;
    dialog.UsePrompts(prompts);
    QVERIFY(ShowActive(&dialog));
    auto* note = Control<QLabel>(&dialog, "transmitNote");
    // 145.025 less 0.6 is 144.425 MHz, inside the band, so there is nothing to warn of.
    QCOMPARE(note->text(), QString());
    TypeAndLeave(Control<QLineEdit>(&dialog, "frequencyEdit"), "136",
                 Control<QLineEdit>(&dialog, "nameEdit"));
    // 136 less 0.6 gives the 135.4 in the text. The receive frequency itself is inside the band.
    QCOMPARE(note->text(), "Transmits on 135.4000 MHz, outside the band of 136.000 to 173.995 MHz: the radio "
                           "will not transmit on this channel.");
    QVERIFY(note->isVisible());
    // No shift, no warning; the shift back, the warning again.
    QVERIFY(Choose(Control<QComboBox>(&dialog, "offsetShiftCombo"), "Non"));
    QCOMPARE(note->text(), QString());
    QVERIFY(Choose(Control<QComboBox>(&dialog, "offsetShiftCombo"), " - "));
    QVERIFY(!note->text().isEmpty());
    // Exactly on the band's edge is inside it.
    TypeAndLeave(Control<QLineEdit>(&dialog, "frequencyEdit"), "136.6",
                 Control<QLineEdit>(&dialog, "nameEdit"));
    // 136.6 less 0.6 is 136, the lowest frequency allowed; the comparison must not lose it to
    // rounding.
    QCOMPARE(note->text(), QString());
    TypeAndLeave(Control<QLineEdit>(&dialog, "frequencyEdit"), "136",
                 Control<QLineEdit>(&dialog, "nameEdit"));
    // A warning, not a refusal: OK stores.
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(prompts.shown.empty());
    QCOMPARE(model.eeprom.channels[kCh(4)].frequency, 136.0);
}

// QTEST_MAIN supplies a main with the application object, which has to exist before the first
// widget is made.
QTEST_MAIN(MemoryChTest)
#include "memory_ch_test.moc"
