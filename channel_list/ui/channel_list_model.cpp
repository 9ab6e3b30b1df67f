/*
 * Serves a table view from row texts kept in texts_ and colours worked out on request. Fill and
 * FillRows take the texts from the eeprom through TextsOf; rowCount and data read only what they
 * stored, so the table has no rows until the first Fill. Colours and editability are read from
 * eeprom_.channels at each call instead, and may change before the row's texts do. An edit goes
 * from setData to cellWriter, and its text shows once the row is filled again.
 */
#include "channel_list/ui/channel_list_model.h"

#include "memory/channel_fields.h"
#include "memory/eeprom.h"
#include "ui/value_texts.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <string_view>

namespace {
// share is the weight of a, from 0 to 1: red 170 over red 30 at 0.35 gives 59.5 + 19.5 = 79.
QColor Mix(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                            float(a.greenF() * share + b.greenF() * (1 - share)),
                            float(a.blueF() * share + b.blueF() * (1 - share)));
}
} // namespace

ChannelListColours ListColoursFor(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    // Lightness runs from 0 to 255, so 128 splits light from dark at the middle.
    if (base.lightness() >= 128)
        return {kOddRowBackground, kSpecialRowBackground, kNotInUseText, kCutText};
    const QColor text = palette.color(QPalette::Text);
    // Some palettes give both row colours alike, which would leave the odd rows unmarked; a
    // lightened base then stands in.
    const QColor alternate = palette.color(QPalette::AlternateBase);
    // Dimmed text still stands clear of every background the list uses.
    return {alternate != base ? alternate : base.lighter(125), Mix(QColor(170, 40, 40), base, 0.35),
            Mix(text, base, 0.55), Mix(text, base, 0.7)};
}

ChannelListModel::ChannelListModel(CEeprom& eeprom, QObject* parent)
    : QAbstractTableModel(parent), eeprom_(eeprom) {}

ChannelListModel::RowTexts ChannelListModel::TextsOf(int row) {
    // The fourteen first: they may repair the record the air columns then read.
    const ChannelRowTexts part = ChannelRowText(eeprom_, row);
    const AirTexts air = ChannelAirText(eeprom_.channels[row]);
    RowTexts texts;
    std::copy(part.begin(), part.end(), texts.begin());
    // The air texts follow the fourteen, so the two parts together must fill exactly
    // kListColumnCount entries.
    std::copy(air.begin(), air.end(), texts.begin() + kColumnCount);
    return texts;
}

void ChannelListModel::Fill(int row) {
    // Row 0 doubles as "all rows", so the VFO row is never refilled alone. While texts_ is empty
    // there is no entry to replace, and any row leads to the full rebuild.
    if (row <= 0 || row >= kChannelCount || texts_.empty()) {
        beginResetModel();
        texts_.resize(kChannelCount);
        for (int r = 0; r < kChannelCount; ++r)
            texts_[r] = TextsOf(r);
        endResetModel();
        return;
    }
    texts_[row] = TextsOf(row);
    // No roles are named, which tells the views that colours and font may have changed too.
    emit dataChanged(index(row, 0), index(row, kListColumnCount - 1));
}

void ChannelListModel::FillRows(const std::vector<int>& rows) {
    if (rows.empty())
        return;
    // Checking only the ends is enough because the rows ascend; unsorted rows could slip past and
    // index outside texts_.
    if (texts_.empty() || rows.front() <= 0 || rows.back() >= kChannelCount) {
        Fill(0);
        return;
    }
    for (int row : rows)
        texts_[row] = TextsOf(row);
    // For rows 3, 7 and 9 three texts are taken anew but 3 to 9 is announced; the rows between
    // merely repaint.
    emit dataChanged(index(rows.front(), 0), index(rows.back(), kListColumnCount - 1));
}

QString ChannelListModel::DisplayText(int column, const std::string& core) {
    // Names are stored blank-padded; the padding would push a centred name off centre.
    QString text = QString::fromStdString(core);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    // The words among the values go through the translation; a channel's name is data, and
    // the signs of the air columns are no words.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
    // Text beyond ASCII must not reach toLatin1, which cannot hold every character.
    if (ascii && std::string_view(ListColumn(column).caption) != "Name")
        return ValueText(text.toLatin1().constData());
    return text;
}

QStringList ChannelListModel::PossibleTexts(int column) {
    QStringList texts;
    // The same conversion as in data, so widths measured from these texts fit the cells.
    for (const std::string& text : ColumnPossibleTexts(column))
        texts << DisplayText(column, text);
    return texts;
}

Qt::ItemFlags ChannelListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const std::optional<ChannelField> field = FieldOfColumn(index.column());
    // The validity test comes before the channel lookup, since an invalid index has row -1.
    if (cellWriter && index.isValid() && field &&
        FieldEditable(eeprom_.channels[index.row()], index.row(), *field))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ChannelListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Calling an unset std::function throws, hence the test for cellWriter.
    if (role != Qt::EditRole || !cellWriter || !index.isValid())
        return false;
    return cellWriter(index.row(), index.column(), value);
}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent counts none.
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

int ChannelListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kListColumnCount;
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(index.column(), texts_[row][index.column()]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole: {
        const ChannelListColours colours = ListColoursFor(QGuiApplication::palette());
        // Tested before the parity, so these two keep their tint on an odd row as well.
        if (row == kVfo || row == kCall)
            return colours.specialRowBackground;
        if (row % 2 == 1)
            return colours.oddRowBackground;
        return {};
    }
    case Qt::ForegroundRole: {
        const ChannelListColours colours = ListColoursFor(QGuiApplication::palette());
        // Not in use wins over cut; such a row still shows the cut by its italics.
        if (eeprom_.channels[row].invalid == 1)
            return colours.notInUseText;
        if (isCut && isCut(row))
            return colours.cutText;
        return {};
    }
    case Qt::FontRole:
        if (isCut && isCut(row)) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The base class answers for other headers, and ListColumn is never asked for a section out of
    // range.
    if (orientation != Qt::Horizontal || section < 0 || section >= kListColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return ColumnCaption(ListColumn(section).caption);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}
