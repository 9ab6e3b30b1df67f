#pragma once
// The VFO Setup dialog: the VFO's band limits, its channel step and the default tone, CTCSS and
// DCS. The limit edits correct themselves when they are left, so that the upper limit stays within
// 137..174 MHz, the lower within 136..173 MHz, and the upper never below the lower. A correction
// made as OK stores, which the user never saw in the edits, is said in the status bar.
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
    // The limits now shown count as seen: no word about them at OK.
    void TakeShownLimitsAsSeen();

    // The limits' texts as the user last saw them settle (typed, loaded or corrected while the
    // dialog stayed open).
    QString seenUpper_;
    QString seenLower_;

    std::unique_ptr<Ui::CVfo> ui_;
};
