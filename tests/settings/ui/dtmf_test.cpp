// The DTMF dialog: the memory filter, whole 16-character memories, and the list indexes.
#include "settings/ui/dtmf.h"
#include "ui/dialog_test_helpers.h"

#include <QPushButton>

// Each test builds its own model and dialog, so no stored value carries over and the tests can run
// in any order. Qt Test calls a slot ending in _data first, then runs the matching test once for
// each row.
class DtmfTest : public QObject {
    Q_OBJECT
  private slots:
    void memoryFilterKeepsCaret();
    void pastedMemoryIsFiltered_data();
    void pastedMemoryIsFiltered();
    void memoriesShowAndStoreWhole();
    void lettersFromTheRadioShowUntilEdited();
    void listsShowAndStoreTheirValues();
};

void DtmfTest::memoryFilterKeepsCaret() {
    DefaultModel model;
    CDtmf dialog(model.eeprom);
    auto* edit = Control<QLineEdit>(&dialog, "memoryEdit4");
    edit->clear();
    // Keys go in one by one so that the filter acts after each. The "a" becomes a capital, the "e"
    // is dropped, and the caret must still be at the end for "#" to land last.
    for (const char* key : {"1", "a", "e", "#"})
        QTest::keyClicks(edit, key);
    QCOMPARE(edit->text(), "1A#");
    QCOMPARE(edit->cursorPosition(), 3);
}

void DtmfTest::pastedMemoryIsFiltered_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // Two rejected characters side by side catch a filter that removes one and then skips its
    // neighbour.
    QTest::newRow("two adjacent outside") << "12xy34"
                                          << "1234";
    // Seventeen characters are offered for sixteen places, so the final "-" is cut off.
    QTest::newRow("the whole set") << "0123456789abcd*#-"
                                   << "0123456789ABCD*#";
    QTest::newRow("space and plus") << "1 +2"
                                    << "12";
}

void DtmfTest::pastedMemoryIsFiltered() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    DefaultModel model;
    CDtmf dialog(model.eeprom);
    auto* edit = Control<QLineEdit>(&dialog, "memoryEdit1");
    edit->clear();
    edit->insert(pasted);
    QCOMPARE(edit->text(), shown);
}

void DtmfTest::memoriesShowAndStoreWhole() {
    DefaultModel model;
    SettingsBlock& s = model.eeprom.settings;
    // Emptying every memory first makes the expected texts independent of the model's defaults.
    // Memory k appears in the edit numbered k + 1, so memory 9 is memoryEdit10.
    for (int k = 0; k < kAutoDialCount; ++k)
        s.setAutoDialMemory(k, "");
    s.setAutoDialMemory(0, "0123456789ABCD*#");
    s.setAutoDialMemory(9, "555-1234");
    CDtmf dialog(model.eeprom);
    QCOMPARE(Control<QLineEdit>(&dialog, "memoryEdit1")->text(), "0123456789ABCD*#");
    QCOMPARE(Control<QLineEdit>(&dialog, "memoryEdit10")->text(), "555-1234");
    QCOMPARE(Control<QLineEdit>(&dialog, "memoryEdit2")->text(), "");

    auto* edit = Control<QLineEdit>(&dialog, "memoryEdit2");
    QTest::keyClicks(edit, "9876543210DCBA#*-");
    QCOMPARE(edit->text(), "9876543210DCBA#*");
    Control<QLineEdit>(&dialog, "memoryEdit10")->clear();
    // The checks below read the model through the reference s, so they must follow this click,
    // which stores the edits.
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(s.autoDialMemory(0), std::string_view("0123456789ABCD*#"));
    QCOMPARE(s.autoDialMemory(1), std::string_view("9876543210DCBA#*"));
    // Clearing an edit must overwrite the old "555-1234" with an empty memory, not leave it in
    // place.
    QCOMPARE(s.autoDialMemory(9), std::string_view(""));
}

void DtmfTest::lettersFromTheRadioShowUntilEdited() {
    DefaultModel model;
    model.eeprom.settings.setAutoDialMemory(2, "12XYZ");
    CDtmf dialog(model.eeprom);
    auto* edit = Control<QLineEdit>(&dialog, "memoryEdit3");
    QCOMPARE(edit->text(), "12XYZ");
    // The caret goes to the end with nothing selected, so the key is appended. That first edit
    // filters the whole text: "12XYZ3" becomes "123".
    edit->end(false);
    QTest::keyClicks(edit, "3");
    QCOMPARE(edit->text(), "123");
}

void DtmfTest::listsShowAndStoreTheirValues() {
    DefaultModel model;
    SettingsBlock& s = model.eeprom.settings;
    // The lists store indexes, not times: pause index 4 shows 500ms and index 19 shows 2000ms,
    // which is (index + 1) x 100.
    s.dtmfPauseTime = 4;
    s.autoDialSelect = 9;
    s.dtmfTxSpeed = 2;
    CDtmf dialog(model.eeprom);
    QCOMPARE(Control<QComboBox>(&dialog, "dtmfPauseTimeCombo")->currentText(), "500ms");
    QCOMPARE(Control<QComboBox>(&dialog, "dtmfPauseTimeCombo")->count(), 20);
    QCOMPARE(Control<QComboBox>(&dialog, "autoDialSelectCombo")->currentText(), "10");
    QCOMPARE(Control<QComboBox>(&dialog, "dtmfTxSpeedCombo")->currentText(), "200ms");
    QVERIFY(Choose(Control<QComboBox>(&dialog, "dtmfPauseTimeCombo"), "2000ms"));
    QVERIFY(Choose(Control<QComboBox>(&dialog, "autoDialSelectCombo"), "1"));
    QVERIFY(Choose(Control<QComboBox>(&dialog, "dtmfMonitorCombo"), "ON"));
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(int(s.dtmfPauseTime), 19);
    QCOMPARE(int(s.autoDialSelect), 0);
    QCOMPARE(int(s.dtmfMonitor), 1);
    // This list was not touched, so OK must write back the value it was loaded with.
    QCOMPARE(int(s.dtmfTxSpeed), 2);
}

QTEST_MAIN(DtmfTest)
#include "dtmf_test.moc"
