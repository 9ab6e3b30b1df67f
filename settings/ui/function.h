#pragma once
// The Function Setup dialog: display, beep, lamp, backlight, timers, auto power off, the
// power-on message, S meter squelch, beat shift, squelch hang time and tuning control.
#include "ui/settings_dialog.h"
#include <memory>

namespace Ui {
class CFunction;
}

class CFunction : public SettingsDialog {
    Q_OBJECT
  public:
    CFunction(CEeprom& eeprom, QWidget* parent = nullptr);
    ~CFunction() override;

  protected:
    void Store() override;

  private:
    // The message edit is only used with "Message"; it keeps its text either way.
    void ApplyMessageModeRule();

    std::unique_ptr<Ui::CFunction> ui_;
};
