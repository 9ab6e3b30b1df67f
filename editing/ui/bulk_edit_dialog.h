#pragma once
// "Edit Selected Channels": each field behind a check box that unlocks it; OK gives the checked
// fields, which the caller applies to every selected channel in use. OK waits for a ticked field.
// The result line says how many of the selected channels the fields as they stand would change
// and how many are skipped.
#include "editing/channel_edits.h"

#include <QDialog>
#include <vector>

class CEeprom;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class BulkEditDialog : public QDialog {
    Q_OBJECT
  public:
    BulkEditDialog(const CEeprom& eeprom, const std::vector<int>& rows, QWidget* parent = nullptr);

    // The checked fields, as the controls show them.
    BulkFields Fields() const;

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
    // The result line and OK, after any tick or value changed.
    void UpdateResult();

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
    QPushButton* ok_ = nullptr;
    const CEeprom& eeprom_;
    std::vector<int> selected_;
    class QGridLayout* grid_;
};
