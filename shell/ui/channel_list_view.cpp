#include "shell/ui/channel_list_view.h"

#include "shell/column_text.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

CMyHeaderCtrl::CMyHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignCenter);
    setCursor(Qt::ArrowCursor);
}

void CMyHeaderCtrl::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void CMyHeaderCtrl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void CMyHeaderCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void CMyHeaderCtrl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

bool CMyHeaderCtrl::viewportEvent(QEvent* event) {
    // Hover would otherwise change the cursor over a divider or highlight a caption.
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        viewport()->setCursor(Qt::ArrowCursor);
        return true;
    default:
        return QHeaderView::viewportEvent(event);
    }
}

CMyListCtrl::CMyListCtrl(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new CMyHeaderCtrl(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setSortingEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setObjectName(QStringLiteral("channelList"));
    setAccessibleName(tr("Channels"));
}

void CMyListCtrl::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &CMyListCtrl::ApplyColumnWidths);
    ApplyColumnWidths();
}

void CMyListCtrl::ApplyColumnWidths() {
    auto* header = static_cast<CMyHeaderCtrl*>(horizontalHeader());
    for (int c = 0; c < kColumnCount; ++c) {
        const int width = kChannelColumns[c].width;
        setColumnWidth(c, width == 0 ? 0 : std::max(width, header->CaptionWidth(c)));
    }
    // A compact row, as in a spreadsheet: the text height and a little air.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

int CMyListCtrl::FullWidth() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kColumnCount; ++c)
        width += columnWidth(c);
    return width;
}

int CMyListCtrl::SelectedRow() const {
    if (!selectionModel())
        return -1;
    // Of several rows, the one with the focus: Enter then edits the row the user is on.
    const QModelIndex current = selectionModel()->currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row()))
        return current.row();
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void CMyListCtrl::SelectRow(int row) {
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, 1);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void CMyListCtrl::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    // A press where there is no row selects nothing, so that the context menu and a double click
    // never act on a row the user may have scrolled out of sight.
    if (!indexAt(event->position().toPoint()).isValid())
        clearSelection();
}

void CMyListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClickedAnywhere();
}
