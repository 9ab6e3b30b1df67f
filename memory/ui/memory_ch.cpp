/*
 * Loads one channel into a working record and the controls, lets it be edited, and writes it back.
 * The constructor fills the lists, then loads, then applies the enabling rules, because each step
 * uses what the one before it set. While editing, leaving the frequency, the offset or the step
 * aligns the edits to the step grid and refreshes the notes. OK, Enter and the page keys share one
 * path: align what is pending, refuse a bad frequency, store, close. The closing code tells the
 * caller whether to open a neighbouring channel next.
 */
#include "memory/ui/memory_ch.h"

#include "memory/eeprom.h"
#include "memory/step_alignment.h"
#include "memory/transmit_frequency.h"
#include "memory/value_tables.h"
#include "ui/channel_field_widgets.h"
#include "ui/combo_items.h"
#include "ui/control_help.h"
#include "ui/frequency_notes.h"
#include "ui/settings_dialog.h"
#include "ui/user_prompts.h"
#include "ui_memory_ch.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <cmath>

namespace {

// Checking, aligning and storing all read an edit through this one conversion, so the value tested
// is also the value stored.
double TextValue(const QLineEdit* edit) {
    return DecimalValue(edit->text().toStdString());
}

// With any other type FillLists leaves the bank out of the list, so it can't be chosen for a
// channel.
bool BankDefined(std::uint8_t type) {
    return type == kTwoToneGet99 || type == kTwoToneMqc;
}

// Both limits belong to the band. This is the test for what is typed; the transmit frequency is
// tested with InBand instead.
bool InEditorBand(double mhz) {
    return mhz >= kLowestFrequency && mhz <= kHighestFrequency;
}

} // namespace

