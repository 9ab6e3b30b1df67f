/*
 * Shows a modal progress window and runs one transfer behind it on a worker. Showing the window
 * starts a short timer, and StartTransfer then picks a plain read, a plain write, or a read
 * followed by a preview and a write. The worker's lambdas fill members such as radio_, report_ and
 * the backup results; the window reads them only after the runner has reported the end. OnProgress
 * moves the bar, and OnFinished shows any error and passes the code to End, which closes the
 * window. Until then, keys and close requests can't end it.
 */
#include "link/ui/communication_dlg.h"
#include "ui/dialog_keys.h"

#include "files/backups.h"
#include "link/transfers.h"
#include "link/ui/link_texts.h"
#include "ui/user_prompts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

namespace {
// 225 x 57 dialog units.
constexpr int kWidth = 338;
constexpr int kHeight = 93;
// The window is on screen before the port is touched.
constexpr int kStartDelayMs = 100;
} // namespace

// Asking for a customized frame with only a title leaves the window without a close box. The
// relay, the EEPROM, the buffers and the prompts are held by reference and must outlive the
// window.
CCommunication::CCommunication(Mode mode, CRelay& relay, CEeprom& eeprom, ImageBuffers& buffers,
                               RadioPort port, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), mode_(mode), relay_(relay),
      eeprom_(eeprom), buffers_(buffers), port_(std::move(port)), prompts_(prompts) {
    setObjectName(QStringLiteral("communicationDialog"));
    setModal(true);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("transferText"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("transferProgress"));
    // Must follow the creation of both the label and the bar, since it sets the text of one and
    // the accessible name of the other.
    ShowDirection(mode_);
    progress_->setRange(0, kTransferProgressMaximum);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("progressText"));
    // Room for the longest text from the start, so that the bar never jumps.
    progressText_->setMinimumWidth(progressText_->fontMetrics().horizontalAdvance(
        TransferProgressText(kTransferProgressMaximum - 1, kTransferProgressMaximum, 999999)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    auto* bar = new QHBoxLayout;
    bar->addWidget(progress_, 1);
    bar->addWidget(progressText_);
    layout->addLayout(bar);
    // The classic size, or larger where a translation's text needs it.
    setFixedSize(QSize(kWidth, kHeight).expandedTo(sizeHint()));

    connect(&runner_, &TransferRunner::progress, this, &CCommunication::OnProgress);
    connect(&runner_, &TransferRunner::finished, this, &CCommunication::OnFinished);
}

void CCommunication::ShowDirection(Mode direction) {
    setWindowTitle(direction == kWrite ? tr("WRITE") : tr("READ"));
    text_->setText(direction == kWrite ? tr("Write data from PC -> Radio")
                                       : tr("Read data from Radio -> PC"));
    progress_->setAccessibleName(text_->text());
}

// Call this before the timer of the first show fires: StartTransfer looks at preview_ once to
// choose the path. It matters only in write mode.
void CCommunication::SetReadFirst(Preview preview) {
    preview_ = std::move(preview);
    // Reading first is a read, and shows as one from the start until the write begins.
    ShowDirection(kRead);
}

namespace {
// The CLI's PartlyWrittenDetail() as a window says it.
QString PartlyWrittenText(const std::string& backupPath) {
    // Without a saved backup there is no file to name, so the text offers only writing again.
    if (backupPath.empty())
        return CCommunication::tr("The radio now holds a partly written memory. Writing again restores it.");
    return CCommunication::tr("The radio now holds a partly written memory. Writing again, or writing the "
                              "backup %1, restores it.")
        .arg(QString::fromStdString(backupPath));
}

// The core's BackupResult::error as a window says it.
QString BackupErrorText(const BackupResult& saved) {
    const QString path = QString::fromStdString(saved.failedPath);
    // strerror gives text in the encoding of the C locale, hence the conversion from the local
    // 8-bit form.
    const QString reason = QString::fromLocal8Bit(std::strerror(saved.sysError));
    switch (saved.failure) {
    case BackupResult::Failure::Folder:
        return CCommunication::tr("%1 cannot be created: %2").arg(path, reason);
    case BackupResult::Failure::File:
        return CCommunication::tr("%1 cannot be written: %2").arg(path, reason);
    case BackupResult::Failure::Untrusted:
        return saved.trust == FolderTrust::OtherOwner
                   ? CCommunication::tr("%1 is not used for backups: it belongs to another user").arg(path)
                   : CCommunication::tr("%1 is not used for backups: others may write to it").arg(path);
    // No failure kind to translate: the core's own text is used below.
    case BackupResult::Failure::None:
        break;
    }
    return QString::fromStdString(saved.error);
}
} // namespace

void CCommunication::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once, for instance after being hidden; the flag keeps a
    // second show from starting another transfer.
    if (!started_) {
        started_ = true;
        QTimer::singleShot(kStartDelayMs, this, &CCommunication::StartTransfer);
    }
}

