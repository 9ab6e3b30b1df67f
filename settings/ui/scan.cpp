/*
 * Edits one-byte settings through drop-down lists. Fields() pairs each list with the byte it
 * edits; the constructor fills the lists and walks the pairs to select the stored values, and
 * Store() walks the same pairs to write the choices back. A new setting therefore needs a filled
 * list and one more pair, with nothing to add in Store().
 */
#include "settings/ui/scan.h"

#include "memory/eeprom.h"
#include "memory/value_tables.h"
#include "ui/combo_items.h"
#include "ui/control_help.h"
#include "ui_scan.h"

CScan::CScan(CEeprom& eeprom, QWidget* parent)
    : SettingsDialog(eeprom, parent), ui_(std::make_unique<Ui::CScan>()) {
    ui_->setupUi(this);
    ConnectButtons(ui_->okButton, ui_->cancelButton);

    FillCombo(ui_->scanTypeCombo, QStringList{tr("Timer"), tr("Busy")});
    FillCombo(ui_->scanStopTimeTimerCombo, NumberRange(3, 10));
    FillCombo(ui_->scanStopTimeBusyCombo, OffThenRange(1, 1, 10, "%d"));
    const QStringList speeds{tr("Fast"), tr("Slow")};
    FillCombo(ui_->ctcScanSpeedCombo, speeds);
    FillCombo(ui_->dcsScanSpeedCombo, speeds);
    FillCombo(ui_->priorityScanCombo, kOnOffTexts);
    FillCombo(ui_->saveScanTypeCombo, QStringList{tr("SKIP"), tr("ALL")});
    FillCombo(ui_->groupScanStepCombo, QStringList{"10", "20", "30", "40", "50"});
    // Selecting comes after filling, since an empty list has no item to select.
    for (const auto& [combo, field] : Fields())
        SelectIndex(combo, *field);
    DescribeControls(this);
    FixSize(); // with the lists filled, so that their widths count
}

CScan::~CScan() = default;

// The pairs are built anew on each call and point straight into eeprom_.settings, not at copies.
QList<std::pair<QComboBox*, std::uint8_t*>> CScan::Fields() {
    SettingsBlock& s = eeprom_.settings;
    return {{ui_->scanTypeCombo, &s.scanType},
            {ui_->scanStopTimeTimerCombo, &s.scanStopTimeTimer},
            {ui_->scanStopTimeBusyCombo, &s.scanStopTimeBusy},
            {ui_->ctcScanSpeedCombo, &s.ctcScanSpeed},
            {ui_->dcsScanSpeedCombo, &s.dcsScanSpeed},
            {ui_->priorityScanCombo, &s.priorityScan},
            {ui_->saveScanTypeCombo, &s.saveScanType},
            {ui_->groupScanStepCombo, &s.groupScanStep}};
}

void CScan::Store() {
    for (const auto& [combo, field] : Fields())
        StoreIndex(combo, *field);
}