// Members are initialised in the order the header declares them, so ownPrompts_ must stay declared
// before prompts_, which takes its address here.
CMemoryCh::CMemoryCh(CEeprom& eeprom, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CMemoryCh>()), eeprom_(eeprom),
      channel_(eeprom.selectedChannel), ownPrompts_(std::make_unique<QtUserPrompts>()),
      prompts_(ownPrompts_.get()) {
    ui_->setupUi(this);
    AddNotes();

    // Records below kFirstMemoryChannel are shown by label, so channel_ 1 gives "CALL Data"; the
    // first memory channel itself gives "CH0 Data".
    ui_->channelGroup->setTitle(
        channel_ < kFirstMemoryChannel
            ? tr("%1 Data").arg(QString::fromLatin1(kSpecialChannelLabels.at(channel_)))
            : tr("CH%1 Data").arg(channel_ - kFirstMemoryChannel));
    MakeMHzEdit(ui_->frequencyEdit, kFrequencyTextLength);
    MakeNameEdit(ui_->nameEdit);
    MakeMHzEdit(ui_->offsetEdit, kOffsetTextLength);

    // The order matters: LoadRecord selects items, so the lists must be filled, and
    // ApplyEnablingRules reads noBankDefined_ from FillLists and the check boxes set by
    // LoadRecord.
    FillLists();
    LoadRecord();
    ApplyEnablingRules();
    DescribeControls(this);
    FixDialogSize(this);
    // The notes' room comes on top of the template's width: every list keeps its full width.
    setFixedSize(size().expandedTo(sizeHint()));

    // clicked comes from the user and not from setChecked, which is why the rules are also applied
    // once by hand after loading.
    connect(ui_->invalidCheck, &QCheckBox::clicked, this, &CMemoryCh::ApplyEnablingRules);
    connect(ui_->invalidCheck, &QCheckBox::clicked, this, &CMemoryCh::UpdateTransmitNote);
    connect(ui_->offsetShiftCombo, &QComboBox::currentIndexChanged, this, &CMemoryCh::UpdateTransmitNote);
    // A note about a value no longer shown would mislead.
    connect(ui_->frequencyEdit, &QLineEdit::textEdited, frequencyNote_, &QLabel::clear);
    // textEdited is not emitted by setText, so typing clears a note while the text written by an
    // alignment does not.
    connect(ui_->offsetEdit, &QLineEdit::textEdited, offsetNote_, &QLabel::clear);
    connect(ui_->twoToneCheck, &QCheckBox::clicked, this, &CMemoryCh::ApplyTwoToneRule);
    // Without a default button the dialog doesn't turn Enter into a button click; keyPressEvent
    // takes the key and stores.
    for (QPushButton* button : {ui_->okButton, ui_->cancelButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(ui_->okButton, &QPushButton::clicked, this, &CMemoryCh::StoreAndAccept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Page Up and Page Down are taken before any control sees them: the drop-down lists, most of
    // the dialog, would pick an item with them, and the edits would claim them as their own.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

CMemoryCh::~CMemoryCh() = default;

// Only the address is kept, so the object passed in must outlive the dialog or at least its last
// prompt.
void CMemoryCh::UsePrompts(UserPrompts& prompts) {
    prompts_ = &prompts;
}

// Must run after setupUi, whose layouts it extends, and before LoadRecord, which already writes to
// transmitNote_. The labels are children of the dialog, so Qt deletes them with it.
void CMemoryCh::AddNotes() {
    auto note = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    frequencyNote_ = note("frequencyNote");
    offsetNote_ = note("offsetNote");
    // Room for the longest move from the start, so that the dialog never changes its size.
    const int width =
        frequencyNote_->fontMetrics().horizontalAdvance(MovedOntoStepNote(173.99375, 173.99375));
    for (QLabel* label : {frequencyNote_, offsetNote_})
        label->setMinimumWidth(width);
    ui_->channelFieldsLayout->addWidget(frequencyNote_, 0, 3);
    ui_->channelFieldsLayout->addWidget(offsetNote_, 3, 3);
    transmitNote_ = note("transmitNote");
    transmitNote_->setWordWrap(true);
    // As wide as the column the other controls make, never wider; as high as the room below them,
    // so that a long translation wraps onto lines of its own.
    transmitNote_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    transmitNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Before the column's closing spacer.
    ui_->twoToneColumn->insertWidget(ui_->twoToneColumn->count() - 1, transmitNote_);
}

// Works on what the controls show, not on the record, so the warning follows the edits before
// anything is stored. It only warns: FrequencyRefused doesn't look at the transmit frequency.
void CMemoryCh::UpdateTransmitNote() {
    const double frequency = TextValue(ui_->frequencyEdit);
    const double transmit =
        TransmitFrequency(frequency, TextValue(ui_->offsetEdit), ui_->offsetShiftCombo->currentIndex());
    // A refused frequency is the first thing to mend; an invalid channel transmits on nothing.
    const bool warn = !ui_->invalidCheck->isChecked() && InEditorBand(frequency) && !InBand(transmit);
    transmitNote_->setText(warn ? TransmitOutOfBandNote(transmit) : QString());
}

void CMemoryCh::FillLists() {
    FillFieldCombo(ui_->powerCombo, ChannelField::Power);
    FillCombo(ui_->offsetShiftCombo, kShiftTexts);
    FillCombo(ui_->stepCombo, StepTexts());
    FillFieldCombo(ui_->squelchTypeCombo, ChannelField::SquelchType);
    FillFieldCombo(ui_->toneCombo, ChannelField::Tone);
    FillFieldCombo(ui_->tsqCombo, ChannelField::Tsq);
    FillFieldCombo(ui_->dcsCombo, ChannelField::Dcs);
    FillFieldCombo(ui_->bcloCombo, ChannelField::Bclo);
    FillFieldCombo(ui_->toneCallCombo, ChannelField::ToneCall);
    FillFieldCombo(ui_->bandwidthCombo, ChannelField::Bandwidth);

    // Only defined banks can be chosen, by their numbers 1..16.
    QStringList banks;
    noBankDefined_ = true;
    for (int k = 0; k < kTwoToneBankCount; ++k) {
        // An item's position is not its bank number: with only banks 1 and 4 defined, "4" stands
        // at position 1. LoadRecord and Store therefore go by the item's text.
        if (BankDefined(eeprom_.settings.twoToneBanks[k].type)) {
            banks << QString::number(k + 1);
            noBankDefined_ = false;
        }
    }
    FillCombo(ui_->bankSelectCombo, banks);
    FillCombo(ui_->rxSystemCombo, kRxSystemTexts);
    FillCombo(ui_->txTypeCombo, kTxTypeTexts);
}

// Fills the working record and then the controls from it. An empty channel gets the defaults in
// the working record only, so the channel itself stays empty if the dialog is cancelled.
void CMemoryCh::LoadRecord() {
    ChannelRecord& r = eeprom_.channels.at(kEditRecord);
    r = eeprom_.channels.at(channel_);
    if (r.isEmpty())
        r = NewChannelDefaults();

    // Here and for the other flags just the value 1 counts as set; Store writes back 0 or 1.
    ui_->invalidCheck->setChecked(r.invalid == 1);
    ui_->frequencyEdit->setText(MHzText(r.frequency));
    ui_->nameEdit->setText(QString::fromLatin1(r.nameView().data(), qsizetype(r.nameView().size())));
    SelectIndex(ui_->powerCombo, r.power);
    ui_->offsetEdit->setText(MHzText(r.offset));
    SelectIndex(ui_->offsetShiftCombo, r.offsetShift);
    SelectIndex(ui_->stepCombo, r.step);
    SelectIndex(ui_->squelchTypeCombo, r.squelchType);
    SelectIndex(ui_->toneCombo, r.tone);
    SelectIndex(ui_->tsqCombo, r.tsq);
    SelectIndex(ui_->dcsCombo, r.dcs);
    SelectIndex(ui_->bcloCombo, r.bclo);
    SelectIndex(ui_->toneCallCombo, r.toneCall);
    SelectIndex(ui_->bandwidthCombo, r.bandwidth);
    ui_->skipCheck->setChecked(r.skip == 1);
    ui_->reverseCheck->setChecked(r.reverse == 1);
    ui_->twoToneCheck->setChecked(r.twoTone == 1);
    // A bank that is no longer defined has no item: the list shows no selection.
    if (r.twoToneBank != 0xFF)
        ui_->bankSelectCombo->setCurrentIndex(
            ui_->bankSelectCombo->findText(QString::number(r.twoToneBank + 1)));
    SelectIndex(ui_->rxSystemCombo, r.rxSystem);
    SelectIndex(ui_->txTypeCombo, r.txType);
    // Read back from the controls rather than from the record, so that later comparisons are
    // between texts in the same format. The aligned values move on with each alignment, while
    // loadedFrequency_ stays as it is for the dialog's whole life.
    alignedFrequency_ = ui_->frequencyEdit->text();
    alignedOffset_ = ui_->offsetEdit->text();
    alignedStep_ = ui_->stepCombo->currentIndex();
    loadedFrequency_ = alignedFrequency_;
    UpdateTransmitNote();
}

// Changes only what can be edited. A disabled control keeps its value, and Store still reads it,
// so marking a channel invalid doesn't lose its data.
void CMemoryCh::ApplyEnablingRules() {
    const bool valid = !ui_->invalidCheck->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_->frequencyEdit, ui_->powerCombo, ui_->offsetEdit, ui_->offsetShiftCombo, ui_->stepCombo,
             ui_->squelchTypeCombo, ui_->toneCombo, ui_->tsqCombo, ui_->dcsCombo, ui_->bcloCombo,
             ui_->toneCallCombo, ui_->bandwidthCombo, ui_->reverseCheck})
        w->setEnabled(valid);
    // The VFO has no name and is never skipped.
    ui_->nameEdit->setEnabled(valid && channel_ != kVfo);
    ui_->skipCheck->setEnabled(valid && channel_ != kVfo);
    ui_->twoToneCheck->setEnabled(valid && !noBankDefined_);
    if (valid) {
        ApplyTwoToneRule();
    } else {
        for (QWidget* w : {ui_->bankSelectCombo, ui_->rxSystemCombo, ui_->txTypeCombo})
            w->setEnabled(false);
    }
}

// Doesn't look at the invalid check box: ApplyEnablingRules calls this for a valid channel only,
// and for an invalid one the two-tone box is disabled and can't be clicked.
void CMemoryCh::ApplyTwoToneRule() {
    // A record may have two-tone set although no bank is defined. The box is then ticked but
    // disabled, so the tick alone must not enable the lists.
    const bool on = ui_->twoToneCheck->isChecked() && !noBankDefined_;
    for (QWidget* w : {ui_->bankSelectCombo, ui_->rxSystemCombo, ui_->txTypeCombo})
        w->setEnabled(on);
}

// A list without a selection has index -1, which is no position in the step table; aligning then
// uses the default step. Store doesn't use this fallback.
int CMemoryCh::StepIndex() const {
    const int index = ui_->stepCombo->currentIndex();
    return index >= 0 ? index : kDefaultStep;
}

void CMemoryCh::AlignFrequency() {
    const double typed = TextValue(ui_->frequencyEdit);
    // Outside the band the text stays as typed, for OK to refuse: clamping it would store a
    // frequency nobody asked for.
    if (InEditorBand(typed)) {
        const double aligned = AlignFrequencyToStep(typed, StepIndex());
        // Written even when the value is already on the grid, which brings the typed text into the
        // standard format. The note depends on the typed value, so reformatting alone shows none.
        ui_->frequencyEdit->setText(MHzText(aligned));
        frequencyNote_->setText(IsOnStepGrid(typed, StepIndex()) ? QString()
                                                                 : MovedOntoStepNote(typed, aligned));
    } else {
        frequencyNote_->clear();
    }
    // Recorded in both branches. A text outside the band thus counts as dealt with, and
    // AlignUnleftChanges doesn't take it up again.
    alignedFrequency_ = ui_->frequencyEdit->text();
    UpdateTransmitNote();
}

// Unlike the frequency, the offset has no band to be checked against, so it is aligned whatever
// its value.
void CMemoryCh::AlignOffset() {
    const double typed = TextValue(ui_->offsetEdit);
    const double aligned = AlignOffsetToStep(typed, StepIndex());
    ui_->offsetEdit->setText(MHzText(aligned));
    // Compared in whole hertz, so that rounding noise in the doubles shows no note: 0.6 and
    // 0.6000001 MHz both become 600000.
    offsetNote_->setText(std::llround(typed * 1e6) == std::llround(aligned * 1e6)
                             ? QString()
                             : MovedOntoStepNote(typed, aligned));
    alignedOffset_ = ui_->offsetEdit->text();
    UpdateTransmitNote();
}

// Any other control, or null, matches no branch and does nothing, so callers can pass
// focusWidget() unchecked. Leaving the step list aligns both edits, because both lie on the grid
// it selects.
void CMemoryCh::LeaveControl(QWidget* control) {
    if (control == ui_->frequencyEdit) {
        AlignFrequency();
    } else if (control == ui_->offsetEdit) {
        AlignOffset();
    } else if (control == ui_->stepCombo) {
        AlignFrequency();
        AlignOffset();
        // The only place that updates the step after loading; aligning a single edit leaves it
        // alone, so a pending step change is still noticed.
        alignedStep_ = ui_->stepCombo->currentIndex();
    }
}

// The step comes first because handling it aligns both edits, which makes the two text comparisons
// below unnecessary.
void CMemoryCh::AlignUnleftChanges() {
    if (ui_->stepCombo->currentIndex() != alignedStep_) {
        LeaveControl(ui_->stepCombo);
        return;
    }
    if (ui_->frequencyEdit->text() != alignedFrequency_)
        AlignFrequency();
    if (ui_->offsetEdit->text() != alignedOffset_)
        AlignOffset();
}

bool CMemoryCh::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With a modifier such as Ctrl or Shift the keys go on to the control as usual.
        if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) &&
            key->modifiers() == Qt::NoModifier) {
            // The key is consumed even when there is no channel to move to; otherwise a list at
            // the first or last channel would change its item.
            StoreAndMove(key->key() == Qt::Key_PageUp ? -1 : 1);
            return true;
        }
    }
    // A drop-down list or an edit's context menu takes the focus into its pop-up for a moment;
    // that is no leaving the control.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        LeaveControl(static_cast<QWidget*>(watched));
    // Losing the focus is only observed: the control still receives the event and does its own
    // handling.
    return QDialog::eventFilter(watched, event);
}

