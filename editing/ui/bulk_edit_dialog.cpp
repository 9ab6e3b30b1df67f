/*
 * Builds a grid of check box, label and control rows and turns the ticked ones into the fields of
 * a bulk change. A tick or a changed value runs UpdateResult(), which reads the fields, lists the
 * values a new step would move and then counts the effect on a copy of the channels. That order
 * matters, because Rows() leaves out the channels that ShowMoves() has just collected in moved_.
 * The dialog does not write to the eeprom; the caller takes Rows() and Fields() once it is
 * accepted.
 */
#include "editing/ui/bulk_edit_dialog.h"

#include "memory/eeprom.h"
#include "memory/step_alignment.h"
#include "memory/value_tables.h"
#include "ui/channel_field_widgets.h"
#include "ui/combo_items.h"
#include "ui/frequency_notes.h"
#include "ui/value_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QStringList Texts(std::span<const char* const> table) {
    QStringList items;
    for (const char* text : table)
        items << QString::fromLatin1(text);
    return items;
}

// "VFO" .. "PR", "CH0" .. "CH499", as the list names the rows.
QString RowName(int index) {
    const QString label = QString::fromStdString(ChannelLabel(index));
    return index < kFirstMemoryChannel ? label : QStringLiteral("CH") + label;
}

// Banks of another type are left out of Bank Select, and if none remains the four two-tone rows
// are locked.
bool BankDefined(std::uint8_t type) {
    return type == kTwoToneGet99 || type == kTwoToneMqc;
}

} // namespace

