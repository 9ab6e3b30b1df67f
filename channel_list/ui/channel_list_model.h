#pragma once
// The channel list's model: one row per channel (VFO, CALL, P1, P2, PR, CH0..CH499) and the 18
// columns of the core's column texts (the fourteen of `list`, then what goes on the air). Texts are taken
// when a row is filled, because filling also repairs a channel whose two-tone bank is gone; colours follow
// the channel table as it is now.
#include "channel_list/column_text.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <functional>
#include <vector>

class CEeprom;

class QPalette;

inline const QColor kOddRowBackground{240, 240, 240};
inline const QColor kSpecialRowBackground{255, 220, 220}; // VFO and CALL
inline const QColor kNotInUseText{220, 220, 220};
inline const QColor kCutText{128, 128, 128};

// The list's own colours. Under a light palette they are the classic ones; under a dark one they
// are drawn from the palette, since pale backgrounds under light text cannot be read. An invalid
// colour leaves the palette's own.
struct ChannelListColours {
    QColor oddRowBackground;
    QColor specialRowBackground;
    QColor notInUseText;
    QColor cutText;
};
ChannelListColours ListColoursFor(const QPalette& palette);

class ChannelListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ChannelListModel(CEeprom& eeprom, QObject* parent = nullptr);

    // Row 0 (or any row out of range) rebuilds all rows in one model reset; 1..504 only that row.
    void Fill(int row);
    // Rebuilds the rows given (ascending) with one change notice for the span they cover.
    void FillRows(const std::vector<int>& rows);

    // What storing an edited cell does (row, column, the editor's value); true when stored.
    // While it is unset no cell is editable.
    std::function<bool(int row, int column, const QVariant& value)> cellWriter;
    // Whether a row is marked by Cut: it shows dimmed until pasted or the mark is dropped.
    std::function<bool(int row)> isCut;

    // A core text of the column as the list shows it (translated where it is a word).
    static QString DisplayText(int column, const std::string& text);
    // Every text the column can show, as shown (see ColumnPossibleTexts).
    static QStringList PossibleTexts(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    CEeprom& eeprom_;
    using RowTexts = std::array<std::string, kListColumnCount>;
    RowTexts TextsOf(int row);

    std::vector<RowTexts> texts_; // empty until the first Fill
};
