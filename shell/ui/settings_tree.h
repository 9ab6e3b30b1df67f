#pragma once
// The tree of the six settings pages. A click chooses a node at once, as it always has; the
// keyboard moves the current node without choosing it (an arrow key must not open a dialog on
// every node it passes), and Return or Enter chooses the current one. The current node is
// framed while the tree has the focus. Each page's node holds the page's index in the table.
#include "ui/settings_page.h"

#include <QTreeWidget>

class SettingsTree : public QTreeWidget {
    Q_OBJECT
  public:
    explicit SettingsTree(QWidget* parent = nullptr);
    // Rebuilds the nodes, the root and one per page, with none selected; the node of the page at
    // `current` (else the root) stays the current one, so that the keyboard keeps its place.
    void Build(const SettingsPageTable& pages, int current = -1);
    // The index of the page whose node is selected; -1 for the root or none.
    int ChosenPage() const;
    // Chooses the current node: selects it, which opens its page.
    void ChooseCurrent();

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void keyPressEvent(QKeyEvent* event) override;
};
