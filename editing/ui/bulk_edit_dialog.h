#pragma once
// "Edit Selected Channels": each field behind a check box that unlocks it; OK gives the checked
// fields, which the caller applies to every selected channel in use. OK waits for a ticked field.
// The result line says how many of the selected channels the fields as they stand would change
// and how many are skipped. Every frequency or offset that the fields would move onto a new step
// is listed before OK, and those channels are left out of the change unless the user says otherwise.
#include "editing/channel_edits.h"

#include <QDialog>
#include <vector>

class CEeprom;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class BulkEditDialog : public QDialog {
    Q_OBJECT
  public:
    BulkEditDialog(const CEeprom& eeprom, const std::vector<int>& rows, QWidget* parent = nullptr);

    // The checked fields, as the controls show them.
    BulkFields Fields() const;
    // The selected rows the fields go to: without the channels whose values a new step would
    // move, while "Leave these channels unchanged" is ticked.
    std::vector<int> Rows() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct RowHead {
        QCheckBox* check;
        QLabel* label;
    };
    struct Row {
        QCheckBox* check;
        QLabel* label;
        QWidget* control;
    };
    QComboBox* AddCombo(const char* label, const char* name, const QStringList& items);
    RowHead AddRowHead(const char* label, const char* name);
    void AddField(const RowHead& head, const char* name, QWidget* control);
    bool Checked(const QWidget* control) const;
    // The result line, the list of moves and OK, after any tick or value changed.
    void UpdateResult();
    void AddMoveList(class QVBoxLayout* layout);
    void ShowMoves(const std::vector<StepMove>& moves);

    std::vector<Row> rows_;
    QComboBox* power_;
    QLineEdit* offset_;
    QComboBox* offsetShift_;
    QComboBox* step_;
    QComboBox* squelchType_;
    QComboBox* tone_;
    QComboBox* tsq_;
    QComboBox* dcs_;
    QComboBox* bclo_;
    QComboBox* toneCall_;
    QComboBox* bandwidth_;
    QComboBox* skip_;
    QComboBox* reverse_;
    QComboBox* twoTone_;
    QComboBox* bank_;
    QComboBox* rxSystem_;
    QComboBox* txType_;
    QLabel* result_;
    QLabel* movesLabel_ = nullptr;
    QTableView* movesView_ = nullptr;
    QStandardItemModel* moves_ = nullptr;
    QCheckBox* leaveMoved_ = nullptr;
    std::vector<int> moved_; // channels in the list, ascending
    QPushButton* ok_ = nullptr;
    const CEeprom& eeprom_;
    std::vector<int> selected_;
    class QGridLayout* grid_;
};
