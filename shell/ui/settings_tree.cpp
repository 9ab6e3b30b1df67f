/*
 * Keeps the current node and the selected node apart, because a selection is what opens a page.
 * Build leaves a current node but no selection, arrow keys move only the current node, and a click
 * or ChooseCurrent selects. The owner then reads ChosenPage and calls Build again, which clears
 * the selection so that the same page can be chosen once more.
 */
#include "shell/ui/settings_tree.h"

#include "ui/current_item_frame.h"

#include <QKeyEvent>

namespace {
// The item data role that holds a page's index in the table; the root is given none.
constexpr int kPageRole = Qt::UserRole;
} // namespace

SettingsTree::SettingsTree(QWidget* parent) : QTreeWidget(parent) {
    setItemDelegate(new CurrentItemDelegate(this));
}

void SettingsTree::Build(const SettingsPageTable& pages, int current) {
    // Rebuilding is not a choice: no signal may reach the dispatch.
    const QSignalBlocker blocker(this);
    clear();
    auto* root = new QTreeWidgetItem(this, QStringList{QStringLiteral("TQ-7440")});
    // The root stays current when `current` matches no page, as with the default -1.
    QTreeWidgetItem* keep = root;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        auto* node = new QTreeWidgetItem(root, QStringList{SettingsPageTitle(pages[index].caption)});
        node->setData(0, kPageRole, int(index));
        if (int(index) == current)
            keep = node;
    }
    root->setExpanded(true);
    clearSelection();
    // NoUpdate moves the current node without selecting it; a plain setCurrentItem would select it
    // as well.
    setCurrentItem(keep, 0, QItemSelectionModel::NoUpdate);
}

int SettingsTree::ChosenPage() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // The root has no page.
    const QVariant page = selected.isEmpty() ? QVariant() : selected.constFirst()->data(0, kPageRole);
    // The root's missing data gives an invalid variant, and so -1; without the test toInt() would
    // give 0, the first page.
    return page.isValid() ? page.toInt() : -1;
}

// Selecting the current node changes the selection, since Build left none, and that change is what
// the owner hears. With no current node nothing happens.
void SettingsTree::ChooseCurrent() {
    if (QTreeWidgetItem* item = currentItem())
        setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
}

QItemSelectionModel::SelectionFlags SettingsTree::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    // The base class asks here what a key should select; the answer "nothing" covers the keys that
    // keyPressEvent passes on to it. Mouse events keep the tree's usual behaviour.
    if (event && event->type() == QEvent::KeyPress)
        return QItemSelectionModel::NoUpdate;
    return QTreeWidget::selectionCommand(index, event);
}

void SettingsTree::keyPressEvent(QKeyEvent* event) {
    // Set by each case that reaches the move below; the default case returns first.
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
    // moveCursor gives an invalid index when there is nowhere to go, and the current node then
    // stays.
    if (next.isValid()) {
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
        scrollTo(next);
    }
    // Accepted even when nothing moved, so the key does not travel on to the parent widget.
    event->accept();
}
