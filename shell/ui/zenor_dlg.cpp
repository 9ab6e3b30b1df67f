#include "shell/ui/zenor_dlg.h"
#include "ui/dialog_keys.h"

#include "editing/ui/edit_commands.h"
#include "editing/ui/edit_history.h"
#include "editing/ui/find_bar.h"
#include "files/app_ini.h"
#include "memory/default_image.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/channel_list_model.h"
#include "shell/ui/channel_list_view.h"
#include "shell/ui/language_menu.h"
#include "shell/ui/memory_compare_commands.h"
#include "ui/user_prompts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

namespace {
constexpr int kTreeWidth = 150;
// The window's client area as the dialog had it: 624 x 324 dialog units.
constexpr int kClientWidth = 936;
constexpr int kClientHeight = 527;
} // namespace

CZenorDlg::CZenorDlg(UserPrompts& prompts, std::string iniPath, QWidget* parent, std::string recoveryFolder)
    : QMainWindow(parent), prompts_(prompts), iniPath_(std::move(iniPath)),
      fileCommands_(buffers, eeprom, files, prompts, this),
      recovery_(buffers, files, std::move(recoveryFolder)), exchangeCommands_(eeprom, files, prompts, this) {
    setObjectName(QStringLiteral("mainWindow"));
    central_ = new QWidget(this);
    setCentralWidget(central_);
    tree_ = new QTreeWidget(central_);
    tree_->setObjectName(QStringLiteral("settingsTree"));
    tree_->setAccessibleName(QStringLiteral("Settings"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_ = new CMyListCtrl(central_);
    model_ = new ChannelListModel(eeprom, this);
    findBar_ = new FindBar(central_);
    editHistory_ = new EditHistory(eeprom, this);
    editHistory_->refreshRows = [this](const std::vector<int>& rows, bool allRows) {
        if (allRows)
            FillChannelList(0);
        else
            model_->FillRows(rows);
    };
    editHistory_->updateTitle = [this] { UpdateTitle(); };
    editCommands_ =
        new EditCommands({eeprom, marks, list_, model_, findBar_, prompts_, this}, *editHistory_, this);
    CreateMenus();

    // Queued: the tree is rebuilt after a choice, which must not happen inside its own signal.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &CZenorDlg::OnTreeSelectionChanged,
            Qt::QueuedConnection);
    connect(list_, &CMyListCtrl::doubleClickedAnywhere, this, [this] {
        SyncSelectedChannel();
        OpenChannelEditor();
    });
    connect(list_, &QWidget::customContextMenuRequested, this, &CZenorDlg::OnListContextMenu);
    // Queued from the keeper's writer: the user learns that a crash would lose the edits.
    connect(&recovery_, &RecoveryKeeper::CopyFailed, this,
            [this](const QString& message) { prompts_.Warning(this, message); });
    for (QObject* watched : {static_cast<QObject*>(this), static_cast<QObject*>(tree_),
                             static_cast<QObject*>(list_), static_cast<QObject*>(central_)})
        watched->installEventFilter(this);
    findBar_->installEventFilter(this);

    InitMainWindow();
    // The classic size, or wider where the user's font needs it to show every column.
    resize(std::max(kClientWidth, kTreeWidth + list_->FullWidth()),
           kClientHeight + menuBar()->sizeHint().height());
}

CZenorDlg::~CZenorDlg() {
    WriteIniFile();
}

void CZenorDlg::InitMainWindow() {
    ReadIniFile();
    BuildTree();
    list_->setModel(model_);
    LayoutControls();
    if (fileCommands_.LoadLastFile() == 0)
        buffers.image = DefaultImage();
    eeprom.DecodeImage();
    FillChannelList(0);
    buffers.markSaved();
    UpdateTitle();
}

void CZenorDlg::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Open"), this, &CZenorDlg::OnOpen);
    file->addAction(QStringLiteral("Save"), this, &CZenorDlg::OnSave);
    file->addAction(QStringLiteral("Save As"), this, &CZenorDlg::OnSaveAs);
    file->addAction(QStringLiteral("Compare With…"), this, &CZenorDlg::OnCompareWith);
    file->addSeparator();
    file->addAction(QStringLiteral("Import CSV\u2026"), this, &CZenorDlg::OnImportCsv);
    file->addAction(QStringLiteral("Export CSV\u2026"), this, &CZenorDlg::OnExportCsv);
    file->addAction(QStringLiteral("Print\u2026"), this, &CZenorDlg::OnPrint);
    file->addAction(QStringLiteral("Export PDF\u2026"), this, &CZenorDlg::OnExportPdf);
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), this, &CZenorDlg::OnExit);
    editCommands_->FillEditMenu(menuBar()->addMenu(QStringLiteral("&Edit")));
    QMenu* set = menuBar()->addMenu(QStringLiteral("Set"));
    set->addAction(QStringLiteral("Set COM"), this, &CZenorDlg::OnSetCom);
    QMenu* program = menuBar()->addMenu(QStringLiteral("Program"));
    program->addAction(QStringLiteral("Read From Radio"), this, &CZenorDlg::OnReadFromRadio);
    program->addAction(QStringLiteral("Write To Radio"), this, &CZenorDlg::OnWriteToRadio);
    readBeforeWrite_ = program->addAction(QStringLiteral("Read Before Write"));
    readBeforeWrite_->setCheckable(true);
    connect(readBeforeWrite_, &QAction::toggled, this,
            [this](bool on) { radioLink.safe.readBeforeWrite = on; });
    program->addAction(QStringLiteral("Backups…"), this, &CZenorDlg::OnBackups);
    program->addSeparator();
    program->addAction(QStringLiteral("FW Update"), this, &CZenorDlg::OnFwUpdate);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About TQ-7440"), this, &CZenorDlg::OnAbout);
    AddLanguageMenu(help, prompts_, iniPath_, this);
}

