#pragma once
// The Edit menu's commands on the channel list: undo and redo, the clipboard commands over the
// selected rows, in-place cell edits, bulk edit, arranging and find. Each change to the memory is
// one step of the edit history. The main window owns this object and wires its menus to it.
#include "editing/channel_edits.h"
#include "editing/edit_availability.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class BulkEditDialog;
class CEeprom;
struct ChannelRecord;
class ChannelListModel;
class CMyListCtrl;
class EditHistory;
class FindBar;
class QAction;
class QMenu;
class QVariant;
class QWidget;
class UserPrompts;

class EditCommands : public QObject {
    Q_OBJECT
  public:
    struct Host {
        CEeprom& eeprom;
        ChannelMarks& marks;
        CMyListCtrl* list;
        ChannelListModel* model;
        FindBar* findBar;
        UserPrompts& prompts;
        QWidget* window;
    };
    EditCommands(Host host, EditHistory& history, QObject* parent = nullptr);

    // Undo, Redo, Cut, Copy, Paste, Delete, Select All, Edit Selected Channels..., the arranging
    // commands and Find, with their standard keys.
    void FillEditMenu(QMenu* menu);
    // The list's context menu: Copy, Paste, Cut, Delete and Edit Selected Channels..., the Edit
    // menu's own actions (FillEditMenu first). The caller owns it.
    QMenu* CreateContextMenu(QWidget* parent);
    // Greys the Edit menu's items that would do nothing (their keys then do nothing either).
    void UpdateEnabled();

    // The selected rows, ascending.
    std::vector<int> SelectedRows() const;

    void Copy();
    void Cut();
    void Paste();
    void Delete();
    void SelectAll();
    void EditSelectedChannels();
    void MoveUp();
    void MoveDown();
    void InsertEmptyChannel();
    void DeleteAndShiftUp();
    void SortByFrequency();
    void SortByName();
    void Find();
    void FindNext();
    void FindPrevious();
    // Stores an edited cell (text for frequency, offset and name; the table index otherwise).
    bool StoreCell(int row, int column, const QVariant& value);

    // Runs the bulk edit dialog; tests put a fake here that sets fields and accepts.
    std::function<int(BulkEditDialog&)> runBulkDialog;

  private:
    QAction* AddAction(QMenu* menu, const QString& text, void (EditCommands::*command)(), bool listOnly);
    // A typed frequency: stored with the list's rules (memory/channel_fields.h), and the user told
    // what was aligned or refused.
    bool StoreTypedFrequency(ChannelRecord& record, int row, double mhz);
    // Shows which rows are cut, and the Edit menu's state, after the marks changed.
    void MarksChanged(const std::vector<int>& before);
    // Takes the list's selection as selectedChannel and returns every selected row.
    std::vector<int> SyncRows();
    void Select(const std::vector<int>& rows);
    void Arrange(const MemoryChange& change, const QString& text, const std::vector<int>& rows,
                 const std::vector<int>& selectAfter);
    void PutOnSystemClipboard(const std::vector<int>& rows);
    void FindFrom(bool forward);

    Host host_;
    EditHistory& history_;
    std::map<EditCommand, QAction*> actions_;
};

// "CH5", "VFO"; several rows as "CH5–CH9" (first and last).
QString RowsText(const std::vector<int>& rows);
