#pragma once
// The DTMF dialog: DTMF speed, pause and monitor, and the ten auto-dialer memories, whose edits
// keep only the characters a DTMF keypad can send.
#include "ui/settings_dialog.h"
#include <QList>
#include <memory>

class QLineEdit;

namespace Ui {
class CDtmf;
}

class CDtmf : public SettingsDialog {
    Q_OBJECT
  public:
    CDtmf(CEeprom& eeprom, QWidget* parent = nullptr);
    ~CDtmf() override;

  protected:
    void Store() override;

  private:
    QList<QLineEdit*> MemoryEdits() const; // memories 1..10

    std::unique_ptr<Ui::CDtmf> ui_;
};
