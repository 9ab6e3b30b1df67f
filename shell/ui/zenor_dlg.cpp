#include "shell/ui/zenor_dlg.h"
#include "ui/dialog_keys.h"

#include "channel_list/ui/channel_list_model.h"
#include "channel_list/ui/channel_list_view.h"
#include "editing/ui/edit_commands.h"
#include "editing/ui/edit_history.h"
#include "editing/ui/find_bar.h"
#include "files/app_ini.h"
#include "link/ui/transfer_log_command.h"
#include "memory/default_image.h"
#include "settings/ui/settings_snapshot.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/app_language.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/language_menu.h"
#include "shell/ui/main_status_bar.h"
#include "shell/ui/memory_compare_commands.h"
#include "shell/ui/problem_report.h"
#include "shell/ui/recent_files_menu.h"
#include "ui/local_paths.h"
#include "ui/status_note.h"
#include "ui/user_prompts.h"
#include "ui/window_fit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {
constexpr int kTreeWidth = 150;
// The window's client area as the dialog had it: 624 x 324 dialog units.
constexpr int kClientWidth = 936;
constexpr int kClientHeight = 527;

// The desktop's own keys for a standard command, and ours where the desktop has none, so that
// what the guide promises holds everywhere.
QList<QKeySequence> Keys(QKeySequence::StandardKey standard, const QKeySequence& ours) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(ours))
        keys.prepend(ours);
    return keys;
}

template <typename Receiver, typename Slot>
QAction* AddItem(QMenu* menu, const QString& text, const char* name, Receiver* receiver, Slot slot,
                 const QList<QKeySequence>& keys = {}) {
    QAction* action = menu->addAction(text, receiver, slot);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}
} // namespace

CZenorDlg::CZenorDlg(UserPrompts& prompts, std::string iniPath, QWidget* parent, std::string recoveryFolder)
    : QMainWindow(parent), prompts_(prompts),
      iniPath_(std::move(iniPath)), state_{this, prompts, buffers, eeprom, files, settingsPages, comPort},
      fileCommands_(state_), recovery_(buffers, files, std::move(recoveryFolder)),
      exchangeCommands_(state_, SettingsAsShown) {
    setObjectName(QStringLiteral("mainWindow"));
    CreateCentralWidgets();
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
    CreateStatusBar();
    ConnectSignals();
    InitMainWindow();
    // The classic size, or wider where the user's font needs it to show every column.
    FitToScreen(*this, {std::max(kClientWidth, TreeWidth() + splitter_->handleWidth() + list_->FullWidth()),
                        kClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height()});
    LayoutControls();
}

