#pragma once
// The "2Tone Bank" dialog: the sixteen two-tone banks, each a type (GET99 with tones A..D, MQC with
// tones A..C, or NON) and one list per tone. The tones of a bank stay distinct: no tone list offers
// a tone another list of the same bank has chosen.
#include "memory/settings_block.h"
#include "ui/settings_dialog.h"
#include <array>

class QComboBox;

class CTwoTone : public SettingsDialog {
    Q_OBJECT
  public:
    CTwoTone(CEeprom& eeprom, QWidget* parent = nullptr);

  protected:
    void Store() override;

  private:
    struct BankRow {
        QComboBox* type = nullptr;
        std::array<QComboBox*, 4> tones{};
    };

    void BuildGrid();
    // A new type brings its tone list and default tones, then the exclusion.
    void ChangeType(int bank);
    // After column `changed` of `bank` chose a tone: every other column lists the bank's tones
    // less those chosen elsewhere, and keeps its own choice.
    void ExcludeTones(int bank, int changed);
    int BankType(int bank) const; // 0 GET99, 1 MQC, anything else NON

    std::array<BankRow, kTwoToneBankCount> banks_{};
    // The dialog's own filling and selecting is no user choice: no exclusion runs for it.
    bool fillingTones_ = false;
    bool openingBanks_ = false;
};
