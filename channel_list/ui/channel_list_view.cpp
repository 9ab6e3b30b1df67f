#include "channel_list/ui/channel_list_view.h"

#include "channel_list/column_text.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

CMyHeaderCtrl::CMyHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignCenter);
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

    // A second view over the same model and selection, showing only the CH column, laid over the
    // list's left edge while it is scrolled sideways.
    frozen_ = new QTableView(this);
    frozen_->setObjectName(QStringLiteral("frozenChannelColumn"));
    frozen_->setAccessibleName(tr("CH"));
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setSectionsClickable(false);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setSelectionBehavior(QAbstractItemView::SelectRows);
    frozen_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setContextMenuPolicy(Qt::CustomContextMenu);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid palette(mid); }"));
    frozen_->hide();
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, &CMyListCtrl::PlaceFrozenColumn);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column <= 1)
            frozen_->setColumnWidth(column, width);
        PlaceFrozenColumn();
    });
    connect(frozen_, &QAbstractItemView::doubleClicked, this, [this] { emit doubleClickedAnywhere(); });
    connect(frozen_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        emit customContextMenuRequested(viewport()->mapFromGlobal(frozen_->viewport()->mapToGlobal(pos)));
    });
}

void CMyListCtrl::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    frozen_->setModel(model);
    frozen_->setSelectionModel(selectionModel());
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
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int c = 0; c < kColumnCount; ++c) {
        frozen_->setColumnHidden(c, c > 1);
        if (c <= 1)
            frozen_->setColumnWidth(c, columnWidth(c));
    }
    PlaceFrozenColumn();
}

void CMyListCtrl::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    PlaceFrozenColumn();
}

void CMyListCtrl::updateGeometries() {
    QTableView::updateGeometries();
    PlaceFrozenColumn();
}

void CMyListCtrl::PlaceFrozenColumn() {
    if (!frozen_)
        return;
    // At the left edge the list shows its own CH column; the overlay would only double it.
    const bool scrolled = horizontalScrollBar()->value() > 0;
    frozen_->setVisible(scrolled && model() != nullptr);
    if (!scrolled)
        return;
    frozen_->setGeometry(frameWidth(), frameWidth(), columnWidth(0) + columnWidth(1) + 1,
                         viewport()->height() + horizontalHeader()->height());
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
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
