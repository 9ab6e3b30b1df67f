/*
 * Shows the DTMF settings and the auto-dial memories and writes them back when Store is called.
 * The lists are filled before their values are selected, and a list position is the stored value.
 * Edit k belongs to memory k in both directions, through the order that MemoryEdits returns.
 */
#include "settings/ui/dtmf.h"

#include "memory/eeprom.h"
#include "memory/value_tables.h"
#include "ui/combo_items.h"
#include "ui/control_help.h"
#include "ui/text_filter.h"
#include "ui_dtmf.h"

namespace {
// Lower-case letters are missing because the filter changes the text to upper case first.
constexpr std::string_view kDtmfCharacters = "0123456789ABCD*#-";
}

CDtmf::CDtmf(CEeprom& eeprom, QWidget* parent)
    : SettingsDialog(eeprom, parent), ui_(std::make_unique<Ui::CDtmf>()) {
    ui_->setupUi(this);
    ConnectButtons(ui_->okButton, ui_->cancelButton);
    const SettingsBlock& s = eeprom_.settings;

    FillCombo(ui_->dtmfTxSpeedCombo, QStringList{"50ms", "100ms", "200ms"});
    QStringList pauses;
    // Gives 20 items, positions 0 to 19, where position k means (k + 1) * 100 ms: a stored 4 shows
    // "500ms".
    for (int ms = 100; ms <= 2000; ms += 100)
        pauses << QStringLiteral("%1ms").arg(ms);
    FillCombo(ui_->dtmfPauseTimeCombo, pauses);
    FillCombo(ui_->dtmfMonitorCombo, kOnOffTexts);
    // The items count from 1 but the setting from 0, so a stored 0 shows "1".
    FillCombo(ui_->autoDialSelectCombo, NumberRange(1, kAutoDialCount));
    SelectIndex(ui_->dtmfTxSpeedCombo, s.dtmfTxSpeed);
    SelectIndex(ui_->dtmfPauseTimeCombo, s.dtmfPauseTime);
    SelectIndex(ui_->dtmfMonitorCombo, s.dtmfMonitor);
    SelectIndex(ui_->autoDialSelectCombo, s.autoDialSelect);

    const QList<QLineEdit*> edits = MemoryEdits();
    for (int k = 0; k < kAutoDialCount; ++k) {
        QLineEdit* edit = edits[k];
        edit->setMaxLength(kAutoDialLength);
        // A memory read from the radio may hold letters beyond D; they show until it is edited.
        const std::string_view memory = s.autoDialMemory(k);
        // The length is passed along because a string_view need not end in a null character.
        edit->setText(QString::fromLatin1(memory.data(), qsizetype(memory.size())));
        connect(edit, &QLineEdit::textEdited, this, [edit](const QString& text) {
            ReplaceKeepingCaret(edit, UpperAndKeep(text, kDtmfCharacters));
        });
    }
    DescribeControls(this);
    FixSize(); // with the lists filled, so that their widths count
}

CDtmf::~CDtmf() = default;

// The order is the link to the memory numbers, and the list must have an edit for each of the
// kAutoDialCount memories, since both loops index it by k.
QList<QLineEdit*> CDtmf::MemoryEdits() const {
    return {ui_->memoryEdit1, ui_->memoryEdit2, ui_->memoryEdit3, ui_->memoryEdit4, ui_->memoryEdit5,
            ui_->memoryEdit6, ui_->memoryEdit7, ui_->memoryEdit8, ui_->memoryEdit9, ui_->memoryEdit10};
}

void CDtmf::Store() {
    SettingsBlock& s = eeprom_.settings;
    StoreIndex(ui_->dtmfTxSpeedCombo, s.dtmfTxSpeed);
    StoreIndex(ui_->dtmfPauseTimeCombo, s.dtmfPauseTime);
    StoreIndex(ui_->dtmfMonitorCombo, s.dtmfMonitor);
    StoreIndex(ui_->autoDialSelectCombo, s.autoDialSelect);
    const QList<QLineEdit*> edits = MemoryEdits();
    // Every memory is written, edited or not, so one that was not touched goes back with the text
    // it was shown with.
    for (int k = 0; k < kAutoDialCount; ++k)
        s.setAutoDialMemory(k, edits[k]->text().toLatin1().toStdString());
}
