#include "channel_list/ui/channel_list_view.h"

#include "channel_list/column_text.h"
#include "channel_list/ui/channel_list_model.h"
#include "ui/value_texts.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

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
        // A divider the user dragged: the column keeps that width, and the next resize of the
        // window shares out the room from there.
        if (!filling_ && column < int(ownWidths_.size()) && !isColumnHidden(column))
            ownWidths_[column] = width;
        PlaceFrozenColumn();
    });
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The window's child, not the list's: a screen reader finds a pop-up among the window's
        // children, and the list's are its cells.
        QMenu* menu = CreateColumnMenu(window());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(horizontalHeader()->mapToGlobal(pos));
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
    ownWidths_.assign(kListColumnCount, 0);
    for (int c = 0; c < kListColumnCount; ++c) {
        const int width = ListColumn(c).width;
        ownWidths_[c] = width == 0 ? 0 : std::max({width, header->CaptionWidth(c), ValuesWidth(c)});
    }
    ApplyHiddenColumns();
    // A compact row, as in a spreadsheet: the text height and a little air.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int c = 0; c < kListColumnCount; ++c) {
        frozen_->setColumnHidden(c, c > 1);
        if (c <= 1)
            frozen_->setColumnWidth(c, columnWidth(c));
    }
    PlaceFrozenColumn();
}

int CMyListCtrl::ValuesWidth(int column) {
    const QString key = font().key() + style()->name();
    if (key != valueWidthsKey_) {
        valueWidthsKey_ = key;
        valueWidths_.assign(kListColumnCount, -1);
    }
    if (valueWidths_[column] >= 0)
        return valueWidths_[column];
    // Measured in the fonts the cells are drawn in: the list's own (which may be a fallback with
    // wide Latin letters, as a Japanese desktop's is), and italic for a row marked by Cut.
    QFont italic = font();
    italic.setItalic(true);
    const QFontMetricsF metrics[] = {QFontMetricsF(font()), QFontMetricsF(italic)};
    qreal widest = 0;
    for (const QString& text : ChannelListModel::PossibleTexts(column))
        for (const QFontMetricsF& fm : metrics)
            widest = std::max({widest, fm.horizontalAdvance(text), fm.boundingRect(text).width()});
    // The style's padding of item text, and never less than the current cell's two-pixel frame
    // and a pixel of air; the grid line takes the cell's last pixel.
    const int margin = std::max(style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1, 3);
    valueWidths_[column] = int(std::ceil(widest)) + 2 * margin + (showGrid() ? 1 : 0);
    return valueWidths_[column];
}

void CMyListCtrl::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Another font (the user's desktop setting, or a language's) needs other widths.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && model())
        ApplyColumnWidths();
}

void CMyListCtrl::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FillWidth();
    PlaceFrozenColumn();
}

void CMyListCtrl::FillWidth() {
    if (ownWidths_.size() != std::size_t(kListColumnCount))
        return;
    int own = 0;
    for (int c = 0; c < kListColumnCount; ++c)
        own += isColumnHidden(c) ? 0 : ownWidths_[c];
    // The columns widen in proportion to fill a wider window, up to a strip at the right edge
    // where a press still selects no row.
    const int spare = std::max(0, viewport()->width() - kFreeStrip - own);
    const QScopedValueRollback<bool> filling(filling_, true);
    int given = 0;
    int lastShown = -1;
    for (int c = 0; c < kListColumnCount; ++c) {
        if (isColumnHidden(c))
            continue;
        const int extra = own > 0 ? int(qint64(spare) * ownWidths_[c] / own) : 0;
        given += extra;
        lastShown = c;
        setColumnWidth(c, ownWidths_[c] + extra);
    }
    // What rounding left over goes to the last column, so that the strip is the same width always.
    if (lastShown >= 0 && spare > given)
        setColumnWidth(lastShown, columnWidth(lastShown) + spare - given);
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
    for (int c = 0; c < kListColumnCount && c < int(ownWidths_.size()); ++c)
        width += isColumnHidden(c) ? 0 : ownWidths_[c];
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

void CMyListCtrl::ApplyHiddenColumns() {
    hidden_.resize(kListColumnCount, false);
    // The blank first column is hidden, not only narrow, so that the current cell never goes there.
    hidden_[0] = true;
    hidden_[1] = false;
    for (int c = 0; c < kListColumnCount; ++c)
        setColumnHidden(c, hidden_[c]);
    FillWidth();
}

std::vector<std::string> CMyListCtrl::HiddenColumns() const {
    std::vector<std::string> captions;
    for (int c = 2; c < int(hidden_.size()); ++c)
        if (hidden_[c])
            captions.emplace_back(ListColumn(c).caption);
    return captions;
}

void CMyListCtrl::SetHiddenColumns(const std::vector<std::string>& captions) {
    hidden_.assign(kListColumnCount, false);
    for (int c = 2; c < kListColumnCount; ++c)
        hidden_[c] = std::find(captions.begin(), captions.end(), ListColumn(c).caption) != captions.end();
    ApplyHiddenColumns();
}

QMenu* CMyListCtrl::CreateColumnMenu(QWidget* parent) {
    auto* menu = new QMenu(tr("Co&lumns"), parent);
    menu->setObjectName(QStringLiteral("columnMenu"));
    for (int c = 1; c < kListColumnCount; ++c) {
        QAction* action = menu->addAction(ColumnCaption(ListColumn(c).caption));
        action->setObjectName(QStringLiteral("column%1Action").arg(c));
        action->setCheckable(true);
        action->setChecked(!isColumnHidden(c));
        // CH names the row: without it no row could be told from another.
        action->setEnabled(c != 1);
        connect(action, &QAction::toggled, this, [this, c](bool shown) {
            hidden_.resize(kListColumnCount, false);
            hidden_[c] = !shown;
            ApplyHiddenColumns();
            emit columnsShownChanged();
        });
    }
    // A menu kept open for long (the main window's) shows the columns as they are when it opens.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (int c = 1; c < kListColumnCount; ++c) {
            QAction* action = menu->actions().at(c - 1);
            const QSignalBlocker blocker(action);
            action->setChecked(!isColumnHidden(c));
        }
    });
    return menu;
}

void CMyListCtrl::keyPressEvent(QKeyEvent* event) {
    // The context menu from the keyboard opens at the current cell, where the user's eyes are.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        const QModelIndex current = currentIndex();
        const QRect cell = current.isValid() ? visualRect(current) : QRect();
        emit customContextMenuRequested(cell.isValid() ? cell.center() : QPoint(0, 0));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
