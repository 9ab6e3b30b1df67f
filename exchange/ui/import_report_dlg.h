#pragma once
// The window shown after a CSV import: how many channels were imported, then one row per skipped
// row and per warning, with the file's line, the row's Location and what happened.
#include "exchange/csv_channels.h"

#include <QAbstractTableModel>
#include <QDialog>

class ImportReportModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { kLine, kLocation, kReport, kColumns };
    ImportReportModel(std::vector<CsvReportLine> lines, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    std::vector<CsvReportLine> lines_;
};

class ImportReportDlg : public QDialog {
    Q_OBJECT
  public:
    ImportReportDlg(const CsvImport& result, const QString& fileName, QWidget* parent = nullptr);
    // "40 channels imported from plan.csv; 2 rows skipped, 1 warning."
    static QString Summary(const CsvImport& result, const QString& fileName);
};