// Gets the keys that the focused control did not accept. Key_Return is the main key, Key_Enter the
// one on the keypad.
void CMemoryCh::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        StoreAndAccept();
        return;
    }
    QDialog::keyPressEvent(event); // Escape cancels
}

// Compares texts, not values, so typing the loaded text back in also lifts the refusal. This works
// because AlignFrequency leaves a text outside the band unchanged.
bool CMemoryCh::FrequencyRefused() const {
    return ui_->frequencyEdit->text() != loadedFrequency_ && !InEditorBand(TextValue(ui_->frequencyEdit));
}

void CMemoryCh::StoreAndAccept() {
    // Enter leaves the focus where it is, so no focus-out has aligned the current control yet. The
    // call after this one catches changes in controls that don't have the focus.
    LeaveControl(focusWidget());
    AlignUnleftChanges();
    // Checked after aligning and before Store, so a refusal leaves the channel table as it was and
    // the dialog open, with the text selected for retyping.
    if (FrequencyRefused()) {
        prompts_->Error(this, OutOfBandMessage(TextValue(ui_->frequencyEdit)));
        ui_->frequencyEdit->setFocus(Qt::OtherFocusReason);
        ui_->frequencyEdit->selectAll();
        return;
    }
    Store();
    accept();
}

void CMemoryCh::StoreAndMove(int step) {
    // At channel 0 a step of -1 gives -1, and the method returns before it has aligned or stored
    // anything.
    const int next = channel_ + step;
    if (next < 0 || next >= kChannelCount)
        return;
    // Remembered before the question below can take the focus; the caller reads it through
    // FocusedControl once the dialog has closed.
    movedFrom_ = focusWidget() ? focusWidget()->objectName() : QString();
    LeaveControl(focusWidget());
    AlignUnleftChanges();
    // Asked here because StoreAndAccept, on the same condition, only shows an error and offers no
    // way to go on.
    if (FrequencyRefused()) {
        const QString question = OutOfBandMessage(TextValue(ui_->frequencyEdit)) + QStringLiteral("\n\n") +
                                 (step < 0 ? tr("Go to the previous channel without storing this one?")
                                           : tr("Go to the next channel without storing this one?"));
        if (prompts_->YesNo(this, question) == UserPrompts::Answer::Yes) {
            // Closes without Store, so the channel keeps its earlier contents and the edits are
            // dropped.
            QDialog::done(step < 0 ? PreviousChannelUnstored : NextChannelUnstored);
            return;
        }
        ui_->frequencyEdit->setFocus(Qt::OtherFocusReason);
        ui_->frequencyEdit->selectAll();
        return;
    }
    // Must be set before StoreAndAccept: accept() calls done() at once, and done() reads it there.
    moveResult_ = step < 0 ? PreviousChannel : NextChannel;
    // Through OK's own path, so that whatever OK checks or refuses holds for a move as well.
    StoreAndAccept();
    // After a refusal the dialog stays open; a value left here would make a later plain OK end as
    // a move.
    moveResult_ = 0;
}

