#pragma once
// The frame that marks a view's current item while the view has the keyboard: where typing,
// Enter or the menu key act. Two pixels in the selection's text colour on a selected item and in
// the selection colour elsewhere, so that it stands clear under a light and a dark palette alike
// (the style's own dotted or tinted frame vanishes on a selected row).
#include <QStyledItemDelegate>

class QPainter;

// Draws the frame when `option` has the focus state.
void DrawCurrentItemFrame(QPainter* painter, const QStyleOptionViewItem& option);

// The style's item drawing with this frame in place of the style's focus frame.
class CurrentItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
