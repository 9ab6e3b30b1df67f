#pragma once
// In-place editing of the channel list's cells with the Memory CH editor's controls: frequency
// and offset as filtered number edits, the name with its filter, table values as drop-down lists
// of their table. The model stores what the editor gives it (text for edits, the table index for
// lists). Tab and Shift+Tab store the cell and go on to the next or previous editable cell.
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class CEeprom;
class QAbstractItemView;

class ChannelCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    ChannelCellDelegate(const CEeprom& eeprom, QAbstractItemView* view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void EditNext(const QModelIndex& from, bool forward) const;

    const CEeprom& eeprom_;
    QAbstractItemView* view_;
    // Laid-out cell texts by text: most columns repeat a few values, and a paste or a sort moves
    // texts that are already laid out, so a repaint rarely shapes text anew.
    struct Layout {
        QStaticText text;
        qreal ascent; // of its line: a text in a fallback font (katakana) has that font's
    };
    mutable QHash<QString, Layout> layouts_;
    mutable QFont layoutFont_;
    mutable int layoutHeight_ = 0;
    mutable qreal layoutAscent_ = 0;
};