void CZenorDlg::CreateCentralWidgets() {
    // The tree and the list share the window; the divider between them moves.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("mainSplitter"));
    splitter_->setChildrenCollapsible(false);
    setCentralWidget(splitter_);
    tree_ = new SettingsTree(splitter_);
    tree_->setObjectName(QStringLiteral("settingsTree"));
    tree_->setAccessibleName(tr("Settings"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    listPanel_ = new QWidget(splitter_);
    auto* panel = new QVBoxLayout(listPanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    list_ = new CMyListCtrl(listPanel_);
    model_ = new ChannelListModel(eeprom, this);
    // The find bar, while open, takes the bottom of the list's place.
    findBar_ = new FindBar(listPanel_);
    panel->addWidget(list_);
    panel->addWidget(findBar_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
}

void CZenorDlg::ConnectSignals() {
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
    for (QObject* watched :
         {static_cast<QObject*>(this), static_cast<QObject*>(tree_), static_cast<QObject*>(list_)})
        watched->installEventFilter(this);
}

CZenorDlg::~CZenorDlg() {
    WriteIniFile();
}

void CZenorDlg::InitMainWindow() {
    ReadIniFile();
    tree_->Build(settingsPages);
    list_->setModel(model_);
    list_->SetHiddenColumns(hiddenColumns);
    connect(list_, &CMyListCtrl::columnsShownChanged, this,
            [this] { hiddenColumns = list_->HiddenColumns(); });
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, editCommands_,
            &EditCommands::UpdateEnabled);
    LayoutControls();
    if (fileCommands_.LoadLastFile() == 0)
        buffers.image = DefaultImage();
    eeprom.DecodeImage();
    FillChannelList(0);
    buffers.markSaved();
    UpdateTitle();
}

void CZenorDlg::CreateMenus() {
    CreateFileMenu();
    editCommands_->FillEditMenu(menuBar()->addMenu(tr("&Edit")));
    // The list's columns, as the header's context menu offers them, here for the keyboard and a
    // screen reader, which reach no pop-up of a header.
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addMenu(list_->CreateColumnMenu(view));
    CreateSetMenu();
    CreateProgramMenu();
    CreateHelpMenu();
}

void CZenorDlg::CreateFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    AddItem(file, tr("&Open"), "openAction", this, &CZenorDlg::OnOpen, {QKeySequence::Open});
    AddRecentFilesMenu(file, files, [this](const std::string& path) { OnOpenRecent(path); });
    AddItem(file, tr("&Save"), "saveAction", this, &CZenorDlg::OnSave, {QKeySequence::Save});
    AddItem(file, tr("Save &As"), "saveAsAction", this, &CZenorDlg::OnSaveAs,
            Keys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    AddItem(file, tr("Co&mpare With\u2026"), "compareAction", this, &CZenorDlg::OnCompareWith);
    file->addSeparator();
    AddItem(file, tr("&Import CSV\u2026"), "importCsvAction", this, &CZenorDlg::OnImportCsv);
    AddItem(file, tr("&Export CSV\u2026"), "exportCsvAction", this, &CZenorDlg::OnExportCsv);
    AddItem(file, tr("&Print\u2026"), "printAction", this, &CZenorDlg::OnPrint, {QKeySequence::Print});
    AddItem(file, tr("Export P&DF\u2026"), "exportPdfAction", this, &CZenorDlg::OnExportPdf);
    file->addSeparator();
    AddItem(file, tr("E&xit"), "exitAction", this, &CZenorDlg::OnExit,
            Keys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
}

void CZenorDlg::CreateSetMenu() {
    QMenu* set = menuBar()->addMenu(tr("&Set"));
    AddItem(set, tr("Set &COM"), "setComAction", this, &CZenorDlg::OnSetCom);
    set->addSeparator();
    // The six settings pages without the mouse: the same dialogs as the tree's nodes.
    for (std::size_t index = 0; index < settingsPages.size(); ++index) {
        const SettingsPage& page = settingsPages[index];
        AddItem(set, SettingsPageMenuText(page), page.objectName, this,
                [this, index] { OpenSettingsPage(int(index)); }, {page.shortcut});
    }
}

void CZenorDlg::CreateProgramMenu() {
    QMenu* program = menuBar()->addMenu(tr("&Program"));
    // F7 and F8: no desktop's convention and no standard key of Qt's claims them, and they sit
    // side by side in reading order. Write asks before it sends anything.
    AddItem(program, tr("&Read From Radio"), "readAction", this, &CZenorDlg::OnReadFromRadio,
            {QKeySequence(Qt::Key_F7)});
    AddItem(program, tr("&Write To Radio"), "writeAction", this, &CZenorDlg::OnWriteToRadio,
            {QKeySequence(Qt::Key_F8)});
    readBeforeWrite_ = program->addAction(tr("Read &Before Write"));
    readBeforeWrite_->setObjectName(QStringLiteral("readBeforeWriteAction"));
    readBeforeWrite_->setCheckable(true);
    connect(readBeforeWrite_, &QAction::toggled, this,
            [this](bool on) { radioLink.safe.readBeforeWrite = on; });
    AddItem(program, tr("Bac&kups\u2026"), "backupsAction", this, &CZenorDlg::OnBackups);
    program->addSeparator();
    AddItem(program, tr("&FW Update"), "fwUpdateAction", this, &CZenorDlg::OnFwUpdate);
    program->addSeparator();
    AddItem(program, tr("Save Transfer &Log\u2026"), "saveTransferLogAction", this,
            [this] { SaveTransferLogCommand(this, prompts_, radioLink.trace); });
}

void CZenorDlg::CreateHelpMenu() {
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    AddItem(help, tr("&User Guide"), "userGuideAction", this, &CZenorDlg::OnUserGuide,
            {QKeySequence::HelpContents});
    AddItem(help, tr("&Keyboard Shortcuts"), "keyboardShortcutsAction", this,
            &CZenorDlg::OnKeyboardShortcuts);
    AddLanguageMenu(help, prompts_, iniPath_, this);
    AddItem(help, tr("&Report a Problem\u2026"), "reportProblemAction", this,
            [this] { ReportProblemCommand(state_, iniPath_, radioLink.trace); });
    help->addSeparator();
    AddItem(help, tr("&About TQ-7440"), "aboutAction", this, &CZenorDlg::OnAbout);
}

void CZenorDlg::CreateStatusBar() {
    statusBar_ = new MainStatusBar(this);
    setStatusBar(statusBar_);
    // "Written to COM1 and verified" holds until the memory changes.
    connect(&editHistory_->stack(), &QUndoStack::indexChanged, this, [this] { EndLastingStatusNote(this); });
}

void CZenorDlg::UpdateStatusFields() {
    statusBar_->UpdateFields(comPort, eeprom.channels);
}

void CZenorDlg::ReadIniFile() {
    const AppIniValues values = ReadAppIni(iniPath_);
    comPort = values.comPort;
    files.lastFilePath = values.lastFilePath;
    firmwarePath = values.firmwarePath;
    radioLink.safe.readBeforeWrite = values.readBeforeWrite;
    readBeforeWrite_->setChecked(values.readBeforeWrite);
    hiddenColumns = values.hiddenColumns;
    files.recentFiles = values.recentFiles;
    prompts_.SetLastFolder(FromLocal(values.lastFolder));
}

void CZenorDlg::WriteIniFile() {
    // A folder we may not write loses this run's values; there is nobody left to tell.
    const AppIniValues values{comPort,          files.lastFilePath,
                              firmwarePath,     radioLink.safe.readBeforeWrite,
                              hiddenColumns,    LocalPath(prompts_.LastFolder()),
                              files.recentFiles};
    WriteAppIni(iniPath_, values);
}

void CZenorDlg::OnTreeSelectionChanged() {
    const int index = tree_->ChosenPage();
    OpenSettingsPage(index);
    tree_->Build(settingsPages, index);
}

void CZenorDlg::OpenSettingsPage(int index) {
    if (index < 0 || std::size_t(index) >= settingsPages.size())
        return;
    SettingsHost host{eeprom, this, [this] { FillChannelList(0); }, [this] { UpdateTitle(); }};
    editHistory_->Record(SettingsPageTitle(settingsPages[std::size_t(index)].caption), [&] {
        return DispatchSettingsChoice(index, settingsPages, host) == QDialog::Accepted;
    });
}

int CZenorDlg::TreeWidth() const {
    // A caption cut short would hide which page a node opens (translations run longer).
    const QAbstractItemView* view = tree_; // where sizeHintForColumn() is public
    return std::max(kTreeWidth, view->sizeHintForColumn(0) + 2 * tree_->frameWidth() + 4);
}

void CZenorDlg::LayoutControls() {
    if (!tree_ || !splitter_)
        return;
    // The tree starts 150 pixels wide, or as wide as its longest caption; the list takes the rest,
    // and any later change of the window's size. The user may move the divider.
    const int width = splitter_->width();
    const int tree = TreeWidth();
    splitter_->setSizes({tree, std::max(0, width - tree - splitter_->handleWidth())});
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
    int channel = eeprom.selectedChannel;
    while (channel != -1 && channelEditor) {
        int result = QDialog::Rejected;
        // Page Up and Page Down store as OK does: each channel is a step of its own.
        editHistory_->Record(tr("Edit ") + RowsText({channel}), [&] {
            result = channelEditor(eeprom, this);
            return ChannelEditorStored(result);
        });
        if (ChannelEditorStored(result)) {
            FillChannelList(channel);
            AfterChannelChange(channel);
        }
        const int next = channel + ChannelEditorStep(result);
        if (next == channel || next < 0 || next >= kChannelCount)
            return;
        channel = next;
        eeprom.selectedChannel = channel;
        list_->SelectRow(channel);
    }
}

void CZenorDlg::UpdateTitle() {
    setWindowTitle(FromLocal(MainWindowTitle(files.fileName, buffers.modified(), files.readOnly != 0)));
    // File dialogs open where the current file lies.
    prompts_.SetCurrentFileFolder(
        files.filePath.empty() ? QString() : QFileInfo(FromLocal(files.filePath)).absolutePath());
    // Every change passes here.
    recovery_.Changed();
    UpdateStatusFields();
}

void CZenorDlg::OfferRecovery() {
    std::optional<LeftCopy> copy = recovery_.AskToRestore(prompts_, this);
    if (!copy)
        return;
    RestoreLeftCopy(*copy, buffers, files);
    eeprom.DecodeImage();
    ShowNewMemory();
    // Ours on disk before the old one goes.
    recovery_.WriteNow();
    DiscardLeftCopy(*copy);
}

void CZenorDlg::OnTerminationSignal(int signal) {
    // Ending without the user's say: the changes wait for the next start.
    recovery_.KeepOnExit();
    recovery_.WriteNow();
    WriteIniFile();
    // Nothing to ask when the windows are closed after this (as Qt does when Windows ends the
    // session before the event loop has ended).
    closeAccepted_ = true;
    terminationStatus_ = 128 + signal;
    QCoreApplication::exit(terminationStatus_);
}

int CZenorDlg::QuerySaveChanges() {
    return fileCommands_.QuerySaveChanges();
}

void CZenorDlg::ShowNewMemory() {
    editHistory_->Clear();
    FillChannelList(0);
    UpdateTitle();
}

void CZenorDlg::OnOpen() {
    if (fileCommands_.Open())
        ShowNewMemory();
}

void CZenorDlg::OnOpenRecent(const std::string& path) {
    if (fileCommands_.OpenPath(path))
        ShowNewMemory();
}

void CZenorDlg::AfterSave(bool saved) {
    if (!saved)
        return;
    UpdateTitle();
    ShowStatusNote(this, tr("Saved %1").arg(FromLocal(files.fileName)));
}

void CZenorDlg::OnSave() {
    AfterSave(fileCommands_.Save());
}

void CZenorDlg::OnSaveAs() {
    AfterSave(fileCommands_.SaveAs());
}

void CZenorDlg::OnExit() {
    if (QuerySaveChanges() != FileCommands::kContinueCommand)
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
    editHistory_->Push(change, tr("Import CSV"));
}

void CZenorDlg::OnPrint() {
    exchangeCommands_.Print();
}

void CZenorDlg::OnExportPdf() {
    exchangeCommands_.ExportPdf();
}

void CZenorDlg::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!std::exchange(shownOnce_, true))
        KeepFrameOnScreen(*this);
}

void CZenorDlg::closeEvent(QCloseEvent* event) {
    if (closeAccepted_ || QuerySaveChanges() == FileCommands::kContinueCommand) {
        event->accept();
        return;
    }
    event->ignore();
}

void CZenorDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CZenorDlg::OnKeyboardShortcuts() {
    KeyboardShortcutsDialog dialog(ShortcutsOf(menuBar()), this);
    dialog.exec();
}

void CZenorDlg::OnUserGuide() {
    // One guide window, brought forward when it is already open.
    if (!guide_)
        guide_ = new UserGuideWindow(InstalledUiLanguage(*qApp), this);
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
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
    return editCommands_->CreateContextMenu(this);
}

void CZenorDlg::OnListContextMenu(const QPoint& pos) {
    // Also for the keyboard's menu key, which comes without a right click: the commands act on
    // the row the user sees selected.
    // A desktop that also sends a menu event for the key the list has taken gets one menu only.
    if (listMenu_ && listMenu_->isVisible())
        return;
    SyncSelectedChannel();
    QMenu* menu = CreateListContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    listMenu_ = menu;
    menu->popup(list_->viewport()->mapToGlobal(pos));
}

void CZenorDlg::OnSetCom() {
    SetComCommand(this, comPort);
    UpdateStatusFields();
}

void CZenorDlg::OnReadFromRadio() {
    // A read replaces the memory and the undo history as Open does: unsaved edits are asked about
    // first, before the port is touched.
    if (QuerySaveChanges() != FileCommands::kContinueCommand)
        return;
    if (!ReadFromRadioCommand(state_, radioLink))
        return;
    // The data now come from the radio, whether the read completed or the old image was restored.
    TakeImageAsRead();
}

void CZenorDlg::TakeImageAsRead() {
    files.fileName.clear();
    files.filePath.clear();
    files.readOnly = 0;
    eeprom.DecodeImage();
    ShowNewMemory();
}

void CZenorDlg::OnWriteToRadio() {
    const std::unique_ptr<RadioImage> sent = WriteToRadioCommand(state_, radioLink);
    if (!sent)
        return;
    // The radio stored something else than was sent: the list shows what it really holds, and the
    // memory that was written stays one Undo away.
    const auto written =
        std::make_unique<std::pair<ChannelTable, SettingsBlock>>(eeprom.channels, eeprom.settings);
    eeprom.DecodeImage();
    editHistory_->PushTaken(DiffMemory(written->first, eeprom.channels, written->second, eeprom.settings),
                            *sent, tr("Refill From Radio"));
    TellUnverifiedWrite(state_, *sent);
}

void CZenorDlg::OnCompareWith() {
    CompareWithCommand(state_);
}

void CZenorDlg::OnBackups() {
    // Opening a backup replaces the memory and the undo history as Open does: unsaved edits are
    // asked about first.
    if (!BackupsCommand(state_, [this] { return QuerySaveChanges() == FileCommands::kContinueCommand; }))
        return;
    // As a read: the data come from the radio, through the backup.
    TakeImageAsRead();
}

void CZenorDlg::OnFwUpdate() {
    FwUpdateCommand(state_, radioLink, firmwarePath);
}

bool CZenorDlg::HandleKey(QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Never a button's default action; with the list focused it opens the editor, with the
        // tree focused the current node's page.
        if (listHasFocus == 1) {
            SyncSelectedChannel();
            OpenChannelEditor();
        } else if (tree_->hasFocus()) {
            tree_->ChooseCurrent();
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
    default:
        return false;
    }
}
