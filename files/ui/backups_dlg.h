#pragma once
// The Backups window: the automatic backups of transfers, newest first (time, kind, port,
// channels in use). "Open" ends the window with the backup chosen for the caller to load;
// "Compare" shows the difference between the current memory and the backup; "Show Folder" opens
// the backup folder in the file manager.
#include "files/backups.h"
#include "memory/image.h"
#include "ui/settings_page.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

class QTableView;
class UserPrompts;

class BackupListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { kTime, kKind, kPort, kChannels, kColumnCount };

    // Reads every backup once, for its count of channels in use.
    explicit BackupListModel(std::vector<BackupEntry> backups, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    const BackupEntry& entry(int row) const { return backups_.at(static_cast<std::size_t>(row)); }

  private:
    std::vector<BackupEntry> backups_;
    std::vector<int> channelsInUse_; // -1 when the file does not load
};

class CBackupsDlg : public QDialog {
    Q_OBJECT
  public:
    // `pages` word the settings in Compare as their dialogs show them (the main window's pages).
    CBackupsDlg(const RadioImage& current, UserPrompts& prompts, const SettingsPageTable& pages,
                const std::string& folder = BackupFolder(), QWidget* parent = nullptr);

    // After "Open": the backup to load.
    const std::string& chosenPath() const { return chosen_; }
    QTableView* table() const { return table_; }
    // The selected backup's row, or -1.
    int selectedRow() const;

  private:
    void OnOpen();
    void OnCompare();
    void OnShowFolder();

    const RadioImage& current_;
    UserPrompts& prompts_;
    const SettingsPageTable& pages_;
    std::string folder_;
    BackupListModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    std::string chosen_;
};
