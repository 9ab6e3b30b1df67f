/*
 * Edits the two-tone banks with controls built in code. The constructor builds the rows, gives
 * each bank its type and full tone lists, then selects the stored tones and only then removes
 * tones taken by other columns. Afterwards a user's new type goes to ChangeType() and a new tone
 * to ExcludeTones(), which keep the tones of a bank distinct. Two flags hold ExcludeTones() back
 * while the code fills lists itself, and Store() turns the shown texts back into tone indexes.
 */
#include "settings/ui/two_tone.h"

#include "memory/eeprom.h"
#include "settings/two_tone_tones.h"
#include "ui/combo_items.h"
#include "ui/control_help.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// BankType() returns the position in this list and the code compares it with the stored type
// constants, so the order must match them.
constexpr std::array<const char*, 3> kTypeTexts{"GET99", "MQC", "NON"};
constexpr int kNonItem = 2;
constexpr std::array<const char*, 4> kToneColumnTitles{
    QT_TRANSLATE_NOOP("CTwoTone", "Tone A"), QT_TRANSLATE_NOOP("CTwoTone", "Tone B"),
    QT_TRANSLATE_NOOP("CTwoTone", "Tone C"), QT_TRANSLATE_NOOP("CTwoTone", "Tone D")};
// Default tones of a new bank, as items of its type's list: 517.5, 547.5, 592.5, 637.5 for GET99
// and 288.5, 304.7, 330.5 for MQC.
constexpr std::array<int, 4> kDefaultToneItems{0, 2, 5, 8};

QStringList ToneTexts(int type) {
    QStringList texts;
    for (std::string_view tone : TonesOfType(type))
        texts << QString::fromLatin1(tone.data(), qsizetype(tone.size()));
    return texts;
}

// Sets -1, no selection, for an empty text and also for one the list does not hold.
void SelectText(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text));
}

} // namespace

CTwoTone::CTwoTone(CEeprom& eeprom, QWidget* parent) : SettingsDialog(eeprom, parent) {
    setWindowTitle(tr("2Tone Bank"));
    BuildGrid();

    // While this is set, ChangeType() leaves the lists whole. Were the default tones excluded
    // here, a bank stored with A at 547.5, the default of B, would no longer find that tone in A's
    // list.
    openingBanks_ = true;
    const auto& stored = eeprom_.settings.twoToneBanks;
    for (int k = 0; k < kTwoToneBankCount; ++k) {
        FillCombo(banks_[k].type, kTypeTexts);
        const std::uint8_t type = stored[k].type;
        SelectIndex(banks_[k].type, type == kTwoToneGet99 || type == kTwoToneMqc ? type : kNonItem);
        ChangeType(k);
    }
    for (int k = 0; k < kTwoToneBankCount; ++k) {
        const int columns = ToneColumnsOfType(BankType(k));
        fillingTones_ = true;
        for (int i = 0; i < columns; ++i) {
            const std::string_view tone = TwoToneText(stored[k].tones[i]);
            SelectText(banks_[k].tones[i], QString::fromLatin1(tone.data(), qsizetype(tone.size())));
        }
        fillingTones_ = false;
        // From here exclusion may run. It is called for each column because one call skips the
        // list of the column it names. If A and B are stored equal, the first call takes the tone
        // out of B's list and B ends with no selection.
        openingBanks_ = false;
        for (int c = 0; c < columns; ++c)
            ExcludeTones(k, c);
    }
    DescribeControls(this);
    FixSize(); // with the lists filled, so that their widths count
}

