#include "settings/ui/vfo.h"

#include "memory/eeprom.h"
#include "memory/value_tables.h"
#include "ui/combo_items.h"
#include "ui/control_help.h"
#include "ui/status_note.h"
#include "ui/value_texts.h"
#include "ui_vfo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace {

constexpr int kUpperMin = 137, kUpperMax = 174;
constexpr int kLowerMin = 136, kLowerMax = 173;

// An empty edit counts as 0 and is raised to the limit's minimum.
int LimitValue(const QLineEdit* edit) {
    return edit->text().toInt();
}

// Corrects `edit` only when the value changes, so an unchanged text keeps its caret.
void ShowLimit(QLineEdit* edit, int value) {
    if (value != LimitValue(edit) || edit->text().isEmpty())
        edit->setText(QString::number(value));
}

} // namespace

CVfo::CVfo(CEeprom& eeprom, QWidget* parent)
    : SettingsDialog(eeprom, parent), ui_(std::make_unique<Ui::CVfo>()) {
    ui_->setupUi(this);
    ConnectButtons(ui_->okButton, ui_->cancelButton);
    const SettingsBlock& s = eeprom_.settings;

    for (QLineEdit* edit : {ui_->upperLimitEdit, ui_->lowerLimitEdit}) {
        edit->setMaxLength(3);
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        edit->installEventFilter(this);
    }
    FillCombo(ui_->stepCombo, StepTexts());
    QStringList tones;
    for (const char* tone : kCtcssTones)
        tones << QString::fromLatin1(tone);
    tones << ValueText("OFF");
    FillCombo(ui_->toneDefaultCombo, tones);
    FillCombo(ui_->ctcssDefaultCombo, tones);
    QStringList codes;
    for (const char* code : kDcsCodes)
        codes << QString::fromLatin1(code);
    codes << ValueText("OFF");
    FillCombo(ui_->dcsDefaultCombo, codes);

    ui_->upperLimitEdit->setText(QString::number(s.vfoUpperLimit));
    ui_->lowerLimitEdit->setText(QString::number(s.vfoLowerLimit));
    SelectIndex(ui_->stepCombo, s.vfoStep);
    SelectIndex(ui_->toneDefaultCombo, s.toneDefault);
    SelectIndex(ui_->ctcssDefaultCombo, s.ctcssDefault);
    SelectIndex(ui_->dcsDefaultCombo, s.dcsDefault);
    DescribeControls(this);
    FixSize(); // with the lists filled, so that their widths count
    TakeShownLimitsAsSeen();
    for (QLineEdit* edit : {ui_->upperLimitEdit, ui_->lowerLimitEdit})
        connect(edit, &QLineEdit::textEdited, this, &CVfo::TakeShownLimitsAsSeen);
}

void CVfo::TakeShownLimitsAsSeen() {
    seenUpper_ = ui_->upperLimitEdit->text();
    seenLower_ = ui_->lowerLimitEdit->text();
}

CVfo::~CVfo() = default;

bool CVfo::eventFilter(QObject* watched, QEvent* event) {
    // The edit's context menu takes the focus for a moment; that is no leaving the edit.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == ui_->upperLimitEdit)
            CheckUpperLimit();
        else if (watched == ui_->lowerLimitEdit)
            CheckLowerLimit();
        // Leaving for OK, the dialog closes before the corrected text could be read.
        if ((watched == ui_->upperLimitEdit || watched == ui_->lowerLimitEdit) &&
            QApplication::focusWidget() != ui_->okButton)
            TakeShownLimitsAsSeen();
    }
    return SettingsDialog::eventFilter(watched, event);
}

void CVfo::CheckUpperLimit() {
    int upper = std::clamp(LimitValue(ui_->upperLimitEdit), kUpperMin, kUpperMax);
    const int lower = LimitValue(ui_->lowerLimitEdit);
    if (upper < lower)
        upper = lower + 1;
    ShowLimit(ui_->upperLimitEdit, upper);
}

void CVfo::CheckLowerLimit() {
    int lower = std::clamp(LimitValue(ui_->lowerLimitEdit), kLowerMin, kLowerMax);
    const int upper = LimitValue(ui_->upperLimitEdit);
    if (lower > upper)
        lower = upper - 1;
    ShowLimit(ui_->lowerLimitEdit, lower);
}

void CVfo::Store() {
    // Enter stores without leaving the edit that has the caret, so its check runs here as leaving
    // it would; then both limits are brought into their ranges, the lower one giving way, so that
    // no value the radio rejects reaches the settings block.
    if (focusWidget() == ui_->upperLimitEdit)
        CheckUpperLimit();
    else if (focusWidget() == ui_->lowerLimitEdit)
        CheckLowerLimit();
    const int upper = std::clamp(LimitValue(ui_->upperLimitEdit), kUpperMin, kUpperMax);
    const int lower = std::min(std::clamp(LimitValue(ui_->lowerLimitEdit), kLowerMin, kLowerMax), upper);
    ShowLimit(ui_->upperLimitEdit, upper);
    ShowLimit(ui_->lowerLimitEdit, lower);

    if (QString::number(upper) != seenUpper_ || QString::number(lower) != seenLower_) {
        auto shown = [](const QString& text) { return text.isEmpty() ? QStringLiteral("\u2014") : text; };
        ShowStatusNote(this,
                       tr("VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, not %3 and %4")
                           .arg(upper)
                           .arg(lower)
                           .arg(shown(seenUpper_), shown(seenLower_)),
                       3 * kStatusNoteMs);
    }

    SettingsBlock& s = eeprom_.settings;
    s.vfoUpperLimit = upper;
    s.vfoLowerLimit = lower;
    StoreIndex(ui_->stepCombo, s.vfoStep);
    StoreIndex(ui_->toneDefaultCombo, s.toneDefault);
    StoreIndex(ui_->ctcssDefaultCombo, s.ctcssDefault);
    StoreIndex(ui_->dcsDefaultCombo, s.dcsDefault);
}
