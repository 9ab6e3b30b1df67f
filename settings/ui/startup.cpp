/*
 * Fills the dialog from the settings block and writes the choices back in Store(). The start-up
 * channel is stored as a number, where values from 1000 name the special channels, but its list
 * holds only channels in use. List positions therefore say nothing about the channel, and both
 * directions go through the item's text. The other lists are stored by position, some with an
 * offset or an extra flag.
 */
#include "settings/ui/startup.h"

#include "memory/eeprom.h"
#include "memory/value_tables.h"
#include "ui/combo_items.h"
#include "ui/control_help.h"
#include "ui/value_texts.h"
#include "ui_startup.h"

namespace {

constexpr int kFirstSpecialStartupChannel = 1000; // "CALL"
constexpr int kChannelDisplayItem = 2;            // "VFO", "Memory", "CH Disply"
// The order is part of the data: position k stands for the stored value 1000 + k and for channel
// kCall + k.
constexpr std::array<const char*, 4> kSpecialStartupLabels{"CALL", "P1", "P2", "PR"};

// For example 37 gives "37", 1002 gives "P2" and 1004, past the last label, gives an empty text.
QString StartupChannelText(int value) {
    const int special = value - kFirstSpecialStartupChannel;
    if (special >= 0 && special < int(kSpecialStartupLabels.size()))
        return QString::fromLatin1(kSpecialStartupLabels[special]);
    return value < kFirstSpecialStartupChannel ? QString::number(value) : QString();
}

} // namespace

CStartup::CStartup(CEeprom& eeprom, QWidget* parent)
    : SettingsDialog(eeprom, parent), ui_(std::make_unique<Ui::CStartup>()) {
    ui_->setupUi(this);
    ConnectButtons(ui_->okButton, ui_->cancelButton);
    SettingsBlock& s = eeprom_.settings;

    FillCombo(ui_->startupModeCombo, QStringList{ValueText("VFO"), tr("Memory"), tr("CH Disply")});
    // Only channels in use can be chosen: the special channels first, then memory channels.
    QStringList channels;
    for (int k = 0; k < int(kSpecialStartupLabels.size()); ++k) {
        if (eeprom_.channels.at(kCall + k).invalid == 0)
            channels << QString::fromLatin1(kSpecialStartupLabels[k]);
    }
    // Shown numbers count from 0 at the first memory channel, so item "0" is
    // channels[kFirstMemoryChannel].
    for (int ch = 0; ch < kChannelCount - kFirstMemoryChannel; ++ch) {
        if (eeprom_.channels.at(ch + kFirstMemoryChannel).invalid == 0)
            channels << QString::number(ch);
    }
    FillCombo(ui_->startupChannelCombo, channels);
    FillCombo(ui_->keyLockCombo, kOnOffTexts);
    FillCombo(ui_->squelchLevelCombo, NumberRange(0, 15));
    FillCombo(ui_->sMeterSquelchLevelCombo, NumberRange(1, 5));

    // The third item has no startupMode value of its own; the flag startupChannelDisplay marks it
    // and wins over the mode.
    SelectIndex(ui_->startupModeCombo, s.startupChannelDisplay == 1 ? 2 : s.startupMode);
    ui_->modeLockCheck->setChecked(s.modeLockOff == 0);
    ui_->callChannelCheck->setChecked(s.callChannelOn == 1);
    // The same test as encoding: a value that names no channel counts as not in use.
    const int index = StartupChannelIndex(s.startupChannel);
    if (index < 0 || eeprom_.channels.at(index).invalid == 1)
        s.startupChannel = kFirstSpecialStartupChannel;
    // After the fallback to 1000 the text is "CALL"; if CALL is not in use either, findText()
    // returns -1 and nothing is selected.
    const QString channelText = StartupChannelText(s.startupChannel);
    ui_->startupChannelCombo->setCurrentIndex(
        channelText.isEmpty() ? -1 : ui_->startupChannelCombo->findText(channelText));
    SelectIndex(ui_->keyLockCombo, s.keyLock);
    SelectIndex(ui_->squelchLevelCombo, s.squelchLevel);
    // Levels start at 1 and items at 0, so level 3 is item 2.
    SelectIndex(ui_->sMeterSquelchLevelCombo, s.sMeterSquelchLevel - 1);
    ui_->allResetCheck->setChecked(s.allReset == 1);
    ui_->systemResetCheck->setChecked(s.systemReset == 1);
    DescribeControls(this);
    FixSize(); // with the lists filled, so that their widths count
}

CStartup::~CStartup() = default;

void CStartup::Store() {
    SettingsBlock& s = eeprom_.settings;
    // By position, not by text: the item's text is translated.
    if (ui_->startupModeCombo->currentIndex() == kChannelDisplayItem) {
        s.startupChannelDisplay = 1;
        s.startupMode = 0;
    } else {
        s.startupChannelDisplay = 0;
        StoreIndex(ui_->startupModeCombo, s.startupMode);
    }
    s.modeLockOff = ui_->modeLockCheck->isChecked() ? 0 : 1;
    s.callChannelOn = ui_->callChannelCheck->isChecked() ? 1 : 0;

    const QString channel = ui_->startupChannelCombo->currentText();
    bool isNumber = false;
    // With nothing selected the text is empty: it is no number and holds no label, so the stored
    // channel stays as it is.
    const int number = channel.toInt(&isNumber);
    if (isNumber) {
        s.startupChannel = number;
    } else {
        for (int k = 0; k < int(kSpecialStartupLabels.size()); ++k) {
            if (channel.contains(QLatin1String(kSpecialStartupLabels[k]))) {
                s.startupChannel = kFirstSpecialStartupChannel + k;
                break;
            }
        }
    }
    StoreIndex(ui_->keyLockCombo, s.keyLock);
    StoreIndex(ui_->squelchLevelCombo, s.squelchLevel);
    // Without a selection the index is -1 and would be stored as level 0, outside the list's 1 to
    // 5.
    if (ui_->sMeterSquelchLevelCombo->currentIndex() >= 0)
        s.sMeterSquelchLevel = static_cast<std::uint8_t>(ui_->sMeterSquelchLevelCombo->currentIndex() + 1);
    s.allReset = ui_->allResetCheck->isChecked() ? 1 : 0;
    s.systemReset = ui_->systemResetCheck->isChecked() ? 1 : 0;
}