void CZenorDlg::ReadIniFile() {
    const AppIniValues values = ReadAppIni(iniPath_);
    comPort = values.comPort;
    files.lastFilePath = values.lastFilePath;
    firmwarePath = values.firmwarePath;
    radioLink.safe.readBeforeWrite = values.readBeforeWrite;
    readBeforeWrite_->setChecked(values.readBeforeWrite);
}

void CZenorDlg::WriteIniFile() {
    // A folder we may not write loses this run's values; there is nobody left to tell.
    WriteAppIni(iniPath_,
                AppIniValues{comPort, files.lastFilePath, firmwarePath, radioLink.safe.readBeforeWrite});
}

void CZenorDlg::BuildTree() {
    // Rebuilding is not a choice: no signal may reach the dispatch.
    const QSignalBlocker blocker(tree_);
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, QStringList{QStringLiteral("TQ-7440")});
    for (const char* caption : {"Startup", "Function Setup", "VFO Setup", "Scan Setup", "DTMF", "2Tone"})
        new QTreeWidgetItem(root, QStringList{QString::fromLatin1(caption)});
    root->setExpanded(true);
    tree_->setCurrentItem(nullptr);
    tree_->clearSelection();
}

void CZenorDlg::OnTreeSelectionChanged() {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    const QString caption = selected.isEmpty() ? QString() : selected.constFirst()->text(0);
    SettingsHost host{eeprom, this, [this] { FillChannelList(0); }, [this] { UpdateTitle(); }};
    editHistory_->Record(
        caption, [&] { return DispatchSettingsChoice(caption, settingsPages, host) == QDialog::Accepted; });
    BuildTree();
}

void CZenorDlg::LayoutControls() {
    if (!tree_ || !central_)
        return;
    const int width = central_->width();
    const int height = central_->height();
    tree_->setGeometry(0, 0, kTreeWidth, height);
    // The find bar, while open, takes the bottom of the list's place.
    const int findHeight = !findBar_->isHidden() ? findBar_->sizeHint().height() : 0;
    list_->setGeometry(kTreeWidth, 0, std::max(0, width - kTreeWidth), height - findHeight);
    findBar_->setGeometry(kTreeWidth, height - findHeight, std::max(0, width - kTreeWidth), findHeight);
}

