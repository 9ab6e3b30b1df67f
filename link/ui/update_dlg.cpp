/*
 * Loads a firmware file, shows what it holds and sends it to the radio on the runner's worker
 * thread. ShowFile sets the file label and the summary, and FileLoaded later reads that label to
 * decide whether an update may start. OnUpdateSoftware asks, resolves the port, disables the
 * buttons and starts the runner; OnProgress moves the bar, and OnFinished reports the result and
 * enables the buttons again. The caller keeps the path between openings, so the constructor can
 * load the last file again.
 */
#include "link/ui/update_dlg.h"

#include "link/firmware_update.h"
#include "link/ui/link_texts.h"
#include "link/ui/radio_port.h"
#include "ui/user_prompts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

namespace {
// 274 x 98 dialog units.
constexpr int kWidth = 411;
// Dialog units are quarters of the average character width and eighths of the character height.
// For characters of 6 by 13 pixels, 274 * 6 / 4 = 411 and 98 * 13 / 8 = 159.25, cut to 159.
constexpr int kHeight = 159;
// Both the text shown and the text FileLoaded looks for, so the two agree in every language.
QString NoFileText() {
    return QCoreApplication::translate("CUpdate", "FILE : Non");
}

// For lupdate: the reasons a firmware file is refused (FirmwareFaultText).
[[maybe_unused]] constexpr const char* kFaults[] = {
    QT_TRANSLATE_NOOP("FirmwareFault", "the file cannot be read"),
    QT_TRANSLATE_NOOP("FirmwareFault", "the line does not start with ':'"),
    QT_TRANSLATE_NOOP("FirmwareFault", "a character that is not a hexadecimal digit"),
    QT_TRANSLATE_NOOP("FirmwareFault", "the line is longer than 255 characters"),
    QT_TRANSLATE_NOOP("FirmwareFault", "the line's length does not match its byte count"),
    QT_TRANSLATE_NOOP("FirmwareFault", "the checksum does not match"),
    QT_TRANSLATE_NOOP("FirmwareFault", "a record type other than 00 to 05"),
    QT_TRANSLATE_NOOP("FirmwareFault", "an address record that does not hold two bytes"),
    QT_TRANSLATE_NOOP("FirmwareFault", "the first data record is not at the file's base address"),
    QT_TRANSLATE_NOOP("FirmwareFault", "a gap after the previous data record"),
    QT_TRANSLATE_NOOP("FirmwareFault", "the data record overlaps or comes before the previous one"),
    QT_TRANSLATE_NOOP("FirmwareFault", "the data reach past block 3039 (194,560 bytes)"),
    QT_TRANSLATE_NOOP("FirmwareFault", "a record after the end-of-file record"),
    QT_TRANSLATE_NOOP("FirmwareFault", "no data byte differs from 0xFF"),
};

QString RefusalText(const FirmwareRead& read) {
    const QString reason = QCoreApplication::translate("FirmwareFault", FirmwareFaultText(read.fault));
    if (read.line == 0)
        return reason;
    return QCoreApplication::translate("CUpdate", "Line %1: %2").arg(read.line).arg(reason);
}

// A value of the summary, selectable; ShowFile names it for a screen reader.
QLabel* SummaryValue(const char* objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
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
    // Enter must never flash: only a deliberate click or Space on the button starts an update.
    updateButton_->setAutoDefault(false);
    readFileButton_->setAutoDefault(false);
    // With autoDefault off, a focused button leaves Enter to the dialog, which presses its default
    // button: Enter on either of the other two therefore exits.
    exitButton_->setDefault(true);

    auto* summary = new QFormLayout;
    // Each row holds the address of a label member, so the loop below fills in the pointers that
    // ShowFile writes through. It must run before the first ShowFile call at the end of the
    // constructor.
    const struct {
        QString label;
        const char* objectName;
        QLabel** value;
    } rows[] = {
        {tr("Data bytes"), "dataBytesLabel", &dataBytes_},
        {tr("Address range"), "addressRangeLabel", &addressRange_},
        {tr("Blocks sent"), "blocksLabel", &blocks_},
        {tr("CRC-32"), "crcLabel", &crc_},
    };
    for (const auto& row : rows) {
        *row.value = SummaryValue(row.objectName, this);
        auto* name = new QLabel(row.label + QLatin1Char(':'), this);
        name->setBuddy(*row.value);
        summary->addRow(name, *row.value);
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(fileLabel_, 0, 0, 1, 3);
    layout->addLayout(summary, 1, 0, 1, 3);
    layout->addWidget(progress_, 2, 0, 1, 3);
    layout->addWidget(readFileButton_, 3, 0);
    layout->addWidget(updateButton_, 3, 1);
    layout->addWidget(exitButton_, 3, 2);
    resize(kWidth, kHeight);

    connect(readFileButton_, &QPushButton::clicked, this, &CUpdate::OnReadFile);
    connect(updateButton_, &QPushButton::clicked, this, &CUpdate::OnUpdateSoftware);
    connect(exitButton_, &QPushButton::clicked, this, &CUpdate::reject);
    connect(&runner_, &TransferRunner::progress, this, &CUpdate::OnProgress);
    connect(&runner_, &TransferRunner::finished, this, &CUpdate::OnFinished);

    // The file of the last run, silently: a file that has gone shows "FILE : Non".
    ShowFile(ReadFirmwareFile(firmwarePath_, firmware_));
    // Space presses the focused button, so the dialog opens with the focus away from the one that
    // flashes.
    exitButton_->setFocus();
}

// Called for accepted and refused files alike. A refused one clears the summary and its values and
// brings back the no-file text, which also makes FileLoaded false and so bars an update. The label
// takes its path from firmwarePath_, which must be set beforehand.
void CUpdate::ShowFile(const FirmwareRead& read) {
    const bool loaded = read.ok();
    fileLabel_->setText(loaded ? tr("FILE : %1").arg(QString::fromStdString(firmwarePath_)) : NoFileText());
    summary_ = loaded ? SummarizeFirmware(read, firmware_) : FirmwareSummary{};
    const QLocale locale;
    // A screen reader reads each value with its row's name: "CRC-32: 0x1C291CA3".
    auto show = [loaded](QLabel* label, const QString& name, const QString& value) {
        label->setText(loaded ? value : QString());
        label->setAccessibleName(loaded ? name + QStringLiteral(": ") + value : name);
    };
    show(dataBytes_, tr("Data bytes"), locale.toString(static_cast<qulonglong>(summary_.dataBytes)));
    show(addressRange_, tr("Address range"),
         QString::fromStdString(FirmwareHex32(summary_.firstAddress)) + QStringLiteral(" \u2013 ") +
             QString::fromStdString(FirmwareHex32(summary_.lastAddress)));
    // tr() fills in %n itself, choosing the plural form from the count, and leaves %1 for arg().
    show(blocks_, tr("Blocks sent"),
         tr("%1 (%n blocks)", nullptr, summary_.blockCount).arg(QString::fromStdString(summary_.blocks)));
    show(crc_, tr("CRC-32"), QString::fromStdString(FirmwareHex32(summary_.crc32)));
}

bool CUpdate::ConfirmUpdate() {
    const QString name = QFileInfo(QString::fromStdString(firmwarePath_)).fileName();
    // The cast to int loses nothing, as a file whose data reach past 194,560 bytes is refused.
    // Name and CRC go in through one arg() call, so a file name that contains "%2" is not taken
    // for a place marker.
    const QString text = tr("Flash %1 into the radio?\n\nCRC-32 %2, %n data bytes.", nullptr,
                            static_cast<int>(summary_.dataBytes))
                             .arg(name, QString::fromStdString(FirmwareHex32(summary_.crc32)));
    return prompts_.Question(this, text, kMessageTitle, UserPrompts::Answer::No) == UserPrompts::Answer::Yes;
}

// The label's text is the record of whether a file is loaded. Setting it anywhere but in ShowFile
// would change whether an update may start.
bool CUpdate::FileLoaded() const {
    return !fileLabel_->text().contains(NoFileText());
}

void CUpdate::OnReadFile() {
    const std::optional<QString> path =
        prompts_.OpenFile(this, {QString(), tr("hex Files(*.hex)"), QStringLiteral("hex"), QString()});
    if (!path)
        return;
    const std::string chosen = path->toStdString();
    // The file is read straight into the image an update sends, not into a copy, so ShowFile has
    // to run after a refusal too: the earlier file must not go on being shown as loaded.
    // firmwarePath_ changes only on success, so after a refusal the next opening of the dialog
    // tries the earlier file again.
    const FirmwareRead read = ReadFirmwareFile(chosen, firmware_);
    if (read) {
        firmwarePath_ = chosen;
        ShowFile(read);
    } else {
        // The system's message, with the line and the reason as the box's secondary text.
        prompts_.Error(this, tr("File read error."), RefusalText(read), QStringLiteral("TQ-7440"));
        ShowFile(read);
    }
}

// Off during an update, so that no other file can be read into the image while the worker is
// sending it.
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
    if (!ConfirmUpdate()) {
        exitButton_->setFocus();
        return;
    }
    // Kept in a member because the worker and OnFinished use it after this method has returned;
    // the error details then describe the port that was tried.
    port_ = ResolveRadioPort(comPort_);
    if (TransferTrace* trace = relay_.trace())
        trace->Restart("update " + port_.name() + " " + port_.device + " " + firmwarePath_ + " CRC-32 " +
                       FirmwareHex32(summary_.crc32));
    SetButtonsEnabled(false);
    // Set before the worker starts, since QProgressBar ignores a value outside its range. The
    // maximum follows from the last block found in the image, so a shorter firmware still fills
    // the bar.
    progress_->setRange(0, FirmwareProgressMaximum(FindLastBlock(firmware_)));
    started_ = false;
    // The worker writes the flag to a local and copies it to started_ before it returns. The
    // runner queues its finish after that and waits for the thread before emitting finished(), so
    // OnFinished reads the final value without a lock.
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

// The runner has already dropped its thread when this is called, so Running() is false even while
// the message boxes below are open.
void CUpdate::OnFinished(int result) {
    const QString message = LinkText(FirmwareMessage(result));
    if (result == kResultOk)
        prompts_.Information(this, message);
    else if (result == kResultOpenError)
        prompts_.Error(this, message, OpenErrorDetail(port_, relay_.LastOpenError()));
    else { // the partly flashed detail is kPartlyFlashed's words, through the translation
        // The two paragraphs are independent: a radio that falls silent midway gets both, parted
        // by an empty line, and a failure that is neither gets an empty detail.
        QStringList detail;
        if (result == kResultNoReply)
            detail << NoReplyDetail(port_, relay_.LastNoReply());
        if (started_)
            detail << tr("The radio now holds a partly written firmware. Loading the firmware again "
                         "restores it.");
        prompts_.Error(this, message, detail.join(QStringLiteral("\n\n")));
    }
    SetButtonsEnabled(true);
    progress_->setValue(0);
    // A port that would not open sent nothing: the focus stays where it was.
    if (result != kResultOpenError)
        exitButton_->setFocus();
    // Comes last, so a receiver finds the buttons enabled and the bar back at 0.
    emit updateFinished(result);
}

void CUpdate::reject() {
    // Escape and the close box wait for a running update.
    if (!runner_.Running())
        QDialog::reject();
}

// An ignored close event leaves the window open. If the dialog were destroyed during an update,
// the runner's destructor would block the window's thread until the operation ended.
void CUpdate::closeEvent(QCloseEvent* event) {
    if (runner_.Running())
        event->ignore();
    else
        QDialog::closeEvent(event);
}
