#pragma once
// The channel list control and its column header. The user may widen or narrow a column by its
// divider and show or hide columns from the header's context menu; the columns keep their order
// and nothing sorts. The CH column stays in view when the list scrolls sideways.
#include <QHeaderView>
#include <QTableView>
#include <string>
#include <vector>

class QMenu;

class CMyHeaderCtrl : public QHeaderView {
    Q_OBJECT
  public:
    explicit CMyHeaderCtrl(QWidget* parent = nullptr);
    // The width the style needs to show the column's caption whole, and a little air: a caption
    // whose letters are as wide in bold (Japanese) would otherwise touch the section's edges.
    int CaptionWidth(int column) const { return sectionSizeFromContents(column).width() + 4; }
};

class CMyListCtrl : public QTableView {
    Q_OBJECT
  public:
    explicit CMyListCtrl(QWidget* parent = nullptr);

    // Also applies the fixed column widths, and again after every model reset, which would
    // otherwise return the columns to the default width.
    void setModel(QAbstractItemModel* model) override;
    // The column widths are those of the classic layout, widened where the caption or the widest
    // text the column can hold would not fit in the list's font; in a window wider than that they
    // share the room out (FillWidth).
    void ApplyColumnWidths();
    // Right of the last column: a strip where a press selects no row.
    static constexpr int kFreeStrip = 24;
    // The width that shows every column without a horizontal scroll bar.
    int FullWidth() const;
    // The CH column kept in view while the list is scrolled sideways (hidden otherwise).
    QTableView* frozenColumn() const { return frozen_; }
    // The selected row (of several, the current one), or -1.
    int SelectedRow() const;
    // Selects and focuses one row, as after an edit or a paste.
    void SelectRow(int row);

    // The captions (English, as the INI file keeps them) of the columns the user has hidden.
    std::vector<std::string> HiddenColumns() const;
    // Hides the columns of those captions and shows every other; unknown captions and CH, which
    // names the row, are passed over.
    void SetHiddenColumns(const std::vector<std::string>& captions);
    // A check item for each column, CH fixed; the caller owns the menu.
    QMenu* CreateColumnMenu(QWidget* parent);

  signals:
    // Also for a double click on no row, so that the selection is taken as "none".
    void doubleClickedAnywhere();
    // The user showed or hid a column.
    void columnsShownChanged();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Typing edits the current cell or nothing: it never jumps to another row that starts so.
    void keyboardSearch(const QString&) override {}
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;

  private:
    void PlaceFrozenColumn();
    // Shares the room right of the columns out among the shown ones (see kFreeStrip).
    void FillWidth();

    void ApplyHiddenColumns();
    // The width that shows the widest text the column can hold, padded as a cell pads it.
    int ValuesWidth(int column);

    QTableView* frozen_ = nullptr;
    // Kept here as well as in the header, which a model reset may return to all shown.
    std::vector<bool> hidden_;
    // Each column's width before the room is shared out: the captions' and the values', or what
    // the user dragged it to.
    std::vector<int> ownWidths_;
    bool filling_ = false;
    // ValuesWidth's results (-1: not measured yet) for the font and style they were measured in.
    std::vector<int> valueWidths_;
    QString valueWidthsKey_;
};