void CZenorDlg::FillChannelList(int row) {
    model_->Fill(row);
}

void CZenorDlg::SyncSelectedChannel() {
    eeprom.selectedChannel = list_->SelectedRow();
}

void CZenorDlg::AfterChannelChange(int row) {
    eeprom.EncodeChannels();
    UpdateTitle();
    list_->SelectRow(row);
    repaint();
}

void CZenorDlg::OpenChannelEditor() {
    const int channel = eeprom.selectedChannel;
    if (channel == -1 || !channelEditor)
        return;
    int result = QDialog::Rejected;
    editHistory_->Record(QStringLiteral("Edit ") + RowsText({channel}), [&] {
        result = channelEditor(eeprom, this);
        return result == QDialog::Accepted;
    });
    if (result != QDialog::Accepted)
        return;
    FillChannelList(channel);
    AfterChannelChange(channel);
}

void CZenorDlg::UpdateTitle() {
    setWindowTitle(FromLocal(MainWindowTitle(files.fileName, buffers.modified(), files.readOnly != 0)));
    // Every change passes here.
    recovery_.Changed();
}

void CZenorDlg::OfferRecovery() {
    std::optional<LeftCopy> copy = recovery_.AskToRestore(prompts_, this);
    if (!copy)
        return;
    RestoreLeftCopy(*copy, buffers, files);
    eeprom.DecodeImage();
    editHistory_->Clear();
    FillChannelList(0);
    UpdateTitle();
    // Ours on disk before the old one goes.
    recovery_.WriteNow();
    DiscardLeftCopy(*copy);
}

void CZenorDlg::OnTerminationSignal(int signal) {
    // Ending without the user's say: the changes wait for the next start.
    recovery_.KeepOnExit();
    recovery_.WriteNow();
    WriteIniFile();
    QCoreApplication::exit(128 + signal);
}

int CZenorDlg::QuerySaveChanges() {
    return fileCommands_.QuerySaveChanges();
}

void CZenorDlg::OnOpen() {
    if (!fileCommands_.Open())
        return;
    editHistory_->Clear();
    FillChannelList(0);
    UpdateTitle();
}

void CZenorDlg::OnSave() {
    if (fileCommands_.Save())
        UpdateTitle();
}

void CZenorDlg::OnSaveAs() {
    if (fileCommands_.SaveAs())
        UpdateTitle();
}

void CZenorDlg::OnExit() {
    if (QuerySaveChanges() != 1)
        return;
    closeAccepted_ = true;
    close();
    closeAccepted_ = false;
}

void CZenorDlg::OnExportCsv() {
    exchangeCommands_.ExportCsv();
}

void CZenorDlg::OnImportCsv() {
    if (const std::optional<MemoryChange> change = exchangeCommands_.ImportCsv())
        ApplyImport(*change);
}

void CZenorDlg::ApplyImport(const MemoryChange& change) {
    // One undo step; the history encodes it and refreshes the rows and the title.
    ApplyAfter(change, eeprom.channels, eeprom.settings);
    editHistory_->Push(change, QStringLiteral("Import CSV"));
}

void CZenorDlg::OnPrint() {
    exchangeCommands_.Print();
}

void CZenorDlg::OnExportPdf() {
    exchangeCommands_.ExportPdf();
}

void CZenorDlg::closeEvent(QCloseEvent* event) {
    if (closeAccepted_ || QuerySaveChanges() == 1) {
        event->accept();
        return;
    }
    event->ignore();
}

void CZenorDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CZenorDlg::OnCopy() {
    editCommands_->Copy();
}

void CZenorDlg::OnCut() {
    editCommands_->Cut();
}

void CZenorDlg::OnPaste() {
    editCommands_->Paste();
}

void CZenorDlg::OnDelete() {
    editCommands_->Delete();
}

