#pragma once
// The Scan Setup dialog: the eight scan settings, one drop-down list each.
#include "ui/settings_dialog.h"
#include <QList>
#include <cstdint>
#include <memory>

class QComboBox;

namespace Ui {
class CScan;
}

class CScan : public SettingsDialog {
    Q_OBJECT
  public:
    CScan(CEeprom& eeprom, QWidget* parent = nullptr);
    ~CScan() override;

  protected:
    void Store() override;

  private:
    // Each list with the settings field it edits, in the order of the dialog.
    QList<std::pair<QComboBox*, std::uint8_t*>> Fields();

    std::unique_ptr<Ui::CScan> ui_;
};
