#pragma once
// CCommunication: the modal READ / WRITE window. It starts the transfer 100 ms after it opens,
// runs it on a worker thread, shows the progress, reports a failure in a message box of its own,
// and ends with Accepted only when the transfer's result is 0. It cannot be closed or cancelled
// while the transfer runs: no close box, Enter and Escape do nothing.
#include "link/relay.h"
#include "link/ui/radio_port.h"
#include "link/ui/transfer_runner.h"
#include "link/verified_write.h"
#include "memory/eeprom.h"
#include "memory/image.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class UserPrompts;

// Beside the bar: how far the transfer is and, once it has run long enough to tell, about how
// long it has left, reckoned from the time the positions so far took ("37%, 3 s left").
QString TransferProgressText(int position, int maximum, qint64 elapsedMs);

class CCommunication : public QDialog {
    Q_OBJECT
  public:
    enum Mode { kRead = 0, kWrite = 1 };
    // transferResult() when the user declined the write after reading first.
    static constexpr int kResultDeclined = -2;

    // A read fills buffers.image (restored from the backup when it fails); a write sends
    // eeprom.image(), which is buffers.image.
    CCommunication(Mode mode, CRelay& relay, CEeprom& eeprom, ImageBuffers& buffers, RadioPort port,
                   UserPrompts& prompts, QWidget* parent = nullptr);

    // Write mode: read the radio first into a buffer of its own, save it as a before-write backup,
    // and write only when `preview` (given what the radio holds and what the write would leave
    // there) says so. A radio that already holds the rows a write sends is told so and not written.
    using Preview = std::function<bool(const RadioImage& radio, const RadioImage& toBeWritten)>;
    void SetReadFirst(Preview preview);

    // The transfer's result code once the window has ended; -1 before.
    int transferResult() const { return result_; }
    // How the last write went, its verification included.
    const WriteReport& writeReport() const { return report_; }
    // Why a backup could not be saved, or empty.
    const QString& backupError() const { return backupError_; }
    QProgressBar* progressBar() const { return progress_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The caption and text of a read or a write; a read-before-write shows both in turn.
    void ShowDirection(Mode direction);
    void StartTransfer();
    void OnProgress(int position);
    void StartWrite();
    void OnFinished(int result);
    // After the read of a read-before-write: end, or go on to the write.
    void OnReadFirstFinished(int result);
    void SaveBackupOnWorker(const RadioImage& image, int kind);
    void End(int result);

    Mode mode_;
    CRelay& relay_;
    CEeprom& eeprom_;
    ImageBuffers& buffers_;
    RadioPort port_;
    UserPrompts& prompts_;
    QLabel* text_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressText_ = nullptr;
    QElapsedTimer phaseClock_; // since the bar last started from 0
    TransferRunner runner_;
    bool started_ = false;
    int result_ = -1;
    Preview preview_;
    bool readingFirst_ = false;
    std::unique_ptr<RadioImage> radio_; // what the radio held, read first
    WriteReport report_;
    QString backupError_;
    // The first backup this window saved (a write's before-write one, else its write one): the
    // only one the partly-written hint may name.
    std::string backupTaken_;
};