QMenu* CZenorDlg::CreateListContextMenu() {
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Copy"), this, &CZenorDlg::OnCopy);
    menu->addAction(QStringLiteral("Paste"), this, &CZenorDlg::OnPaste)->setEnabled(marks.any());
    menu->addAction(QStringLiteral("Cut"), this, &CZenorDlg::OnCut);
    const std::vector<int> rows = editCommands_->SelectedRows();
    menu->addAction(QStringLiteral("Delete"), this, &CZenorDlg::OnDelete)
        ->setEnabled(eeprom.selectedChannel >= kP1 || (rows.size() > 1 && rows.back() >= kP1));
    editCommands_->AddContextItems(menu);
    return menu;
}

void CZenorDlg::OnListContextMenu(const QPoint& pos) {
    // Also for the keyboard's menu key, which comes without a right click: the commands act on
    // the row the user sees selected.
    SyncSelectedChannel();
    QMenu* menu = CreateListContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(list_->viewport()->mapToGlobal(pos));
}

void CZenorDlg::OnSetCom() {
    SetComCommand(this, comPort);
}

void CZenorDlg::OnReadFromRadio() {
    // A read replaces the memory and the undo history as Open does: unsaved edits are asked about
    // first, before the port is touched.
    if (QuerySaveChanges() != 1)
        return;
    if (!ReadFromRadioCommand(this, prompts_, radioLink, comPort, eeprom, buffers))
        return;
    // The data now come from the radio, whether the read completed or the old image was restored.
    TakeImageAsRead(true);
}

void CZenorDlg::TakeImageAsRead(bool forgetFile) {
    if (forgetFile) {
        files.fileName.clear();
        files.filePath.clear();
        files.readOnly = 0;
    }
    eeprom.DecodeImage();
    editHistory_->Clear();
    FillChannelList(0);
    UpdateTitle();
}

void CZenorDlg::OnWriteToRadio() {
    const std::unique_ptr<RadioImage> sent =
        WriteToRadioCommand(this, prompts_, radioLink, comPort, eeprom, buffers);
    if (!sent)
        return;
    // The radio stored something else than was sent: the list shows what it really holds, and the
    // memory that was written stays one Undo away.
    struct Model {
        ChannelTable channels;
        SettingsBlock settings;
    };
    const auto written = std::make_unique<Model>();
    written->channels = eeprom.channels;
    written->settings = eeprom.settings;
    eeprom.DecodeImage();
    editHistory_->PushTaken(
        DiffMemory(written->channels, eeprom.channels, written->settings, eeprom.settings), *sent,
        tr("Refill From Radio"));
}

void CZenorDlg::OnCompareWith() {
    CompareWithCommand(this, prompts_, buffers.image);
}

void CZenorDlg::OnBackups() {
    if (!BackupsCommand(this, prompts_, buffers.image, buffers.image))
        return;
    // As a read: the data come from the radio, through the backup.
    TakeImageAsRead(true);
}

void CZenorDlg::OnFwUpdate() {
    FwUpdateCommand(this, prompts_, radioLink.relay, comPort, radioLink.firmware, firmwarePath);
}

bool CZenorDlg::HandleKey(QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Never a button's default action; with the list focused it opens the editor.
        if (listHasFocus == 1) {
            SyncSelectedChannel();
            OpenChannelEditor();
        }
        return true;
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

bool CZenorDlg::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return HandleKey(static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride: {
        // Claim the keys we handle so that no shortcut takes them first.
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterOrEscape(key))
            event->accept();
        return false;
    }
    case QEvent::FocusIn:
        if (watched == list_)
            listHasFocus = 1;
        return false;
    case QEvent::FocusOut:
        // A pop-up menu over the list does not take the focus away in the user's eyes.
        if (watched == list_ && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            listHasFocus = 0;
        return false;
    case QEvent::Resize:
        if (watched == central_)
            LayoutControls();
        return false;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched == findBar_)
            LayoutControls();
        return false;
    default:
        return false;
    }
}