BulkEditDialog::BulkEditDialog(const CEeprom& eeprom, const std::vector<int>& rows, QWidget* parent)
    : QDialog(parent), eeprom_(eeprom), selected_(rows) {
    setObjectName(QStringLiteral("bulkEditDialog"));
    setWindowTitle(tr("Edit Selected Channels"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    grid_->setColumnStretch(2, 1);
    layout->addLayout(grid_);

    const QStringList onOff = Texts(kOnOffTexts);
    power_ = AddCombo("Power", "power", Texts(kPowerTexts));
    const RowHead offsetHead = AddRowHead("Offset", "offset");
    offset_ = new QLineEdit(this);
    MakeMHzEdit(offset_, kOffsetTextLength);
    offset_->setText(MHzText(0.6));
    AddField(offsetHead, "offset", offset_);
    offsetShift_ = AddCombo("Offset Shift", "offsetShift", Texts(kShiftTexts));
    step_ = AddCombo("CH Step", "step", StepTexts());
    squelchType_ = AddCombo("Squelch Type", "squelchType", Texts(kSquelchTypeTexts));
    tone_ = AddCombo("Tone", "tone", Texts(kCtcssTones));
    tsq_ = AddCombo("TSQ", "tsq", Texts(kCtcssTones));
    dcs_ = AddCombo("DCS", "dcs", Texts(kDcsCodes));
    bclo_ = AddCombo("BCLO", "bclo", onOff);
    toneCall_ = AddCombo("Tone Call", "toneCall", Texts(kToneCallTexts));
    bandwidth_ = AddCombo("WIDE/NARROW", "bandwidth", Texts(kBandwidthTexts));
    skip_ = AddCombo("Skip CH", "skip", onOff);
    reverse_ = AddCombo("Reverse ON/OFF", "reverse", onOff);
    // The entries are bank numbers counted from 1 with the undefined banks left out, so an entry's
    // position is not its bank. With banks 2 and 5 defined the list holds "2" at position 0 and
    // "5" at position 1, which is why Fields() reads this list by its text.
    QStringList banks;
    for (int k = 0; k < kTwoToneBankCount; ++k)
        if (BankDefined(eeprom.settings.twoToneBanks[k].type))
            banks << QString::number(k + 1);
    twoTone_ = AddCombo("2Tone", "twoTone", onOff);
    bank_ = AddCombo("Bank Select", "bankSelect", banks);
    rxSystem_ = AddCombo("Rx System", "rxSystem", Texts(kRxSystemTexts));
    txType_ = AddCombo("Tx Type", "txType", Texts(kTxTypeTexts));
    // As in the editor: without a defined bank there is no two-tone function to set up.
    if (banks.isEmpty()) {
        // Disabling the check box is enough to keep these fields out of the result, since
        // Checked() asks for a box that is both ticked and enabled.
        for (const Row& row : rows_)
            if (row.control == twoTone_ || row.control == bank_ || row.control == rxSystem_ ||
                row.control == txType_) {
                row.check->setEnabled(false);
                row.label->setEnabled(false);
            }
    }
    SelectIndex(step_, kDefaultStep);
    SelectIndex(tone_, kDefaultTone);
    SelectIndex(tsq_, kDefaultTone);
    // A list without a current entry gets its first one, so that ticking its box gives a value at
    // once. An empty bank list stays without a current entry.
    for (QComboBox* c : {power_, offsetShift_, squelchType_, dcs_, bclo_, toneCall_, bandwidth_, skip_,
                         reverse_, twoTone_, bank_, rxSystem_, txType_})
        if (c->currentIndex() < 0 && c->count() > 0)
            c->setCurrentIndex(0);

    AddMoveList(layout);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("resultLine"));
    layout->addWidget(result_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    // Connected after the start values are set and after ok_ and result_ exist, because
    // UpdateResult() uses both and would otherwise run while the dialog is half built.
    for (const Row& row : rows_) {
        connect(row.check, &QCheckBox::toggled, this, &BulkEditDialog::UpdateResult);
        if (auto* combo = qobject_cast<QComboBox*>(row.control))
            connect(combo, &QComboBox::currentIndexChanged, this, &BulkEditDialog::UpdateResult);
        else if (auto* edit = qobject_cast<QLineEdit*>(row.control))
            connect(edit, &QLineEdit::textChanged, this, &BulkEditDialog::UpdateResult);
    }
    connect(leaveMoved_, &QCheckBox::toggled, this, &BulkEditDialog::UpdateResult);
    // Nothing has been toggled yet, so this first call is what disables OK, hides the empty list
    // of moves and fills the result line.
    UpdateResult();
}

void BulkEditDialog::AddMoveList(QVBoxLayout* layout) {
    movesLabel_ = new QLabel(this);
    movesLabel_->setObjectName(QStringLiteral("movesLabel"));
    layout->addWidget(movesLabel_);
    moves_ = new QStandardItemModel(0, 3, this);
    moves_->setHorizontalHeaderLabels(
        {ColumnCaption("CH"), tr("Value"), QStringLiteral("%1 \u2192 %2").arg(tr("Now"), tr("On OK"))});
    movesView_ = new QTableView(this);
    movesView_->setObjectName(QStringLiteral("movesView"));
    movesView_->setAccessibleName(tr("Values the new step moves"));
    movesView_->setModel(moves_);
    movesView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    movesView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    movesView_->verticalHeader()->hide();
    movesView_->horizontalHeader()->setStretchLastSection(true);
    movesLabel_->setBuddy(movesView_);
    layout->addWidget(movesView_);
    leaveMoved_ = new QCheckBox(tr("Leave these channels unchanged"), this);
    leaveMoved_->setObjectName(QStringLiteral("leaveMovedCheck"));
    // Moving a frequency is seldom what a change of step was meant to do.
    leaveMoved_->setChecked(true);
    layout->addWidget(leaveMoved_);
}

// Rebuilds moved_, which Rows() depends on, together with the visible list. A channel can have two
// moves, one for its frequency and one for its offset, and comparing with back() merges them:
// moves for channels 5, 5 and 8 give {5, 8}. This needs the moves to come in ascending channel
// order, as does the binary search in Rows().
void BulkEditDialog::ShowMoves(const std::vector<StepMove>& moves) {
    moved_.clear();
    for (const StepMove& m : moves)
        if (moved_.empty() || moved_.back() != m.index)
            moved_.push_back(m.index);
    moves_->setRowCount(0);
    for (const StepMove& m : moves)
        moves_->appendRow({new QStandardItem(RowName(m.index)),
                           new QStandardItem(ColumnCaption(m.offset ? "Offset" : "Frequency")),
                           new QStandardItem(MovedOntoStepNote(m.before, m.after))});
    // The rows get their final heights first, because the fixed height of the view is summed from
    // them below.
    movesView_->resizeColumnsToContents();
    movesView_->resizeRowsToContents();
    // Every move in view up to six; more scroll.
    const int shown = std::min(moves_->rowCount(), 6);
    int height = movesView_->horizontalHeader()->sizeHint().height() + 2 * movesView_->frameWidth();
    for (int row = 0; row < shown; ++row)
        height += movesView_->rowHeight(row);
    movesView_->setFixedHeight(height);
    // Counts channels, not list rows: a channel whose frequency and offset both move is one
    // channel here but two rows above.
    const int count = int(moved_.size());
    movesLabel_->setText(tr("The new step moves the values of %n channel(s):", nullptr, count));
    for (QWidget* w : {static_cast<QWidget*>(movesLabel_), static_cast<QWidget*>(movesView_),
                       static_cast<QWidget*>(leaveMoved_)})
        w->setVisible(count > 0);
}

// Uses the moved_ of the latest ShowMoves() call. While no move is listed the result is the whole
// selection, whatever the check box says, so its hidden tick does no harm.
std::vector<int> BulkEditDialog::Rows() const {
    if (!leaveMoved_->isChecked())
        return selected_;
    std::vector<int> rows;
    for (int row : selected_)
        if (!std::binary_search(moved_.begin(), moved_.end(), row))
            rows.push_back(row);
    return rows;
}

void BulkEditDialog::UpdateResult() {
    bool ticked = false;
    for (const Row& row : rows_)
        ticked = ticked || (row.check->isChecked() && row.check->isEnabled());
    ok_->setEnabled(ticked);
    const BulkFields fields = Fields();
    // The moves are worked out for the whole selection rather than for Rows(). Otherwise ticking
    // "Leave these channels unchanged" would take those channels out of the very list it refers
    // to, and the check box would vanish with it.
    ShowMoves(StepMoves(eeprom_.channels, selected_, fields));
    // Applied to a copy: a channel that already holds the values does not count as changing.
    ChannelTable channels = eeprom_.channels;
    // Rows() has to be called after ShowMoves(), or the count would rest on the moves of the
    // previous step.
    const BulkResult result = BulkApply(channels, Rows(), fields);
    result_->setText(tr("%1 selected channels in use will change; %2 empty or unused skipped.")
                         .arg(result.change.channels.size())
                         .arg(result.skipped));
    result_->setAccessibleName(result_->text());
}

QComboBox* BulkEditDialog::AddCombo(const char* label, const char* name, const QStringList& items) {
    const RowHead head = AddRowHead(label, name);
    auto* combo = new QComboBox(this);
    FillCombo(combo, items);
    AddField(head, name, combo);
    return combo;
}

// Makes the first two cells of a row but does not place them; AddField() does that along with the
// control. The name is a stem for the object names: "power" gives powerCheck and powerLabel here
// and powerCombo in AddField(), while "offset" ends in offsetEdit.
BulkEditDialog::RowHead BulkEditDialog::AddRowHead(const char* label, const char* name) {
    // The text is a label beside the check box rather than the check box's own: on Linux a
    // screen reader names a drop-down list by the label whose buddy it is (its own name is its
    // value), and only a label can be a buddy. Created before the field, so that Tab and a screen
    // reader meet the check box, the label and the field in this order.
    auto* check = new QCheckBox(this);
    check->setObjectName(QString::fromLatin1(name) + QStringLiteral("Check"));
    check->setAccessibleName(tr(label));
    auto* text = new QLabel(tr(label), this);
    text->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    // A click on the text toggles the check box, as a check box's own text does.
    text->installEventFilter(this);
    return {check, text};
}

// Places the row and enters it in rows_, the list that UpdateResult(), Checked() and the event
// filter search. A control that is not entered here would never count as checked. It starts
// disabled to match its unticked box and follows the box from then on.
void BulkEditDialog::AddField(const RowHead& head, const char* name, QWidget* control) {
    control->setObjectName(QString::fromLatin1(name) +
                           (qobject_cast<QLineEdit*>(control) ? "Edit" : "Combo"));
    control->setAccessibleName(head.label->text());
    head.label->setBuddy(control);
    control->setEnabled(false);
    connect(head.check, &QCheckBox::toggled, control, &QWidget::setEnabled);
    // Read once for the three cells, because adding the first widget grows the grid and a second
    // call would give the next row. An empty QGridLayout already reports one row, so the first
    // field goes into row 1.
    const int row = grid_->rowCount();
    grid_->addWidget(head.check, row, 0);
    grid_->addWidget(head.label, row, 1);
    grid_->addWidget(control, row, 2);
    rows_.push_back({head.check, head.label, control});
}

bool BulkEditDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const Row& row : rows_)
            if (row.label == watched && row.check->isEnabled()) {
                // click() emits toggled as a real click on the box does, so the control is
                // unlocked and the result updated through the same connections.
                row.check->click();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

// A box that is ticked but disabled counts as unchecked, and so does a control that has no row.
bool BulkEditDialog::Checked(const QWidget* control) const {
    for (const Row& row : rows_)
        if (row.control == control)
            return row.check->isChecked() && row.check->isEnabled();
    return false;
}

BulkFields BulkEditDialog::Fields() const {
    BulkFields f;
    // Stores the position in the list, cast to the type the field holds, and leaves the field
    // untouched when its box is not ticked. This fits lists whose order is that of their table;
    // Bank Select is not one of them.
    auto index = [this](const QComboBox* combo, auto& field) {
        if (Checked(combo) && combo->currentIndex() >= 0)
            field = static_cast<std::remove_reference_t<decltype(*field)>>(combo->currentIndex());
    };
    index(power_, f.power);
    if (Checked(offset_))
        f.offset = DecimalValue(offset_->text().toStdString());
    index(offsetShift_, f.offsetShift);
    index(step_, f.step);
    index(squelchType_, f.squelchType);
    index(tone_, f.tone);
    index(tsq_, f.tsq);
    index(dcs_, f.dcs);
    index(bclo_, f.bclo);
    index(toneCall_, f.toneCall);
    index(bandwidth_, f.bandwidth);
    index(skip_, f.skip);
    index(reverse_, f.reverse);
    index(twoTone_, f.twoTone);
    // The list counts banks from 1 and the field from 0, so the entry "3" is stored as 2. Without
    // the test for an empty text, toInt() would give 0 and the cast of -1 would store bank 255.
    if (Checked(bank_) && !bank_->currentText().isEmpty())
        f.twoToneBank = static_cast<std::uint8_t>(bank_->currentText().toInt() - 1);
    index(rxSystem_, f.rxSystem);
    index(txType_, f.txType);
    return f;
}