// Runs on the worker thread; the window reads backupError_ only once the transfer has finished.
void CCommunication::SaveBackupOnWorker(const RadioImage& image, int kind) {
    BackupResult saved = SaveBackup(image, static_cast<BackupKind>(kind), port_.name());
    // The first saved path wins. When the radio is read first, that is the copy of its old
    // contents, and the backup made later by the write does not replace it. This is the file that
    // the message about a partly written memory names.
    if (saved.saved && backupTaken_.empty())
        backupTaken_ = saved.path;
    // The first error is kept in the same way, so a later one does not hide it.
    if (!saved.saved && backupError_.isEmpty())
        backupError_ = BackupErrorText(saved);
}

void CCommunication::StartTransfer() {
    // A write with a preview runs as two separate jobs, because the preview has to be shown by the
    // window between them. The flag tells OnFinished which of the two has ended.
    if (mode_ == kWrite && preview_) {
        readingFirst_ = true;
        runner_.Start([this](const ProgressFn& progress) {
            // What the write would refuse (the TQ-7440XE band) is refused before the read.
            if (int r = CheckBeforeWrite(relay_, port_.device, eeprom_); r != kResultOk)
                return r;
            ReadFirstResult first = ReadRadioFirst(relay_, port_.device, eeprom_.image(), progress);
            if (first.result == kResultOk) {
                // Moved into the member first, since the backup below reads from it and the window
                // needs it for the comparison and the preview. It is set only on success.
                radio_ = std::move(first.radio);
                SaveBackupOnWorker(*radio_, static_cast<int>(BackupKind::BeforeWrite));
            }
            return first.result;
        });
    } else if (mode_ == kWrite) {
        StartWrite();
    } else {
        runner_.Start([this](const ProgressFn& progress) {
            // The backup is made only of a complete read; after a failed one the buffers hold the
            // earlier image again.
            int result = ReadFromRadio(relay_, port_.device, buffers_, progress);
            if (result == kResultOk)
                SaveBackupOnWorker(buffers_.image, static_cast<int>(BackupKind::Read));
            return result;
        });
    }
}

QString TransferProgressText(int position, int maximum, qint64 elapsedMs) {
    // Widened before the multiplication, so that a large position can't overflow an int. A maximum
    // of zero gives 0% instead of a division by zero.
    const int percent = maximum > 0 ? int(qint64(position) * 100 / maximum) : 0;
    // The first rows and the first half second say too little about the pace.
    if (position <= 0 || position >= maximum || elapsedMs < 500 || position * 20 < maximum)
        return QCoreApplication::translate("CCommunication", "%1%").arg(percent);
    // Assumes that the rest runs at the average pace so far: at position 273 of 1092 after 10,000
    // ms, 10,000 * 819 / 273 leaves 30,000 ms, shown as 25% and 30 s. With that maximum, estimates
    // begin at position 55. The seconds are rounded up, so 1 to 1,000 ms show as 1 s.
    const qint64 leftMs = elapsedMs * (maximum - position) / position;
    return QCoreApplication::translate("CCommunication", "%1%, %2 s left")
        .arg(percent)
        .arg((leftMs + 999) / 1000);
}

