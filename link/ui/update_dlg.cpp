#include "link/ui/update_dlg.h"

#include "link/firmware_update.h"
#include "link/ui/link_texts.h"
#include "link/ui/radio_port.h"
#include "ui/user_prompts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
// 274 x 98 dialog units.
constexpr int kWidth = 411;
constexpr int kHeight = 159;
QString NoFileText() {
    return QCoreApplication::translate("CUpdate", "FILE : Non");
}
} // namespace

CUpdate::CUpdate(CRelay& relay, FirmwareImage& firmware, std::string& firmwarePath, std::uint16_t comPort,
                 UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), relay_(relay), firmware_(firmware), firmwarePath_(firmwarePath), comPort_(comPort),
      prompts_(prompts) {
    setObjectName(QStringLiteral("updateDialog"));
    setWindowTitle(tr("Update Software"));
    updateButton_ = new QPushButton(tr("Update Software"), this);
    updateButton_->setObjectName(QStringLiteral("updateSoftwareButton"));
    readFileButton_ = new QPushButton(tr("Read File"), this);
    readFileButton_->setObjectName(QStringLiteral("readFileButton"));
    exitButton_ = new QPushButton(tr("Exit"), this);
    exitButton_->setObjectName(QStringLiteral("exitButton"));
    fileLabel_ = new QLabel(NoFileText(), this);
    fileLabel_->setObjectName(QStringLiteral("fileLabel"));
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileLabel_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("updateProgress"));
    progress_->setAccessibleName(tr("Update progress"));
    progress_->setTextVisible(false);
    progress_->setValue(0);

    auto* layout = new QGridLayout(this);
    layout->addWidget(fileLabel_, 0, 0, 1, 3);
    layout->addWidget(progress_, 1, 0, 1, 3);
    layout->addWidget(readFileButton_, 2, 0);
    layout->addWidget(updateButton_, 2, 1);
    layout->addWidget(exitButton_, 2, 2);
    resize(kWidth, kHeight);

    connect(readFileButton_, &QPushButton::clicked, this, &CUpdate::OnReadFile);
    connect(updateButton_, &QPushButton::clicked, this, &CUpdate::OnUpdateSoftware);
    connect(exitButton_, &QPushButton::clicked, this, &CUpdate::reject);
    connect(&runner_, &TransferRunner::progress, this, &CUpdate::OnProgress);
    connect(&runner_, &TransferRunner::finished, this, &CUpdate::OnFinished);

    // The file of the last run, silently: a file that has gone shows "FILE : Non".
    ShowFile(ReadFirmwareFile(firmwarePath_, firmware_));
}

void CUpdate::ShowFile(bool loaded) {
    fileLabel_->setText(loaded ? tr("FILE : %1").arg(QString::fromStdString(firmwarePath_)) : NoFileText());
}

bool CUpdate::FileLoaded() const {
    return !fileLabel_->text().contains(NoFileText());
}

void CUpdate::OnReadFile() {
    const std::optional<QString> path =
        prompts_.OpenFile(this, {QString(), tr("hex Files(*.hex)"), QStringLiteral("hex"), QString()});
    if (!path)
        return;
    const std::string chosen = path->toStdString();
    if (ReadFirmwareFile(chosen, firmware_)) {
        firmwarePath_ = chosen;
        ShowFile(true);
    } else {
        prompts_.Notice(this, tr("File read error."), QStringLiteral("TQ-7440"));
        ShowFile(false);
    }
}

void CUpdate::SetButtonsEnabled(bool enabled) {
    updateButton_->setEnabled(enabled);
    readFileButton_->setEnabled(enabled);
    exitButton_->setEnabled(enabled);
}

void CUpdate::OnUpdateSoftware() {
    if (runner_.Running())
        return;
    if (!FileLoaded()) {
        prompts_.Information(this, tr("Please select file."));
        // As at the end of an update: a second Enter closes the dialog instead of asking again.
        exitButton_->setFocus();
        return;
    }
    port_ = ResolveRadioPort(comPort_);
    SetButtonsEnabled(false);
    progress_->setRange(0, FirmwareProgressMaximum(FindLastBlock(firmware_)));
    started_ = false;
    runner_.Start([this](const ProgressFn& progress) {
        bool started = false;
        const int result = UpdateFirmware(relay_, port_.device, firmware_, progress, &started);
        started_ = started;
        return result;
    });
}

void CUpdate::OnProgress(int position) {
    // The update reports 0 as it closes the port; the bar keeps where it stopped until the
    // result has been read (OnFinished).
    if (position != 0)
        progress_->setValue(position);
}

void CUpdate::OnFinished(int result) {
    const QString message = LinkText(FirmwareMessage(result));
    if (result == kResultOk)
        prompts_.Information(this, message);
    else if (result == kResultOpenError)
        prompts_.Error(this, message, OpenErrorDetail(port_, relay_.LastOpenError()));
    else // the detail is kPartlyFlashed's words, through the translation
        prompts_.Error(this, message,
                       started_
                           ? tr("The radio now holds a partly written firmware. Loading the firmware again "
                                "restores it.")
                           : QString());
    SetButtonsEnabled(true);
    progress_->setValue(0);
    // A port that would not open sent nothing: the focus stays where it was.
    if (result != kResultOpenError)
        exitButton_->setFocus();
    emit updateFinished(result);
}

void CUpdate::reject() {
    // Escape and the close box wait for a running update.
    if (!runner_.Running())
        QDialog::reject();
}

void CUpdate::closeEvent(QCloseEvent* event) {
    if (runner_.Running())
        event->ignore();
    else
        QDialog::closeEvent(event);
}