// The focus moves in the order the controls are added: bank by bank, type then tones A..D.
void CTwoTone::BuildGrid() {
    // The dialog comes to own the controls: widgets made without a parent get one when their
    // layout belongs to the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(12);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel(tr("Type")), 0, 1, Qt::AlignCenter);
    for (int i = 0; i < 4; ++i)
        grid->addWidget(new QLabel(tr(kToneColumnTitles[i])), 0, 2 + i, Qt::AlignCenter);

    for (int k = 0; k < kTwoToneBankCount; ++k) {
        // "Bank 1 : " .. "Bank 9 : ", then "Bank10 : ": the numbers line up as on the radio.
        auto* label = new QLabel(k < 9 ? tr("Bank %1 : ").arg(k + 1) : tr("Bank%1 : ").arg(k + 1));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, k + 1, 0);
        const QString bankName = tr("Bank %1").arg(k + 1);
        BankRow& row = banks_[k];
        row.type = new QComboBox;
        row.type->setMinimumWidth(80);
        row.type->setObjectName(QStringLiteral("bank%1TypeCombo").arg(k + 1));
        row.type->setAccessibleName(tr("%1 Type").arg(bankName));
        row.type->setToolTip(
            tr("%1: the bank's two-tone signalling. GET99 sends four tones (A to D) out of 32 "
               "between 517.5 and 967.5 Hz; MQC sends three (A to C) out of 80 between 288.5 "
               "and 2468.2 Hz; NON: the bank is not used.")
                .arg(bankName));
        label->setBuddy(row.type);
        grid->addWidget(row.type, k + 1, 1);
        // activated fires only for a user's choice, so the selecting done in code does not come
        // through here.
        connect(row.type, &QComboBox::activated, this, [this, k] { ChangeType(k); });
        for (int i = 0; i < 4; ++i) {
            QComboBox* tone = new QComboBox;
            tone->setObjectName(QStringLiteral("bank%1Tone%2Combo").arg(k + 1).arg(QChar(u'A' + i)));
            tone->setAccessibleName(bankName + QLatin1Char(' ') + tr(kToneColumnTitles[i]));
            tone->setToolTip(tr("%1, %2: one tone of the bank's call, in Hz. The tones of a bank differ from "
                                "each other.")
                                 .arg(bankName, tr(kToneColumnTitles[i])));
            tone->setMinimumWidth(80);
            grid->addWidget(tone, k + 1, 2 + i);
            connect(tone, &QComboBox::activated, this, [this, k, i] { ExcludeTones(k, i); });
            row.tones[i] = tone;
        }
    }

    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    ConnectButtons(ok, cancel);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    layout->addStretch();
    layout->addLayout(buttons);
    resize(536, 543);
}

int CTwoTone::BankType(int bank) const {
    return banks_[bank].type->currentIndex();
}

void CTwoTone::ChangeType(int bank) {
    BankRow& row = banks_[bank];
    const int type = BankType(bank);
    const int columns = ToneColumnsOfType(type);
    fillingTones_ = true;
    const QStringList tones = ToneTexts(type);
    // All four columns are visited, so a column the new type lacks is emptied and disabled. The
    // defaults are positions in the full list and must be set before ExcludeTones() shortens it.
    for (int i = 0; i < 4; ++i) {
        row.tones[i]->setEnabled(i < columns);
        FillCombo(row.tones[i], i < columns ? tones : QStringList{});
        if (i < columns)
            row.tones[i]->setCurrentIndex(kDefaultToneItems[i]);
    }
    fillingTones_ = false;
    for (int c = 0; c < columns; ++c)
        ExcludeTones(bank, c);
}

void CTwoTone::ExcludeTones(int bank, int changed) {
    if (fillingTones_ || openingBanks_)
        return;
    BankRow& row = banks_[bank];
    const int type = BankType(bank);
    const int columns = ToneColumnsOfType(type);
    std::array<QString, 4> chosen;
    fillingTones_ = true;
    // Each choice is read before the refill replaces the items it came from. After a user's choice
    // the changed column needs no refill: its list already lacks the others' choices, which have
    // not moved.
    for (int i = 0; i < columns; ++i) {
        chosen[i] = row.tones[i]->currentText();
        if (i != changed)
            FillCombo(row.tones[i], ToneTexts(type));
    }
    for (int i = 0; i < columns; ++i) {
        if (i == changed)
            continue;
        for (int j = 0; j < columns; ++j) {
            // A list's own choice (j == i) stays and an empty choice removes nothing. With four
            // different GET99 tones chosen, each list handled here keeps 29 of its 32 items.
            const int item = j == i || chosen[j].isEmpty() ? -1 : row.tones[i]->findText(chosen[j]);
            if (item >= 0)
                row.tones[i]->removeItem(item);
        }
    }
    // Removing items shifts the positions after them, so each choice is found again by its text.
    for (int i = 0; i < columns; ++i)
        SelectText(row.tones[i], chosen[i]);
    fillingTones_ = false;
}

void CTwoTone::Store() {
    for (int k = 0; k < kTwoToneBankCount; ++k) {
        TwoToneBank& bank = eeprom_.settings.twoToneBanks[k];
        const int type = BankType(k);
        if (type != kTwoToneGet99 && type != kTwoToneMqc) {
            bank.type = kTwoToneNon;
            // An unused bank is cleared, so tones of an earlier type do not linger in the settings
            // block.
            bank.tones = {0, 0, 0, 0};
            continue;
        }
        bank.type = static_cast<std::uint8_t>(type);
        for (int i = 0; i < 4; ++i) {
            // The named byte array keeps the characters alive while the string_view reads them. A
            // column beyond the type, such as D for MQC, is stored as 0.
            const QByteArray text = banks_[k].tones[i]->currentText().toLatin1();
            bank.tones[i] = static_cast<std::uint8_t>(
                i < ToneColumnsOfType(type) ? TwoToneIndex(std::string_view(text.data(), text.size())) : 0);
        }
    }
}