void CCommunication::OnProgress(int position) {
    // The transfer reports 0 as it closes the port; the bar keeps where it stopped until the
    // message has been read (End).
    if (position == 0)
        return;
    // The clock starts with the first position of a phase, not with the job, so opening the port
    // and the queries before it don't spoil the estimate. The bar's old value is tested here, so
    // it must be updated after this.
    if (progress_->value() == 0 || !phaseClock_.isValid())
        phaseClock_.start();
    progressText_->setText(TransferProgressText(position, progress_->maximum(), phaseClock_.elapsed()));
    progress_->setAccessibleDescription(progressText_->text());
    progress_->setValue(position);
}

void CCommunication::StartWrite() {
    // Cleared before the job starts; otherwise OnFinished would treat the end of the write as the
    // end of the read and show the preview again.
    readingFirst_ = false;
    ShowDirection(kWrite);
    progress_->setValue(0);
    // Together with the bar at zero, this makes the write measure its own pace instead of going on
    // with the clock of the read.
    phaseClock_.invalidate();
    runner_.Start([this](const ProgressFn& progress) {
        // The whole report is kept, not just its code, because OnFinished also needs to know
        // whether the write had started.
        report_ = VerifiedWrite(relay_, port_.device, eeprom_, progress, [this](const RadioImage& image) {
            SaveBackupOnWorker(image, static_cast<int>(BackupKind::Write));
        });
        return report_.result;
    });
}

void CCommunication::OnFinished(int result) {
    if (readingFirst_) {
        OnReadFirstFinished(result);
        return;
    }
    if (result == kResultOpenError) {
        prompts_.Error(this, LinkText(TransferMessage(result)),
                       OpenErrorDetail(port_, relay_.LastOpenError()));
    } else if (result != kResultOk) {
        // Only a missing reply has a detail of its own. A write that had started adds the warning
        // about the partly written memory, after a blank line if there is already a detail; a
        // write refused before that gets no such warning.
        QString detail = result == kResultNoReply ? NoReplyDetail(port_, relay_.LastNoReply()) : QString();
        if (mode_ == kWrite && report_.started)
            detail +=
                (detail.isEmpty() ? QString() : QStringLiteral("\n\n")) + PartlyWrittenText(backupTaken_);
        prompts_.Error(this, LinkText(TransferMessage(result)), detail);
    }
    // Comes after the message, so the bar still shows how far the transfer got while the message
    // is read.
    End(result);
}

void CCommunication::OnReadFirstFinished(int result) {
    if (result != kResultOk) {
        prompts_.Error(this, LinkText(TransferMessage(result)),
                       result == kResultOpenError ? OpenErrorDetail(port_, relay_.LastOpenError())
                       : result == kResultNoReply ? NoReplyDetail(port_, relay_.LastNoReply())
                                                  : QString());
        End(result);
        return;
    }
    // When the rows a write would send already match, the transfer ends as a success without a
    // write.
    if (WrittenRowsEqual(*radio_, eeprom_.image())) {
        prompts_.Information(this, LinkText(kRadioHoldsMemory));
        End(kResultOk);
        return;
    }
    auto after = std::make_unique<RadioImage>(ImageAfterWrite(*radio_, eeprom_.image()));
    // preview_ is certain to be set here, since the read-first path is taken only with one. If it
    // returns false, the write is never started.
    if (!preview_(*radio_, *after)) {
        End(kResultDeclined);
        return;
    }
    StartWrite();
}

void CCommunication::End(int result) {
    progress_->setValue(0);
    // Set before done, so that a close event arriving from here on is let through.
    result_ = result;
    done(result == kResultOk ? QDialog::Accepted : QDialog::Rejected);
}

void CCommunication::keyPressEvent(QKeyEvent* event) {
    // Escape would otherwise reject the dialog while the worker is still using its members.
    if (IsEnterOrEscape(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A negative result_ means that End has not run yet. Without this check, a close request from the
// window system could take the window away in mid-transfer.
void CCommunication::closeEvent(QCloseEvent* event) {
    // Only the end of the transfer ends the window.
    if (result_ < 0)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
