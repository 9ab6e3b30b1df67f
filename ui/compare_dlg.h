#pragma once
// The compare window: the difference between two memories as a table (element, field, the value
// on each side), with a count, and a button that copies it as text. Callers give it the
// difference in the list's and the dialogs' terms (ui/shown_differences.h). It serves
// File -> Compare With..., Backups -> Compare, the preview of a read-before-write, which adds
// Write, and the details of a write the radio stored differently.
#include "memory/image_compare.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

class QLabel;
class QTableView;

class DifferenceTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { kElement, kField, kBefore, kAfter, kColumnCount };

    DifferenceTableModel(std::vector<MemoryDifference> differences, QString beforeTitle, QString afterTitle,
                         QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    const std::vector<MemoryDifference>& differences() const { return differences_; }

  private:
    std::vector<MemoryDifference> differences_;
    QString beforeTitle_;
    QString afterTitle_;
};

class CCompareDlg : public QDialog {
    Q_OBJECT
  public:
    enum class Buttons { Close, WriteOrCancel };

    // `beforeTitle` and `afterTitle` head the two value columns ("Current", "File").
    CCompareDlg(std::vector<MemoryDifference> differences, const QString& caption, const QString& beforeTitle,
                const QString& afterTitle, Buttons buttons, QWidget* parent = nullptr);

    // The list as the table shows it, one difference a line, as the copy button puts it on the
    // clipboard.
    QString Text() const;
    void CopyToClipboard() const;
    QTableView* table() const { return table_; }
    QLabel* countLabel() const { return count_; }

  private:
    DifferenceTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* count_ = nullptr;
};
