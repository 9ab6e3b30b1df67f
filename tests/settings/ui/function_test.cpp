// The Function Setup dialog: the power-on message filter with its caret, the message edit's
// enabling, and values the lists have no item for.
#include "settings/ui/function.h"
#include "ui/dialog_test_helpers.h"

#include <QPushButton>

namespace {
// The message edit is only enabled with the mode "Message".
struct MessageModel : DefaultModel {
    // The mode must be set before a test constructs its dialog, because CFunction takes the edit's
    // enabled state from the block as it opens. A disabled widget ignores key events, so with
    // another mode the typed characters would be lost.
    MessageModel() { eeprom.settings.powerOnMessageMode = 2; }
};
} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data fills the rows
// for its namesake. The tests build their own model and dialog, so no setting carries over from
// one to the next. The block is filled before the dialog is constructed, and what OK wrote is read
// back from the same block.
class FunctionTest : public QObject {
    Q_OBJECT
  private slots:
    void messageFilterKeepsCaret();
    void pastedMessageIsFiltered_data();
    void pastedMessageIsFiltered();
    void messageOfSevenShowsWhole();
    void messageEditFollowsMode();
    void valuesSelectTheirItems_data();
    void valuesSelectTheirItems();
    void valueWithoutItemIsKept();
};

void FunctionTest::messageFilterKeepsCaret() {
    MessageModel model;
    CFunction dialog(model.eeprom);
    auto* edit = Control<QLineEdit>(&dialog, "powerOnMessageEdit");
    edit->clear();
    // The keys go in one at a time so that the filter runs between them. "a" and "b" give "AB",
    // "!" is dropped, and "c" has to land behind the B. A caret thrown back to the start by the
    // filter would put a later letter in front of an earlier one.
    for (const char* key : {"a", "b", "!", "c"})
        QTest::keyClicks(edit, key);
    QCOMPARE(edit->text(), "ABC");
    // Checked as well as the text, because a caret that jumps after the last key leaves "ABC"
    // intact.
    QCOMPARE(edit->cursorPosition(), 3);
}

void FunctionTest::pastedMessageIsFiltered_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // Dropped characters leave no gap: both percent signs go and the letters around them close up.
    QTest::newRow("two percent signs") << "A%%B"
                                       << "AB";
    QTest::newRow("lower case and signs") << "a<b>=\\/"
                                          << "A<B>=\\/";
    QTest::newRow("underscore and tab") << "x_\ty"
                                        << "XY";
}

void FunctionTest::pastedMessageIsFiltered() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    MessageModel model;
    CFunction dialog(model.eeprom);
    auto* edit = Control<QLineEdit>(&dialog, "powerOnMessageEdit");
    edit->clear();
    // insert() hands over the whole string as one change, as a paste does, so the filter meets
    // several unwanted characters at once instead of one per key.
    edit->insert(pasted);
    QCOMPARE(edit->text(), shown);
}

void FunctionTest::messageOfSevenShowsWhole() {
    MessageModel model;
    // Seven characters with the space, which has to survive being stored and shown.
    model.eeprom.settings.setPowerOnMessage("TQ 7440");
    CFunction dialog(model.eeprom);
    auto* edit = Control<QLineEdit>(&dialog, "powerOnMessageEdit");
    QCOMPARE(edit->text(), "TQ 7440");
    // Puts the caret behind the last character with nothing selected. With a selection the X would
    // replace text instead of being an eighth character. X is an allowed letter, so the length
    // alone can refuse it.
    edit->end(false);
    QTest::keyClicks(edit, "X");
    QCOMPARE(edit->text(), "TQ 7440");
}

void FunctionTest::messageEditFollowsMode() {
    DefaultModel model;
    model.eeprom.settings.powerOnMessageMode = 2;
    model.eeprom.settings.setPowerOnMessage("HELLO");
    CFunction dialog(model.eeprom);
    auto* edit = Control<QLineEdit>(&dialog, "powerOnMessageEdit");
    auto* mode = Control<QComboBox>(&dialog, "powerOnMessageModeCombo");
    QVERIFY(edit->isEnabled());
    QVERIFY(Choose(mode, "OFF"));
    QVERIFY(!edit->isEnabled());
    // Disabling the edit must not clear it: the text is still there if the user returns to
    // "Message".
    QCOMPARE(edit->text(), "HELLO");
    QVERIFY(Choose(mode, "Model Name"));
    QVERIFY(!edit->isEnabled());
    Control<QPushButton>(&dialog, "okButton")->click();
    // "Model Name" is item 1, between OFF (0) and Message (2). The message text stays in the block
    // although the stored mode doesn't use it.
    QCOMPARE(int(model.eeprom.settings.powerOnMessageMode), 1);
    QCOMPARE(model.eeprom.settings.powerOnMessageView(), std::string_view("HELLO"));

    // A second dialog is needed because the first one read its settings when it was built. This
    // covers the enabling on opening, apart from the enabling on a change of mode.
    model.eeprom.settings.powerOnMessageMode = 0;
    CFunction disabled(model.eeprom);
    QVERIFY(!Control<QLineEdit>(&disabled, "powerOnMessageEdit")->isEnabled());
}

