/*
 * Shows a list of differences in a read-only table and turns it into text. The dialog moves the
 * list into its model, whose data() words a cell when asked: the helpers translate a channel's
 * field and value and leave other rows as given. Text() reads the cells back through the model, so
 * the clipboard gets the same words as the table. The dialog is the parent of the model and the
 * widgets and frees them.
 */
#include "ui/compare_dlg.h"

#include "memory/value_tables.h"
#include "ui/value_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

namespace {
// Whether the difference is one of a channel's ("CH12", "VFO"); the settings (already in the
// dialogs' words) and the raw rows are shown as they are.
bool OfChannel(const MemoryDifference& d) {
    // The view refers to d.element and copies nothing. The size test matters because all_of is
    // true for an empty range: "CH" alone would pass as a channel. "CH12" passes and "CHx" does
    // not.
    const std::string_view e = d.element;
    if (e.size() > 2 && e.starts_with("CH"))
        return std::all_of(e.begin() + 2, e.end(), [](char c) { return c >= '0' && c <= '9'; });
    return std::find(kSpecialChannelLabels.begin(), kSpecialChannelLabels.end(), e) !=
           kSpecialChannelLabels.end();
}

// A channel's field as the list's column or the Memory CH editor calls it.
QString FieldText(const MemoryDifference& d) {
    if (!OfChannel(d))
        return QString::fromStdString(d.field);
    // A caption equal to the field's own name is taken to mean that the list has no wording for
    // it, so the editor's translations are tried next. translate() gives the name itself back when
    // it finds none.
    const QString column = ColumnCaption(d.field);
    if (column != QLatin1String(d.field.c_str()))
        return column;
    return QCoreApplication::translate("CMemoryCh", d.field.c_str());
}

// A channel's value: the words among them translated as the list shows them; a name is data.
QString ValueOf(const MemoryDifference& d, const std::string& value) {
    // A channel may be named with a word that is also a table value, such as "OFF", so names
    // bypass ValueText.
    if (!OfChannel(d) || d.field == "Name" || d.field == "CH Name")
        return QString::fromStdString(value);
    return ValueText(value.c_str());
}
} // namespace

DifferenceTableModel::DifferenceTableModel(std::vector<MemoryDifference> differences, QString beforeTitle,
                                           QString afterTitle, QObject* parent)
    : QAbstractTableModel(parent), differences_(std::move(differences)), beforeTitle_(std::move(beforeTitle)),
      afterTitle_(std::move(afterTitle)) {}

int DifferenceTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(differences_.size());
}

int DifferenceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant DifferenceTableModel::data(const QModelIndex& index, int role) const {
    // Other roles get an empty QVariant, which leaves fonts, colours and alignment to the view.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const MemoryDifference& d = differences_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case kElement:
        return QString::fromStdString(d.element);
    case kField:
        return FieldText(d);
    case kBefore:
        return ValueOf(d, d.before);
    case kAfter:
        return ValueOf(d, d.after);
    default:
        return {};
    }
}

QVariant DifferenceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case kElement:
        return tr("Element");
    case kField:
        return tr("Field");
    case kBefore:
        return beforeTitle_;
    case kAfter:
        return afterTitle_;
    default:
        return {};
    }
}

CCompareDlg::CCompareDlg(std::vector<MemoryDifference> differences, const QString& caption,
                         const QString& beforeTitle, const QString& afterTitle, Buttons buttons,
                         QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("compareDialog"));
    setWindowTitle(caption);
    setAccessibleName(caption);
    // Taken before the move on the next line, which hands the contents of `differences` to the
    // model.
    const int n = static_cast<int>(differences.size());
    model_ = new DifferenceTableModel(std::move(differences), beforeTitle, afterTitle, this);
    count_ = new QLabel(n == 1 ? tr("1 difference") : tr("%1 differences").arg(n), this);
    count_->setObjectName(QStringLiteral("differenceCount"));
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("differencesTable"));
    table_->setAccessibleName(tr("Differences"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // One line of text a row, as in the channel list.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() * 3 / 2);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Needs the model to be set already, since the widths come from its cells and headers.
    table_->resizeColumnsToContents();
    count_->setBuddy(table_);

    auto* box = new QDialogButtonBox(this);
    box->setObjectName(QStringLiteral("compareButtons"));
    QPushButton* copy = box->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter could
    // press Copy.
    copy->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &CCompareDlg::CopyToClipboard);
    // Write has the accept role, so the dialog ends as Accepted only on that path; Cancel and
    // Close both have the reject role. Copy has the action role, which emits neither signal, so
    // the window stays open.
    if (buttons == Buttons::WriteOrCancel) {
        QPushButton* write = box->addButton(tr("Write"), QDialogButtonBox::AcceptRole);
        write->setObjectName(QStringLiteral("writeButton"));
        box->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    } else {
        box->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    }
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(count_);
    layout->addWidget(table_);
    layout->addWidget(box);
    resize(640, 420);
}

QString CCompareDlg::Text() const {
    // As the table shows it, in the user's language, laid out as MemoryDifference::Text() does.
    QString out;
    for (int row = 0; row < model_->rowCount(); ++row) {
        // data() without a role asks for the display text, the one role the model answers.
        auto cell = [this, row](int column) { return model_->index(row, column).data().toString(); };
        const QString element = cell(DifferenceTableModel::kElement);
        // The colon follows the element, or the field when there is no element: "CH12: Name A ->
        // B" against "Name: A -> B". Each row ends with a line feed, the last one too, and an
        // empty list gives an empty string.
        out += (element.isEmpty() ? QString() : element + QStringLiteral(": ")) +
               cell(DifferenceTableModel::kField) +
               (element.isEmpty() ? QStringLiteral(": ") : QStringLiteral(" ")) +
               cell(DifferenceTableModel::kBefore) + QStringLiteral(" -> ") +
               cell(DifferenceTableModel::kAfter) + QLatin1Char('\n');
    }
    return out;
}

void CCompareDlg::CopyToClipboard() const {
    QApplication::clipboard()->setText(Text());
}
