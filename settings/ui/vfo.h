#pragma once
// The "VFO Setup" dialog: the VFO's band limits, its channel step and the default tone, CTCSS and
// DCS. The limit edits correct themselves when they are left, so that the upper limit stays within
// 137..174 MHz, the lower within 136..173 MHz, and the upper never below the lower.
#include "ui/settings_dialog.h"
#include <memory>

namespace Ui {
class CVfo;
}

class CVfo : public SettingsDialog {
    Q_OBJECT
  public:
    CVfo(CEeprom& eeprom, QWidget* parent = nullptr);
    ~CVfo() override;

  protected:
    void Store() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CheckUpperLimit();
    void CheckLowerLimit();

    std::unique_ptr<Ui::CVfo> ui_;
};
