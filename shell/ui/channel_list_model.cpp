/*
 * Feeds the channel table from two sources: texts cached in texts_, which Fill and FillRows
 * compute from the EEPROM data, and colours and editability, which data and flags look up in that
 * data at each call. Until the first Fill the cache is empty and the model reports no rows. Edits
 * go out through cellWriter, and the cache follows when a fill runs again.
 */
#include "shell/ui/channel_list_model.h"

#include "memory/channel_fields.h"
#include "memory/eeprom.h"

ChannelListModel::ChannelListModel(CEeprom& eeprom, QObject* parent)
    : QAbstractTableModel(parent), eeprom_(eeprom) {}

void ChannelListModel::Fill(int row) {
    // An empty cache forces the full rebuild even for a single row, because texts_[row] would have
    // nothing to index.
    if (row <= 0 || row >= kChannelCount || texts_.empty()) {
        beginResetModel();
        texts_.resize(kChannelCount);
        for (int r = 0; r < kChannelCount; ++r)
            texts_[r] = ChannelRowText(eeprom_, r);
        endResetModel();
        return;
    }
    texts_[row] = ChannelRowText(eeprom_, row);
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

// Rows must come in ascending order: only the first and last are range-checked, and they bound the
// one dataChanged signal. For {3, 7} the texts of 3 and 7 are rebuilt and views are told that 3 to
// 7 changed.
void ChannelListModel::FillRows(const std::vector<int>& rows) {
    if (rows.empty())
        return;
    if (texts_.empty() || rows.front() <= 0 || rows.back() >= kChannelCount) {
        Fill(0);
        return;
    }
    for (int row : rows)
        texts_[row] = ChannelRowText(eeprom_, row);
    emit dataChanged(index(rows.front(), 0), index(rows.back(), kColumnCount - 1));
}

Qt::ItemFlags ChannelListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const std::optional<ChannelField> field = FieldOfColumn(index.column());
    // Validity is tested before the row serves as an array index, since an invalid index has row
    // -1.
    if (cellWriter && index.isValid() && field &&
        FieldEditable(eeprom_.channels[index.row()], index.row(), *field))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ChannelListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !cellWriter || !index.isValid())
        return false;
    // This method leaves texts_ alone, so the row has to be filled again before the new text
    // shows.
    return cellWriter(index.row(), index.column(), value);
}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

int ChannelListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole: {
        // Names are stored blank-padded; the padding would push a centred name off centre.
        QString text = QString::fromStdString(texts_[row][index.column()]);
        // A name of blanks only ends as an empty string, which stops the loop.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        // Tested before the stripes, so that these two rows keep their own colour whatever their
        // parity.
        if (row == kVfo || row == kCall)
            return kSpecialRowBackground;
        if (row % 2 == 1)
            return kOddRowBackground;
        return {};
    case Qt::ForegroundRole:
        if (eeprom_.channels[row].invalid == 1)
            return kNotInUseText;
        return {};
    default:
        return {};
    }
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(kChannelColumns[section].caption);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}
