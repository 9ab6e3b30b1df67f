#pragma once
// CUpdate: the "Update Software" dialog. It reads a firmware file (Intel HEX) into the firmware
// image, shows what it would flash (data bytes, addresses, blocks, CRC-32), remembers the file's
// path for the next run, and, once the user has said yes, sends the image to the radio on a worker
// thread while its buttons are disabled and its progress bar moves. Enter never starts an update.
#include "link/firmware_file.h"
#include "link/relay.h"
#include "link/ui/radio_port.h"
#include "link/ui/transfer_runner.h"

#include <QDialog>
#include <atomic>
#include <cstdint>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class UserPrompts;

class CUpdate : public QDialog {
    Q_OBJECT
  public:
    // `firmware` and `firmwarePath` outlive the dialog; the path changes only when Read File
    // reads a file. The port is resolved from `comPort` when the update starts.
    CUpdate(CRelay& relay, FirmwareImage& firmware, std::string& firmwarePath, std::uint16_t comPort,
            UserPrompts& prompts, QWidget* parent = nullptr);

    QLabel* fileLabel() const { return fileLabel_; }
    // The summary of the file read: data bytes, address range, blocks sent, CRC-32; empty with
    // "FILE : Non".
    QLabel* dataBytesLabel() const { return dataBytes_; }
    QLabel* addressRangeLabel() const { return addressRange_; }
    QLabel* blocksLabel() const { return blocks_; }
    QLabel* crcLabel() const { return crc_; }
    QProgressBar* progressBar() const { return progress_; }
    QPushButton* updateButton() const { return updateButton_; }
    QPushButton* readFileButton() const { return readFileButton_; }
    QPushButton* exitButton() const { return exitButton_; }
    bool updating() const { return runner_.Running(); }

    void OnReadFile();
    void OnUpdateSoftware();

  signals:
    // After the update has ended and the dialog is idle again.
    void updateFinished(int result);

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void ShowFile(const FirmwareRead& read);
    // Yes to "Flash ... CRC-32 ...?", No by default.
    bool ConfirmUpdate();
    bool FileLoaded() const;
    void SetButtonsEnabled(bool enabled);
    void OnProgress(int position);
    void OnFinished(int result);

    CRelay& relay_;
    FirmwareImage& firmware_;
    std::string& firmwarePath_;
    std::uint16_t comPort_;
    UserPrompts& prompts_;
    QLabel* fileLabel_ = nullptr;
    QLabel* dataBytes_ = nullptr;
    QLabel* addressRange_ = nullptr;
    QLabel* blocks_ = nullptr;
    QLabel* crc_ = nullptr;
    FirmwareSummary summary_;
    QProgressBar* progress_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QPushButton* readFileButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    TransferRunner runner_;
    RadioPort port_;
    // Set by the update's thread once the radio took the start command: a failure after it leaves
    // a partly written firmware.
    std::atomic<bool> started_{false};
};