// Both accept() and reject() end here. Only Accepted is replaced, and only during a move, so
// Cancel keeps its own result.
void CMemoryCh::done(int result) {
    QDialog::done(result == QDialog::Accepted && moveResult_ != 0 ? moveResult_ : result);
}

// Just remembers the name; showEvent looks the control up and uses it once.
void CMemoryCh::FocusControl(const QString& objectName) {
    focusOnShow_ = objectName;
}

void CMemoryCh::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Here, not before: a hidden dialog gives the focus to its first control when it is shown.
    auto* control = focusOnShow_.isEmpty() ? nullptr : findChild<QWidget*>(focusOnShow_);
    // Cleared so that showing the dialog again doesn't pull the focus away from where the user
    // left it.
    focusOnShow_.clear();
    // A control usable on one channel can be disabled on the next, as the name edit is for the
    // VFO; the dialog's usual first focus then stands.
    if (control && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

// Updates the working record field by field and then copies it whole, so a field without a control
// here keeps what LoadRecord put there.
void CMemoryCh::Store() {
    ChannelRecord& r = eeprom_.channels.at(kEditRecord);
    r.invalid = ui_->invalidCheck->isChecked() ? 1 : 0;
    r.frequency = TextValue(ui_->frequencyEdit);
    r.setName(ui_->nameEdit->text().toLatin1().toStdString());
    StoreIndex(ui_->powerCombo, r.power);
    r.offset = TextValue(ui_->offsetEdit);
    StoreIndex(ui_->offsetShiftCombo, r.offsetShift);
    StoreIndex(ui_->stepCombo, r.step);
    StoreIndex(ui_->squelchTypeCombo, r.squelchType);
    StoreIndex(ui_->toneCombo, r.tone);
    StoreIndex(ui_->tsqCombo, r.tsq);
    StoreIndex(ui_->dcsCombo, r.dcs);
    StoreIndex(ui_->bcloCombo, r.bclo);
    StoreIndex(ui_->toneCallCombo, r.toneCall);
    StoreIndex(ui_->bandwidthCombo, r.bandwidth);
    r.skip = ui_->skipCheck->isChecked() ? 1 : 0;
    r.reverse = ui_->reverseCheck->isChecked() ? 1 : 0;
    r.twoTone = ui_->twoToneCheck->isChecked() ? 1 : 0;
    // Turns the item's text back into a zero-based index: "4" is stored as 3. An empty text is
    // caught first, since toInt would give 0 and the subtraction would wrap to 255.
    const QString bank = ui_->bankSelectCombo->currentText();
    r.twoToneBank = bank.isEmpty() ? 0 : static_cast<std::uint8_t>(bank.toInt() - 1);
    StoreIndex(ui_->rxSystemCombo, r.rxSystem);
    StoreIndex(ui_->txTypeCombo, r.txType);
    // The one assignment that changes the edited channel itself; everything before it touches only
    // the working record.
    eeprom_.channels.at(channel_) = r;
}
