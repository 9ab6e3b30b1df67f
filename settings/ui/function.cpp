/*
 * Shows a group of general radio settings as lists plus one message edit, and writes them back in
 * Store. A list's position is the stored value, so the items must be in the order of the values
 * they stand for. The message edit can be used only while the mode list stands on its message
 * item, a rule applied once after loading and again whenever the user picks a mode.
 */
#include "settings/ui/function.h"

#include "memory/eeprom.h"
#include "memory/value_tables.h"
#include "ui/combo_items.h"
#include "ui/control_help.h"
#include "ui/text_filter.h"
#include "ui/value_texts.h"
#include "ui_function.h"

namespace {
// Must match the item's position in powerOnMessageModeCombo; moving the items there means changing
// this number.
constexpr int kMessageItem = 2; // "OFF", "Model Name", "Message"
} // namespace

CFunction::CFunction(CEeprom& eeprom, QWidget* parent)
    : SettingsDialog(eeprom, parent), ui_(std::make_unique<Ui::CFunction>()) {
    ui_->setupUi(this);
    ConnectButtons(ui_->okButton, ui_->cancelButton);
    const SettingsBlock& s = eeprom_.settings;

    ui_->powerOnMessageEdit->setMaxLength(kPowerOnMessageLength);
    FillCombo(ui_->memoryDisplayCombo, QStringList{tr("Name"), tr("Frequency")});
    FillCombo(ui_->beepCombo, kOnOffTexts);
    // "MIN" takes position 0 and pushes the numbers up by one, so a stored 7 shows "7" and "MAX"
    // comes last at 15.
    QStringList lamp = NumberRange(1, 14);
    lamp.prepend(tr("MIN"));
    lamp.append(tr("MAX"));
    FillCombo(ui_->lampCombo, lamp);
    // The texts are not the stored values: 0 is off and 2 shows "5".
    FillCombo(ui_->autoBacklightCombo, QStringList{ValueText("OFF"), "3", "5", "7"});
    // Off takes position 0, so position n means n times 30 seconds: a stored 4 shows "120sec". The
    // other lists built this way follow the same pattern with their own steps.
    FillCombo(ui_->totTimerCombo, OffThenRange(30, 30, 450, "%dsec"));
    FillCombo(ui_->totPenaltyCombo, OffThenRange(1, 1, 15, "%dsec"));
    FillCombo(ui_->autoPowerOffCombo, OffThenRange(10, 10, 60, "%dmin"));
    FillCombo(ui_->powerOnMessageModeCombo, QStringList{ValueText("OFF"), tr("Model Name"), tr("Message")});
    FillCombo(ui_->sMeterSquelchCombo, QStringList{ValueText("OFF"), tr("ON(RSSI)")});
    FillCombo(ui_->beatShiftCombo, kOnOffTexts);
    FillCombo(ui_->squelchHangTimeCombo, OffThenRange(100, 100, 900, "%d"));
    FillCombo(ui_->tuningControlCombo, kOnOffTexts);

    // A value the list has no item for (memoryDisplay 2..7, totTimer 16..42) shows no selection.
    SelectIndex(ui_->memoryDisplayCombo, s.memoryDisplay);
    SelectIndex(ui_->beepCombo, s.beep);
    SelectIndex(ui_->lampCombo, s.lamp);
    SelectIndex(ui_->autoBacklightCombo, s.autoBacklight);
    SelectIndex(ui_->totTimerCombo, s.totTimer);
    SelectIndex(ui_->totPenaltyCombo, s.totPenalty);
    SelectIndex(ui_->autoPowerOffCombo, s.autoPowerOff);
    SelectIndex(ui_->powerOnMessageModeCombo, s.powerOnMessageMode);
    // Has to follow the selection of the mode, which it reads. It is called by hand because
    // selecting an item from code doesn't emit activated.
    ApplyMessageModeRule();
    const std::string_view message = s.powerOnMessageView();
    ui_->powerOnMessageEdit->setText(QString::fromLatin1(message.data(), qsizetype(message.size())));
    SelectIndex(ui_->sMeterSquelchCombo, s.sMeterSquelch);
    SelectIndex(ui_->beatShiftCombo, s.beatShift);
    SelectIndex(ui_->squelchHangTimeCombo, s.squelchHangTime);
    SelectIndex(ui_->tuningControlCombo, s.tuningControl);

    connect(ui_->powerOnMessageModeCombo, &QComboBox::activated, this, &CFunction::ApplyMessageModeRule);
    // Put into upper case before filtering, as kNameCharacterSet holds no lower-case letters and
    // would otherwise drop them.
    connect(ui_->powerOnMessageEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        ReplaceKeepingCaret(ui_->powerOnMessageEdit, UpperAndKeep(text, kNameCharacterSet));
    });
    DescribeControls(this);
    FixSize(); // with the lists filled, so that their widths count
}

CFunction::~CFunction() = default;

// Only switches editing on or off. The text stays in the edit, so going to another mode and back
// loses nothing.
void CFunction::ApplyMessageModeRule() {
    // By position, not by text: the item's text is translated.
    ui_->powerOnMessageEdit->setEnabled(ui_->powerOnMessageModeCombo->currentIndex() == kMessageItem);
}

void CFunction::Store() {
    SettingsBlock& s = eeprom_.settings;
    StoreIndex(ui_->memoryDisplayCombo, s.memoryDisplay);
    StoreIndex(ui_->beepCombo, s.beep);
    StoreIndex(ui_->lampCombo, s.lamp);
    StoreIndex(ui_->autoBacklightCombo, s.autoBacklight);
    StoreIndex(ui_->totTimerCombo, s.totTimer);
    StoreIndex(ui_->totPenaltyCombo, s.totPenalty);
    StoreIndex(ui_->autoPowerOffCombo, s.autoPowerOff);
    StoreIndex(ui_->powerOnMessageModeCombo, s.powerOnMessageMode);
    // Written in every mode, even while the edit is disabled, so the message survives a period in
    // which another mode is chosen.
    s.setPowerOnMessage(ui_->powerOnMessageEdit->text().toLatin1().toStdString());
    StoreIndex(ui_->sMeterSquelchCombo, s.sMeterSquelch);
    StoreIndex(ui_->beatShiftCombo, s.beatShift);
    StoreIndex(ui_->squelchHangTimeCombo, s.squelchHangTime);
    StoreIndex(ui_->tuningControlCombo, s.tuningControl);
}
