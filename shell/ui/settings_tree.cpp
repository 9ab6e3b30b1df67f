#include "shell/ui/settings_tree.h"

#include "ui/current_item_frame.h"

#include <QKeyEvent>

SettingsTree::SettingsTree(QWidget* parent) : QTreeWidget(parent) {
    setItemDelegate(new CurrentItemDelegate(this));
}

void SettingsTree::ChooseCurrent() {
    if (QTreeWidgetItem* item = currentItem())
        setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
}

QItemSelectionModel::SelectionFlags SettingsTree::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    if (event && event->type() == QEvent::KeyPress)
        return QItemSelectionModel::NoUpdate;
    return QTreeWidget::selectionCommand(index, event);
}

void SettingsTree::keyPressEvent(QKeyEvent* event) {
    CursorAction action;
    switch (event->key()) {
    case Qt::Key_Up:
        action = MoveUp;
        break;
    case Qt::Key_Down:
        action = MoveDown;
        break;
    case Qt::Key_Home:
        action = MoveHome;
        break;
    case Qt::Key_End:
        action = MoveEnd;
        break;
    case Qt::Key_PageUp:
        action = MovePageUp;
        break;
    case Qt::Key_PageDown:
        action = MovePageDown;
        break;
    default:
        // Left and Right fold and unfold the root, or step to it, as the tree does.
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // Moved by hand: a style may refuse to move the current item without selecting it.
    const QModelIndex next = moveCursor(action, event->modifiers());
    if (next.isValid()) {
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
        scrollTo(next);
    }
    event->accept();
}
