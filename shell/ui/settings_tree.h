#pragma once
// The tree of the six settings pages. A click chooses a node at once, as it always has; the
// keyboard moves the current node without choosing it (an arrow key must not open a dialog on
// every node it passes), and Return or Enter chooses the current one. The current node is
// framed while the tree has the focus.
#include <QTreeWidget>

class SettingsTree : public QTreeWidget {
    Q_OBJECT
  public:
    explicit SettingsTree(QWidget* parent = nullptr);
    // Chooses the current node: selects it, which opens its page.
    void ChooseCurrent();

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void keyPressEvent(QKeyEvent* event) override;
};
