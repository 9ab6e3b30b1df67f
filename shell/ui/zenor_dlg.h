#pragma once
// The main window: the settings tree at the left, the channel list filling the rest, the menus.
// It holds the application's state in plain members and wires commands to code that lives in
// its own files (file commands, clipboard, settings pages, list model and view).
#include "editing/channel_clipboard.h"
#include "exchange/ui/exchange_commands.h"
#include "files/config_location.h"
#include "files/document_files.h"
#include "files/ui/recovery_keeper.h"
#include "link/ui/radio_commands.h"
#include "memory/eeprom.h"
#include "memory/image.h"
#include "memory/ui/channel_editor_launch.h"
#include "settings/ui/settings_pages.h"
#include "shell/ui/file_commands.h"
#include "shell/ui/settings_tree.h"
#include "ui/command_state.h"

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

class ChannelListModel;
class CMyListCtrl;
class QAction;
class EditCommands;
class EditHistory;
class FindBar;
class MainStatusBar;
class QMenu;
class QSplitter;
class QTreeWidget;
class UserGuideWindow;
class UserPrompts;

class CZenorDlg : public QMainWindow {
    Q_OBJECT
  public:
    // Reads the INI file at `iniPath` and loads the remembered data file (or the default image);
    // the INI file is written back when the window is destroyed. Unsaved changes are kept in a
    // recovery copy in `recoveryFolder` (the per-user data folder by default).
    CZenorDlg(UserPrompts& prompts, std::string iniPath, QWidget* parent = nullptr,
              std::string recoveryFolder = DataDirectory());
    ~CZenorDlg() override;

    // --- State, lent by reference to whatever needs it. ---
    ImageBuffers buffers;          // the image, the saved image, the backup image
    CEeprom eeprom{buffers.image}; // channels, settings, selectedChannel
    DocumentFiles files;           // fileName, filePath, lastFilePath, readOnly
    ChannelMarks marks;            // copySource, cutSource
    int listHasFocus = 0;
    std::uint16_t comPort = 1;
    std::string firmwarePath;
    std::vector<std::string> hiddenColumns; // of the channel list, by English caption
    RadioLink radioLink;                    // the serial port, the protocol, the firmware image
    // What choosing a tree node and opening a channel run; tests put fakes here.
    SettingsPageTable settingsPages = DefaultSettingsPages();
    ChannelEditorRunner channelEditor = DefaultChannelEditor();

    void ReadIniFile();
    void WriteIniFile();
    void LayoutControls();
    int TreeWidth() const;
    // 0 rebuilds every row; 1..504 only that row.
    void FillChannelList(int row);
    void SyncSelectedChannel();
    void OpenChannelEditor();
    void UpdateTitle();
    int QuerySaveChanges();
    // The list's context menu, enabled for the current selection; the caller owns it.
    QMenu* CreateListContextMenu();
    // The status bar's permanent fields: the port and the channels in use.
    void UpdateStatusFields();

    QTreeWidget* tree() const { return tree_; }
    QSplitter* splitter() const { return splitter_; }
    CMyListCtrl* list() const { return list_; }
    ChannelListModel* listModel() const { return model_; }
    FileCommands& fileCommands() { return fileCommands_; }
    ExchangeCommands& exchangeCommands() { return exchangeCommands_; }
    EditCommands& editCommands() { return *editCommands_; }
    // Every change to the memory is a step here; Open and Read From Radio clear it.
    EditHistory& editHistory() { return *editHistory_; }
    FindBar* findBar() const { return findBar_; }
    // For the windows this one opens: their messages and file dialogs go through it too.
    UserPrompts& prompts() { return prompts_; }
    RecoveryKeeper& recovery() { return recovery_; }

    // Once the window is shown: offers the changes a run that did not end normally left behind.
    void OfferRecovery();
    // SIGTERM, SIGHUP, SIGINT: keeps the changes and the INI file, then ends the application.
    void OnTerminationSignal(int signal);
    // 128 + the signal once OnTerminationSignal has run, else 0.
    int terminationStatus() const { return terminationStatus_; }

  public slots:
    void OnOpen();
    void OnOpenRecent(const std::string& path);
    void OnSave();
    void OnSaveAs();
    void OnExit();
    void OnExportCsv();
    void OnImportCsv();
    void OnPrint();
    void OnExportPdf();
    // Puts an import's changes into the model as one undo step.
    void ApplyImport(const MemoryChange& change);
    void OnAbout();
    void OnKeyboardShortcuts();
    void OnUserGuide();
    // The settings page at `index` of settingsPages, as choosing its node runs it.
    void OpenSettingsPage(int index);
    void OnCopy();
    void OnPaste();
    void OnCut();
    void OnDelete();
    // The link's commands (link/ui).
    void OnSetCom();
    void OnReadFromRadio();
    void OnWriteToRadio();
    void OnFwUpdate();
    // Safe writes: the current memory against a file, and the backups of transfers.
    void OnCompareWith();
    void OnBackups();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void InitMainWindow();
    void CreateCentralWidgets();
    void ConnectSignals();
    void CreateMenus();
    void CreateFileMenu();
    void CreateSetMenu();
    void CreateProgramMenu();
    void CreateHelpMenu();
    void CreateStatusBar();
    void OnTreeSelectionChanged();
    void OnListContextMenu(const QPoint& pos);
    bool HandleKey(QKeyEvent* key);
    void AfterChannelChange(int row);
    // A new memory in place of the old (a file, a read, a backup, a recovery copy): no undo steps
    // left, the list and the title anew.
    void ShowNewMemory();
    void AfterSave(bool saved);
    // The image came from a radio (a read, or a backup of one): the data file is forgotten; decode,
    // refill, new history.
    void TakeImageAsRead();

    UserPrompts& prompts_;
    std::string iniPath_;
    CommandState state_; // what the commands borrow
    FileCommands fileCommands_;
    RecoveryKeeper recovery_;
    ExchangeCommands exchangeCommands_;
    QSplitter* splitter_ = nullptr;
    QWidget* listPanel_ = nullptr;
    SettingsTree* tree_ = nullptr;
    MainStatusBar* statusBar_ = nullptr;
    UserGuideWindow* guide_ = nullptr;
    CMyListCtrl* list_ = nullptr;
    ChannelListModel* model_ = nullptr;
    FindBar* findBar_ = nullptr;
    EditHistory* editHistory_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    bool closeAccepted_ = false;
    bool shownOnce_ = false;
    int terminationStatus_ = 0;
    QAction* readBeforeWrite_ = nullptr;
    QPointer<QMenu> listMenu_; // the list's context menu while it is open
};
