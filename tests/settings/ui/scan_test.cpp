// The Scan Setup dialog: each list's index is its field's value.
#include "settings/ui/scan.h"
#include "ui/dialog_test_helpers.h"

#include <QPushButton>

// Checks that the lists of the scan dialog and the settings fields behind them agree in both
// directions. One test writes field values into a default model, opens CScan and reads the texts
// shown. The other chooses a text, clicks OK and compares the whole settings block with an
// expected copy. Fields have to be set before the dialog is constructed, because it takes its
// selections from the block then.
class ScanTest : public QObject {
    Q_OBJECT
  private slots:
    void decodedDefaultsShow();
    void choiceStoresIndex_data();
    void choiceStoresIndex();
};

void ScanTest::decodedDefaultsShow() {
    DefaultModel model;
    SettingsBlock& s = model.eeprom.settings;
    // The texts are not the values: timer item 2 reads "5" and group step item 1 reads "20". The
    // busy list starts with OFF at 0, so there item 3 does read "3".
    s.scanStopTimeTimer = 2;
    s.scanStopTimeBusy = 3;
    s.groupScanStep = 1;
    CScan dialog(model.eeprom);
    QCOMPARE(Control<QComboBox>(&dialog, "scanStopTimeTimerCombo")->currentText(), "5");
    QCOMPARE(Control<QComboBox>(&dialog, "scanStopTimeBusyCombo")->currentText(), "3");
    QCOMPARE(Control<QComboBox>(&dialog, "groupScanStepCombo")->currentText(), "20");
}

void ScanTest::choiceStoresIndex_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("stored");
    // "10" is item 7 in this list but item 10 in the busy list below, so the two stop times can't
    // share one table of texts.
    QTest::newRow("stop time (timer) 10") << "scanStopTimeTimerCombo"
                                          << "10" << 7;
    QTest::newRow("stop time (busy) OFF") << "scanStopTimeBusyCombo"
                                          << "OFF" << 0;
    QTest::newRow("stop time (busy) 10") << "scanStopTimeBusyCombo"
                                         << "10" << 10;
    QTest::newRow("scan type Busy") << "scanTypeCombo"
                                    << "Busy" << 1;
    QTest::newRow("CTC speed Slow") << "ctcScanSpeedCombo"
                                    << "Slow" << 1;
    QTest::newRow("DCS speed Slow") << "dcsScanSpeedCombo"
                                    << "Slow" << 1;
    QTest::newRow("priority ON") << "priorityScanCombo"
                                 << "ON" << 1;
    QTest::newRow("save scan type ALL") << "saveScanTypeCombo"
                                        << "ALL" << 1;
    QTest::newRow("group step 50") << "groupScanStepCombo"
                                   << "50" << 4;
}

void ScanTest::choiceStoresIndex() {
    QFETCH(QString, combo);
    QFETCH(QString, chosen);
    QFETCH(int, stored);
    // Pointers to members rather than addresses, so that a row's field can be set in the expected
    // copy instead of in the dialog's own block.
    const std::pair<const char*, std::uint8_t SettingsBlock::*> fields[] = {
        {"scanTypeCombo", &SettingsBlock::scanType},
        {"scanStopTimeTimerCombo", &SettingsBlock::scanStopTimeTimer},
        {"scanStopTimeBusyCombo", &SettingsBlock::scanStopTimeBusy},
        {"ctcScanSpeedCombo", &SettingsBlock::ctcScanSpeed},
        {"dcsScanSpeedCombo", &SettingsBlock::dcsScanSpeed},
        {"priorityScanCombo", &SettingsBlock::priorityScan},
        {"saveScanTypeCombo", &SettingsBlock::saveScanType},
        {"groupScanStepCombo", &SettingsBlock::groupScanStep}};
    DefaultModel model;
    // Copied before the dialog exists, so a field changed merely by opening it would also show in
    // the comparison.
    SettingsBlock expected = model.eeprom.settings;
    for (const auto& [name, field] : fields) {
        if (combo == name)
            expected.*field = static_cast<std::uint8_t>(stored);
    }
    CScan dialog(model.eeprom);
    QVERIFY(Choose(Control<QComboBox>(&dialog, combo.toLatin1()), chosen));
    Control<QPushButton>(&dialog, "okButton")->click();
    // The chosen field holds the index, and nothing else moved.
    QVERIFY(model.eeprom.settings == expected);
}

QTEST_MAIN(ScanTest)
#include "scan_test.moc"
