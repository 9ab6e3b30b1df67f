#pragma once
// The channel list's model: one row per channel (VFO, CALL, P1, P2, PR, CH0..CH499) and the 14
// columns of the core's column texts. Texts are taken when a row is filled, because filling also
// repairs a channel whose two-tone bank is gone; colours follow the channel table as it is now.
#include "shell/column_text.h"

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

class CEeprom;

inline const QColor kOddRowBackground{240, 240, 240};
inline const QColor kSpecialRowBackground{255, 220, 220}; // VFO and CALL
inline const QColor kNotInUseText{220, 220, 220};

class ChannelListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ChannelListModel(CEeprom& eeprom, QObject* parent = nullptr);

    // Row 0 (or any row out of range) rebuilds all rows in one model reset; 1..504 only that row.
    void Fill(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    CEeprom& eeprom_;
    std::vector<ChannelRowTexts> texts_; // empty until the first Fill
};
