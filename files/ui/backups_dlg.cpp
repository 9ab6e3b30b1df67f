/*
 * Lists the backups in a table and lets one be opened or compared with the memory in use. The
 * model loads each file once while it is built and keeps the channel counts beside the entries, so
 * painting the table never reads the disk. No sorting proxy sits between table and model, so a
 * selected row is also the index of its entry. Open stores the path and accepts the dialog;
 * Compare loads the file afresh and shows the differences in a nested dialog.
 */
#include "files/ui/backups_dlg.h"

#include "files/data_file.h"
#include "memory/decoded_image.h"
#include "ui/compare_dlg.h"
#include "ui/file_status_text.h"
#include "ui/shown_differences.h"
#include "ui/user_prompts.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

namespace {
// Gives null when the file does not load, with the reason in `status` if the caller passed one.
// Loading fills only the raw image; the decode after it is what makes `eeprom.channels` reflect
// the file.
std::unique_ptr<DecodedImage> Load(const std::string& path, DataFileStatus* status = nullptr) {
    auto backup = std::make_unique<DecodedImage>();
    int readOnly = 0;
    if (!LoadDataFile(path, backup->image, readOnly, status))
        return nullptr;
    backup->eeprom.DecodeImage();
    return backup;
}
} // namespace

BackupListModel::BackupListModel(std::vector<BackupEntry> backups, QObject* parent)
    : QAbstractTableModel(parent), backups_(std::move(backups)) {
    // Runs over the member, since the parameter has been moved from. Each entry pushes exactly one
    // count, -1 on failure, because data() reads both vectors with the same row number.
    for (const BackupEntry& e : backups_) {
        auto backup = Load(e.path);
        // Counted as the status bar counts them, so that the two never disagree.
        channelsInUse_.push_back(backup ? MemoryChannelsInUse(backup->eeprom.channels) : -1);
    }
}

// A valid parent is a cell, and cells of a table have no children; only the invalid root index has
// rows.
int BackupListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(backups_.size());
}

int BackupListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

namespace {
// For lupdate: the kinds BackupKindName() gives.
[[maybe_unused]] constexpr const char* kKindNames[] = {QT_TRANSLATE_NOOP("BackupListModel", "read"),
                                                       QT_TRANSLATE_NOOP("BackupListModel", "write"),
                                                       QT_TRANSLATE_NOOP("BackupListModel", "before-write")};
} // namespace

QVariant BackupListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    const BackupEntry& e = backups_[row];
    switch (index.column()) {
    case kTime:
        return QString::fromStdString(e.time);
    case kKind:
        // The kind is also part of the file's name: looked up, never stored translated.
        return tr(e.kind.c_str());
    case kPort:
        return QString::fromStdString(e.port);
    case kChannels:
        // An unloadable file shows "?", while a backup that loads with no channel in use shows
        // "0".
        return channelsInUse_[row] < 0 ? QStringLiteral("?") : QString::number(channelsInUse_[row]);
    default:
        return {};
    }
}

QVariant BackupListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case kTime:
        return tr("Time");
    case kKind:
        return tr("Kind");
    case kPort:
        return tr("Port");
    case kChannels:
        return tr("Channels In Use");
    default:
        return {};
    }
}

// The image, the prompts and the pages are kept as references and must outlive the dialog; the
// folder is copied.
CBackupsDlg::CBackupsDlg(const RadioImage& current, UserPrompts& prompts, const SettingsPageTable& pages,
                         const std::string& folder, QWidget* parent)
    : QDialog(parent), current_(current), prompts_(prompts), pages_(pages), folder_(folder) {
    setObjectName(QStringLiteral("backupsDialog"));
    setWindowTitle(tr("Backups"));
    setAccessibleName(windowTitle());
    // Rows keep the order ListBackups() gives, which the label's "newest first" and the initial
    // selection of row 0 rely on. The list is not read again while the window is open.
    model_ = new BackupListModel(ListBackups(folder_), this);
    auto* label = new QLabel(tr("&Backups of the radio's memory, newest first:"), this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("backupsTable"));
    table_->setAccessibleName(tr("Backups"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->resizeColumnsToContents();
    // The label's "&B" shortcut needs a buddy to send the focus to the table.
    label->setBuddy(table_);
    if (model_->rowCount() > 0)
        table_->selectRow(0);

    auto* box = new QDialogButtonBox(this);
    box->setObjectName(QStringLiteral("backupsButtons"));
    // Buttons with ActionRole neither accept nor reject the box, so each slot decides whether the
    // window closes. Without setAutoDefault(false), Enter could press one of them from elsewhere
    // in the dialog.
    auto add = [&](const QString& text, const char* name, void (CBackupsDlg::*slot)()) {
        QPushButton* button = box->addButton(text, QDialogButtonBox::ActionRole);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    QPushButton* open = add(tr("Open"), "openButton", &CBackupsDlg::OnOpen);
    QPushButton* compare = add(tr("Compare"), "compareButton", &CBackupsDlg::OnCompare);
    add(tr("Show Folder"), "showFolderButton", &CBackupsDlg::OnShowFolder);
    box->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const bool any = model_->rowCount() > 0;
    open->setEnabled(any);
    compare->setEnabled(any);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(table_);
    layout->addWidget(box);
    resize(560, 380);
}

// Enabled buttons do not guarantee a selection: Ctrl+click can clear the single selected row. The
// slots therefore check for -1 themselves.
int CBackupsDlg::selectedRow() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CBackupsDlg::OnOpen() {
    const int row = selectedRow();
    if (row < 0)
        return;
    // Set before accept(), so that the path is there when the caller's exec() returns. After Close
    // it stays empty.
    chosen_ = model_->entry(row).path;
    accept();
}

void CBackupsDlg::OnCompare() {
    const int row = selectedRow();
    if (row < 0)
        return;
    const std::string& path = model_->entry(row).path;
    DataFileStatus status;
    // Read again because the model kept only the count, and the file may have gone or changed
    // since the list was built.
    auto backup = Load(path, &status);
    if (!backup) {
        prompts_.Error(this, tr("File Read Error"),
                       QString::fromStdString(path) + QLatin1Char(' ') + FileStatusText(status));
        return;
    }
    // Current memory comes first and the backup second, in step with the two column titles.
    // `backup` stays alive until the modal exec() returns.
    CCompareDlg dialog(ShownDifferences(current_, backup->image, pages_), tr("Compare"), tr("Current"),
                       tr("Backup"), CCompareDlg::Buttons::Close, this);
    dialog.exec();
}

void CBackupsDlg::OnShowFolder() {
    // fromLocalFile() builds a proper file URL; parsed as a plain URL, a Windows drive letter
    // would be taken for the scheme.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder_)));
}