// The lists start at value 0, so a list's highest value is its item count less one: TOT timer 15
// is the last of 16 items. The text is not the value: 15 shows as 450sec, in steps of 30 seconds,
// and auto backlight 3 shows as 7.
void FunctionTest::valuesSelectTheirItems_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");
    QTest::newRow("TOT timer 15") << "totTimerCombo" << 15 << "450sec" << 16;
    QTest::newRow("TOT timer 1") << "totTimerCombo" << 1 << "30sec" << 16;
    QTest::newRow("lamp 15") << "lampCombo" << 15 << "MAX" << 16;
    QTest::newRow("lamp 0") << "lampCombo" << 0 << "MIN" << 16;
    QTest::newRow("squelch hang time 9") << "squelchHangTimeCombo" << 9 << "900" << 10;
    QTest::newRow("TOT penalty 15") << "totPenaltyCombo" << 15 << "15sec" << 16;
    QTest::newRow("auto power off 6") << "autoPowerOffCombo" << 6 << "60min" << 7;
    QTest::newRow("auto backlight 3") << "autoBacklightCombo" << 3 << "7" << 4;
    QTest::newRow("S meter squelch 1") << "sMeterSquelchCombo" << 1 << "ON(RSSI)" << 2;
}

void FunctionTest::valuesSelectTheirItems() {
    QFETCH(QString, combo);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(int, count);
    DefaultModel model;
    SettingsBlock& s = model.eeprom.settings;
    // Ties a list's object name to the byte it edits. The pointers lead into this test's own
    // model, so the same pointer sets the value before the dialog opens and reads it after OK.
    const std::pair<const char*, std::uint8_t*> fields[] = {{"totTimerCombo", &s.totTimer},
                                                            {"lampCombo", &s.lamp},
                                                            {"squelchHangTimeCombo", &s.squelchHangTime},
                                                            {"totPenaltyCombo", &s.totPenalty},
                                                            {"autoPowerOffCombo", &s.autoPowerOff},
                                                            {"autoBacklightCombo", &s.autoBacklight},
                                                            {"sMeterSquelchCombo", &s.sMeterSquelch}};
    std::uint8_t* field = nullptr;
    for (const auto& [name, f] : fields)
        if (combo == name)
            field = f;
    // A row naming a list that is not in the table leaves the pointer null. QVERIFY returns from
    // the test here, before the pointer is written through.
    QVERIFY(field);
    *field = static_cast<std::uint8_t>(value);
    CFunction dialog(model.eeprom);
    auto* list = Control<QComboBox>(&dialog, combo.toLatin1());
    QCOMPARE(list->count(), count);
    QCOMPARE(list->currentText(), shown);
    // The item index is the value: the first item stores 0.
    QVERIFY(Choose(list, list->itemText(0)));
    // The choice reaches the block with OK, so the field is read after the click.
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(int(*field), 0);
}

void FunctionTest::valueWithoutItemIsKept() {
    DefaultModel model;
    // The TOT timer list has 16 items, 0 to 15, so 20 lies beyond it.
    model.eeprom.settings.memoryDisplay = 5;
    model.eeprom.settings.totTimer = 20;
    CFunction dialog(model.eeprom);
    // -1 is QComboBox's index for no selection. The dialog opens with an empty choice instead of
    // falling back to the first item.
    QCOMPARE(Control<QComboBox>(&dialog, "memoryDisplayCombo")->currentIndex(), -1);
    QCOMPARE(Control<QComboBox>(&dialog, "totTimerCombo")->currentIndex(), -1);
    Control<QPushButton>(&dialog, "okButton")->click();
    // OK has to skip a list without a selection: storing its index of -1 in a byte would turn the
    // 5 into 255.
    QCOMPARE(int(model.eeprom.settings.memoryDisplay), 5);
    QCOMPARE(int(model.eeprom.settings.totTimer), 20);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it, or its
// meta-object code would be missing at link time.
QTEST_MAIN(FunctionTest)
#include "function_test.moc"
