#pragma once
// CCommunication: the modal READ / WRITE window. It starts the transfer 100 ms after it opens,
// runs it on a worker thread, shows the progress, reports a failure in a message box of its own,
// and ends with Accepted only when the transfer's result is 0. It cannot be closed or cancelled
// while the transfer runs: no close box, Enter and Escape do nothing.
#include "link/relay.h"
#include "link/ui/radio_port.h"
#include "link/ui/transfer_runner.h"
#include "memory/eeprom.h"
#include "memory/image.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class UserPrompts;

class CCommunication : public QDialog {
    Q_OBJECT
  public:
    enum Mode { kRead = 0, kWrite = 1 };

    // A read fills buffers.image (restored from the backup when it fails); a write sends
    // eeprom.image(), which is buffers.image.
    CCommunication(Mode mode, CRelay& relay, CEeprom& eeprom, ImageBuffers& buffers, RadioPort port,
                   UserPrompts& prompts, QWidget* parent = nullptr);

    // The transfer's result code once the window has ended; -1 before.
    int transferResult() const { return result_; }
    QProgressBar* progressBar() const { return progress_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void StartTransfer();
    void OnProgress(int position);
    void OnFinished(int result);

    Mode mode_;
    CRelay& relay_;
    CEeprom& eeprom_;
    ImageBuffers& buffers_;
    RadioPort port_;
    UserPrompts& prompts_;
    QLabel* text_ = nullptr;
    QProgressBar* progress_ = nullptr;
    TransferRunner runner_;
    bool started_ = false;
    int result_ = -1;
};
