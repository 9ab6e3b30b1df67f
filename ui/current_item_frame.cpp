/*
 * Draws an item in two steps: the style paints it as if it had no focus, then a frame goes on top
 * if it has. The delegate's paint() drives both.
 */
#include "ui/current_item_frame.h"

#include <QPainter>

void DrawCurrentItemFrame(QPainter* painter, const QStyleOptionViewItem& option) {
    if (!(option.state & QStyle::State_HasFocus))
        return;
    // Disabled is tested first, so a disabled item in an active window still gets the disabled
    // colours.
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    QPen pen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Highlight));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    // The view uses one painter for many items, so pen, brush and hint are put back afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A two-pixel pen is centred on its line: one pixel in keeps the whole frame inside the item.
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void CurrentItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // The copy loses the focus state; `option` keeps it, and DrawCurrentItemFrame tests it there.
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    DrawCurrentItemFrame(painter, option);
}
