#pragma once
// The Startup dialog: how the radio starts (mode, mode lock, Call CH key, the channel shown in
// memory or channel display mode, key lock, squelch levels and the two reset flags).
#include "ui/settings_dialog.h"
#include <memory>

namespace Ui {
class CStartup;
}

class CStartup : public SettingsDialog {
    Q_OBJECT
  public:
    // Opening already moves a start-up channel that is not in use to 1000, even when the dialog
    // is then cancelled, as encoding would write 1000 for it anyway.
    CStartup(CEeprom& eeprom, QWidget* parent = nullptr);
    ~CStartup() override;

  protected:
    void Store() override;

  private:
    std::unique_ptr<Ui::CStartup> ui_;
};
