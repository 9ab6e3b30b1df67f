/*
 * Shows the outcome of a CSV import in a window: a sentence of counts above a table with a row for
 * each report line. The dialog's constructor builds both from one CsvImport and keeps no reference
 * to it, since the table's model holds its own copy of the lines. The view then asks the model for
 * its size, texts, tooltips and headings role by role. An import with nothing to report gets a
 * smaller window without the table.
 */
#include "exchange/ui/import_report_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

ImportReportModel::ImportReportModel(std::vector<CsvReportLine> lines, QObject* parent)
    : QAbstractTableModel(parent), lines_(std::move(lines)) {}

// A valid parent is a cell, and cells of a flat table have no children, so only the invalid root
// index reports rows.
int ImportReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

int ImportReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ImportReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(lines_.size()))
        return {};
    const CsvReportLine& l = lines_[std::size_t(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case kLine:
            return l.line;
        case kLocation:
            return QString::fromStdString(l.location);
        case kReport:
            return l.skipped ? tr("skipped: %1").arg(QString::fromStdString(l.message))
                             : QString::fromStdString(l.message);
        }
    }
    // The view does not wrap text, so a long message may be cut off in its cell; the tooltip gives
    // the line's text in every column.
    if (role == Qt::ToolTipRole)
        return QString::fromStdString(l.text());
    if (role == Qt::TextAlignmentRole && index.column() != kReport)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ImportReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case kLine:
        return tr("Line");
    case kLocation:
        return tr("Location");
    case kReport:
        return tr("Report");
    }
    return {};
}

QString ImportReportDlg::Summary(const CsvImport& result, const QString& fileName) {
    int skipped = 0;
    for (const CsvReportLine& l : result.report)
        skipped += l.skipped ? 1 : 0;
    // A report line that is not a skipped row counts as a warning: 3 lines with 2 skipped leave 1.
    const int warnings = int(result.report.size()) - skipped;
    return tr("%1 %2 imported from %3; %4 %5 skipped, %6 %7.")
        .arg(result.imported)
        .arg(result.imported == 1 ? tr("channel") : tr("channels"))
        .arg(fileName)
        .arg(skipped)
        .arg(skipped == 1 ? tr("row") : tr("rows"))
        .arg(warnings)
        .arg(warnings == 1 ? tr("warning") : tr("warnings"));
}

ImportReportDlg::ImportReportDlg(const CsvImport& result, const QString& fileName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("importReportDialog"));
    setWindowTitle(tr("Import CSV"));
    auto* layout = new QVBoxLayout(this);
    auto* summary = new QLabel(Summary(result, fileName), this);
    summary->setObjectName(QStringLiteral("summaryLabel"));
    summary->setWordWrap(true);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(summary);

    auto* table = new QTableView(this);
    table->setObjectName(QStringLiteral("reportTable"));
    table->setAccessibleName(tr("Report"));
    // The view does not take ownership of its model; making the table the parent is what frees the
    // model with it.
    table->setModel(new ImportReportModel(result.report, table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    // Widths are measured from the model's contents, so this has to follow setModel.
    table->resizeColumnsToContents();
    table->setVisible(!result.report.empty());
    summary->setBuddy(table);
    layout->addWidget(table, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    // Close has the reject role, so the box emits rejected, not accepted, when it is pressed.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(result.report.empty() ? 420 : 760, result.report.empty() ? 120 : 420);
}
