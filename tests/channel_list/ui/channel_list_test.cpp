// The channel list in the main window: its columns and the frozen CH column, its texts and colours
// (the VFO's defaults, a repaired two-tone bank, a dark palette) and cut rows shown dimmed.
#include "shell/ui/app_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <cmath>

// Builds a main window on a temporary folder for each case and checks its channel list through the
// display texts, the model's roles and the header's geometry. Most cases write straight into the
// window's `eeprom` and then call FillChannelList, since a changed record has to be refilled
// before its cells are read. Cases that measure, click or open popups first show the window and
// wait for it. Font and palette belong to the one QApplication all cases share, so a case that
// changes one has to put it back. Qt Test pairs a slot ending in `_data` with its namesake and
// runs that once per data row.
class ChannelListTest : public QObject {
    Q_OBJECT
  private slots:
    void columnsResizeAndChKeepsInView();
    void listShowsLabelsTextsAndColours();
    void vfoRowShowsDefWhileTheDefaultIsSet();
    void twoToneColumnRepairsAChannelWhoseBankIsGone();
    void darkPaletteKeepsEveryTextLegible();
    void cutRowsShowDimmedUntilPasted();
    void airColumnsShowTheTransmitFrequency();
    void headerMenuHidesColumnsAndTheIniKeepsThem();
    void currentCellIsFramedAndTold_data();
    void currentCellIsFramedAndTold();
    void typingEditsTheCurrentCellAndNoOther();
    void keyboardOpensTheContextMenu_data();
    void keyboardOpensTheContextMenu();
    void columnsFillAWideWindow();
    void everyColumnHoldsItsWidestTextInAWideFont();
};

// A desktop font whose Latin letters are wide (a Japanese desktop's fallback, a large font): every
// column is as wide as the widest text it can hold, measured in the font the list draws with, with
// room for the current cell's frame and the grid line.
void ChannelListTest::everyColumnHoldsItsWidestTextInAWideFont() {
    // A failing QVERIFY returns from the function at once, so the old font is put back by a scope
    // guard and not by a last statement. The guard's capture copies the font here, before setFont
    // replaces it.
    const auto restore = qScopeGuard([before = QApplication::font()] { QApplication::setFont(before); });
    QFont wide(QStringLiteral("DejaVu Sans Mono"));
    // A size in pixels gives the same text widths whatever the screen's resolution; a size in
    // points would scale with it.
    wide.setPixelSize(16);
    // The font is set before the window is built, so the list sizes its columns with this font
    // from the start.
    QApplication::setFont(wide);
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CMyListCtrl* list = window->list();
    const QFontMetrics metrics = list->fontMetrics();
    QCOMPARE(list->font().family(), wide.family());
    // Indexed by model column. A column without an entry here is measured with PossibleTexts and
    // the sample rows alone. The Tx column shares the entry of column 2, as both show a frequency
    // in the same four-decimal form, and the names are all seven characters long.
    QStringList extremes[kListColumnCount];
    extremes[2] = extremes[kTxColumn] = QStringList{"888.8888", "173.9950"};
    extremes[3] = QStringList{"HILLTOP", "WWWWWWW", "MMMMMMM", "#######"};
    // Column 0 is left out because it has no width: listShowsLabelsTextsAndColours expects exactly
    // 0 for it.
    for (int c = 1; c < kListColumnCount; ++c) {
        QStringList texts = extremes[c] + ChannelListModel::PossibleTexts(c);
        for (int row = 0; row < kChannelCount; ++row)
            texts << Cell(*window, row, c);
        // Three pixels on each side and one for the grid line make seven, so a text 60 px wide
        // needs a column of at least 67 px. The failure message names the column and the text that
        // would be cut.
        for (const QString& text : texts)
            QVERIFY2(metrics.horizontalAdvance(text) + 2 * 3 + 1 <= list->columnWidth(c),
                     qPrintable(QStringLiteral("column %1 (%2 px) cuts \"%3\" (%4 px)")
                                    .arg(c)
                                    .arg(list->columnWidth(c))
                                    .arg(text)
                                    .arg(metrics.horizontalAdvance(text))));
    }
}

// A maximised window: the columns share the room out, leaving the strip where a press selects no
// row; back at its first size every column has its own width again.
void ChannelListTest::columnsFillAWideWindow() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CMyListCtrl* list = window->list();
    QHeaderView* header = list->horizontalHeader();
    const int firstWidth = window->width();
    // The widths before any stretching, hidden columns included, indexed by logical column. Both
    // halves of the case compare against them: wider while the window is wide, equal once it is
    // back.
    std::vector<int> own;
    for (int c = 0; c < header->count(); ++c)
        own.push_back(header->sectionSize(c));
    // The x just past the last visible column. The header's length leaves hidden sections out, so
    // in an unscrolled header the pixel at length() - 1 lies in the last visible one. A lambda is
    // used so that QTRY_COMPARE can measure afresh at each attempt while the resize is still being
    // worked through.
    const auto rightEdge = [&] {
        const int last = header->logicalIndexAt(header->length() - 1);
        return header->sectionViewportPosition(last) + header->sectionSize(last);
    };
    window->resize(firstWidth + 600, window->height());
    QTRY_COMPARE(rightEdge(), list->viewport()->width() - CMyListCtrl::kFreeStrip);
    // Every visible column has to grow, so handing all the extra room to the last one would fail.
    // Hidden sections are skipped because they report a size of 0 and could never exceed their old
    // one.
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            QVERIFY2(header->sectionSize(c) > own[c], qPrintable(QString::number(c)));
    // Five pixels from the right edge is inside the free strip: the point is level with a row but
    // belongs to no cell, so the index is invalid.
    QVERIFY(!list->indexAt(QPoint(list->viewport()->width() - 5, 5)).isValid());
    window->resize(firstWidth, window->height());
    // Waiting for one column is enough to know that the new layout has arrived; the loop after it
    // then compares all of them without waiting.
    QTRY_COMPARE(header->sectionSize(3), own[3]);
    for (int c = 0; c < header->count(); ++c)
        QCOMPARE(header->sectionSize(c), own[c]);
}

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    // Relative luminance from 0 for black to 1 for white: each channel, taken as 0 to 1, is first
    // made linear and then weighted. The three weights add up to 1, so a grey's luminance is that
    // of its single channel value.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    // The lighter colour is divided by the darker, so the order of the arguments does not matter
    // and the result is at least 1. Black and white give 1.05 / 0.05 = 21, equal colours give 1.
    return std::max(x, y) / std::min(x, y);
}

void ChannelListTest::columnsResizeAndChKeepsInView() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    // Narrow enough that the columns do not fit, which gives the horizontal scroll bar a range;
    // the scrolling half of the case depends on it and checks it.
    window->resize(700, 500);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CMyListCtrl* list = window->list();
    QHeaderView* header = list->horizontalHeader();
    // Dragging a divider widens its column; a click on a caption sorts nothing.
    const int before = header->sectionSize(3);
    // The last pixel that still belongs to column 3, where the header takes a press as the grip of
    // its divider. A column starting at x = 200 and 80 px wide is gripped at 279.
    const int divider = header->sectionViewportPosition(3) + header->sectionSize(3) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(divider, y));
    QTest::mouseMove(header->viewport(), QPoint(divider + 40, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(divider + 40, y));
    QCOMPARE(header->sectionSize(3), before + 40);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(4) + 10, y));
    // The drag must have resized the column and not moved it, so it still stands at its own place.
    // The click landed ten pixels inside column 4, clear of the divider, and so counts as a click
    // on the caption.
    QCOMPARE(header->visualIndex(3), 3);
    QVERIFY(!header->isSortIndicatorShown());
    QCOMPARE(Cell(*window, 0, 1), QStringLiteral("VFO"));

    // Scrolled sideways, the CH column stays at the list's left edge, row for row.
    QTableView* frozen = list->frozenColumn();
    // The frozen view is a second table laid over the list. Unscrolled, the list shows its own CH
    // column, so the copy stays hidden until the scroll bar leaves 0.
    QVERIFY(!frozen->isVisible());
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    QVERIFY(list->horizontalScrollBar()->value() > 0);
    QTRY_VERIFY(frozen->isVisible());
    QCOMPARE(frozen->x(), list->frameWidth());
    QVERIFY(frozen->width() >= list->columnWidth(1));
    list->scrollTo(window->listModel()->index(300, 2));
    // Compares the row at half height in both views after a jump far down, which shows that the
    // vertical positions follow each other. The next check does the same with the text near the
    // top edge.
    QTRY_COMPARE(frozen->rowAt(frozen->viewport()->height() / 2),
                 list->rowAt(list->viewport()->height() / 2));
    // The list's own CH column is scrolled out on the left, so no point in its viewport would hit
    // it. The point is aimed at column 2, and the sibling in column 1 gives the label to compare.
    QCOMPARE(
        frozen->indexAt(QPoint(frozen->columnViewportPosition(1) + 5, 5)).data().toString(),
        list->indexAt(QPoint(list->columnViewportPosition(2) + 5, 5)).siblingAtColumn(1).data().toString());
    // A click on it selects the row, as in the list.
    const QModelIndex ch = frozen->indexAt(QPoint(frozen->columnViewportPosition(1) + 5, 5));
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->visualRect(ch).center());
    QCOMPARE(list->SelectedRow(), ch.row());
    list->horizontalScrollBar()->setValue(0);
    QTRY_VERIFY(!frozen->isVisible());
}

void ChannelListTest::listShowsLabelsTextsAndColours() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    ChannelListModel* model = window->listModel();

    QCOMPARE(model->columnCount(), 18);
    QStringList captions;
    for (int c = 0; c < 18; ++c) {
        captions << model->headerData(c, Qt::Horizontal).toString();
        // As wide as the classic layout, or wider where the caption needs it in this font.
        if (c == 0)
            QCOMPARE(window->list()->columnWidth(c), 0);
        else
            QVERIFY(window->list()->columnWidth(c) >= ListColumn(c).width);
    }
    QCOMPARE(captions,
             (QStringList{" ", "CH", "Frequency", "Name", "Power", "Offset", "SQ Type", "TONE", "TSQ", "DCS",
                          "BCLO", "Tone Call", "WIDE/NARROW", "2Tone", "Shift", "Tx MHz", "Skip", "Step"}));

    struct Row {
        int row;
        const char* label;
        const char* frequency;
    };
    // Labels and rows are five apart for the numbered channels: five special rows come first, so
    // channel 0 is row 5, channel 1 is row 6 and channel 499 is row 504, the last. An empty
    // frequency marks a channel that is not in use.
    for (const Row& r :
         {Row{0, "VFO", "155.0000"}, Row{1, "CALL", "155.0000"}, Row{2, "P1", ""}, Row{4, "PR", ""},
          Row{5, "0", "145.5000"}, Row{6, "1", "146.0000"}, Row{504, "499", ""}}) {
        QCOMPARE(Cell(*window, r.row, 0), QString());
        QCOMPARE(Cell(*window, r.row, 1), QString::fromLatin1(r.label));
        QCOMPARE(Cell(*window, r.row, 2), QString::fromLatin1(r.frequency));
    }
    QCOMPARE(Cell(*window, 5, 5), QStringLiteral("0.6000"));
    // An empty channel: its label alone, in the pale text.
    for (int c = 2; c < 14; ++c)
        QCOMPARE(Cell(*window, 11, c), QString());
    QCOMPARE(model->index(11, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(220, 220, 220));
    // A channel in use gives no colour at all, not a default one, so the view draws it with the
    // palette's text.
    QVERIFY(!model->index(5, 1).data(Qt::ForegroundRole).isValid());

    struct Background {
        int row;
        QVariant colour;
    };
    // Rows 3 and 503 are shaded because they are odd, rows 2 and 6 have no colour and take the
    // palette's base. Row 1 is odd too but shows the special colour, so that one wins over the
    // shading. Columns 1 and 13 are both read to show that the colour runs along the whole row.
    for (const Background& b : {Background{0, QColor(255, 220, 220)}, Background{1, QColor(255, 220, 220)},
                                Background{2, QVariant()}, Background{3, QColor(240, 240, 240)},
                                Background{6, QVariant()}, Background{503, QColor(240, 240, 240)}})
        for (int c : {1, 13})
            QCOMPARE(model->index(b.row, c).data(Qt::BackgroundRole), b.colour);
    QCOMPARE(model->index(5, 7).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::Alignment(Qt::AlignCenter));
}

void ChannelListTest::vfoRowShowsDefWhileTheDefaultIsSet() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    // A reference into the window's own data, so the assignments below change what the next
    // FillChannelList reads.
    ChannelRecord& vfo = window->eeprom.channels[kVfo];
    vfo.tone = 8;
    vfo.tsq = 12;
    vfo.dcs = 0;
    SettingsBlock& s = window->eeprom.settings;
    struct Case {
        int toneDefault, ctcssDefault, dcsDefault;
        const char *tone, *tsq, *dcs;
    };
    // With 39, 39 and 104 the row shows its stored values: tone 8 as 88.5, tsq 12 as 100 and dcs 0
    // as 023. Any other default turns its own column, and no other, into "Def". The default 8
    // happens to equal the stored tone, while 0 and 5 differ from the stored 12 and 0, so the text
    // does not depend on the two being equal.
    for (const Case& c : {Case{39, 39, 104, "88.5", "100", "023"}, Case{8, 39, 104, "Def", "100", "023"},
                          Case{39, 0, 104, "88.5", "Def", "023"}, Case{39, 39, 5, "88.5", "100", "Def"}}) {
        s.toneDefault = c.toneDefault;
        s.ctcssDefault = c.ctcssDefault;
        s.dcsDefault = c.dcsDefault;
        window->FillChannelList(0);
        QCOMPARE(Cell(*window, 0, 7), QString::fromLatin1(c.tone));
        QCOMPARE(Cell(*window, 0, 8), QString::fromLatin1(c.tsq));
        QCOMPARE(Cell(*window, 0, 9), QString::fromLatin1(c.dcs));
    }
    // Other rows show their own values whatever the defaults say.
    window->eeprom.channels[kCall].tone = 8;
    window->FillChannelList(kCall);
    QCOMPARE(Cell(*window, 1, 7), QStringLiteral("88.5"));
}

void ChannelListTest::twoToneColumnRepairsAChannelWhoseBankIsGone() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    ChannelRecord& ch = window->eeprom.channels[kCall];
    // All four fields are set to something other than 0, so that the zeros expected at the end can
    // only come from the repair.
    ch.twoTone = 1;
    ch.twoToneBank = 2;
    ch.rxSystem = 1;
    ch.txType = 2;
    window->eeprom.settings.twoToneBanks[2].type = 0;
    window->FillChannelList(kCall);
    // Bank index 2 is shown as 3: the list counts banks from 1, the record from 0.
    QCOMPARE(Cell(*window, 1, 13), QStringLiteral("3"));
    window->eeprom.settings.twoToneBanks[2].type = kTwoToneNon;
    // Started at row 0, the refill also reaches the CALL row. It does more than change the text:
    // the record behind `ch` is rewritten, so the reference shows all four two-tone fields
    // cleared.
    window->FillChannelList(0);
    QCOMPARE(Cell(*window, 1, 13), QStringLiteral("Non"));
    QCOMPARE(ch.twoTone, 0);
    QCOMPARE(ch.twoToneBank, 0);
    QCOMPARE(ch.rxSystem, 0);
    QCOMPARE(ch.txType, 0);
}

void ChannelListTest::darkPaletteKeepsEveryTextLegible() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    ChannelListModel* model = window->listModel();
    // A light palette keeps the classic colours.
    const QPalette light = QApplication::palette();
    QCOMPARE(ListColoursFor(light).specialRowBackground, QColor(255, 220, 220));
    QCOMPARE(ListColoursFor(light).notInUseText, QColor(220, 220, 220));

    const QPalette dark = DarkTestPalette();
    // Set on the application after the window was built, so the model has to answer with colours
    // for the palette in force now and not for the one it started with.
    QApplication::setPalette(dark);
    // Every row kind: VFO, CALL, an even and an odd empty row, a channel in use, an odd one in use.
    for (int row : {0, 1, 11, 12, 5, 6}) {
        for (int column : {1, 2}) {
            const QModelIndex index = model->index(row, column);
            const QVariant background = index.data(Qt::BackgroundRole);
            const QVariant foreground = index.data(Qt::ForegroundRole);
            // A role without a value means that the view falls back on its palette, so the same
            // fallback is made here to get the colour that is really drawn.
            const QColor back =
                background.isValid() ? background.value<QColor>() : dark.color(QPalette::Base);
            const QColor text =
                foreground.isValid() ? foreground.value<QColor>() : dark.color(QPalette::Text);
            // Dimmed texts may be softer, never unreadable.
            const double needed = window->eeprom.channels[row].invalid == 1 ? 3.0 : 4.5;
            // Empty channels, marked by `invalid` being 1, need a ratio of 3.0 and all others 4.5,
            // the WCAG minimums for large and for normal text.
            QVERIFY2(Contrast(text, back) >= needed,
                     qPrintable(QStringLiteral("row %1: %2 on %3").arg(row).arg(text.name(), back.name())));
        }
    }
    QApplication::setPalette(light);
}

void ChannelListTest::cutRowsShowDimmedUntilPasted() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    ChannelListModel* model = window->listModel();
    // Dimmed rows are told by their italic font. A row without a font of its own gives a default
    // QFont, which is upright, so the lambda answers false for it.
    auto dimmed = [&](int row) { return model->index(row, 2).data(Qt::FontRole).value<QFont>().italic(); };
    window->list()->SelectRow(6);
    window->OnCut();
    QVERIFY(dimmed(6));
    QCOMPARE(model->index(6, 2).data(Qt::ForegroundRole).value<QColor>(), kCutText);
    QVERIFY(!dimmed(7));
    // Copy drops the cut mark.
    window->list()->SelectRow(7);
    window->OnCopy();
    QVERIFY(!dimmed(6));
    // The row has to be cut again, as the copy has just dropped its mark. The paste then clears
    // the mark on the source, and the target in row 30 must not take it over along with the
    // contents.
    window->list()->SelectRow(6);
    window->OnCut();
    window->list()->SelectRow(30);
    window->OnPaste();
    QVERIFY(!dimmed(6));
    QVERIFY(!dimmed(30));
}

void ChannelListTest::airColumnsShowTheTransmitFrequency() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    ChannelRecord& ch = window->eeprom.channels[6]; // 146.0 MHz, 0.6 MHz offset
    ch.offsetShift = 1;
    ch.skip = 1;
    window->FillChannelList(6);
    // Shift 1 is the downward one, shown with the real minus sign U+2212 and not with a hyphen.
    // The transmit frequency follows from it: 146.0 - 0.6 = 145.4.
    QCOMPARE(Cell(*window, 6, kShiftColumn), QStringLiteral("\u2212"));
    QCOMPARE(Cell(*window, 6, kTxColumn), QStringLiteral("145.4000"));
    QCOMPARE(Cell(*window, 6, kSkipColumn), QStringLiteral("ON"));
    QCOMPARE(Cell(*window, 6, kStepColumn), QStringLiteral("12.5kHz"));
    // The same offset without a shift is simplex: nothing looks like a repeater.
    ch.offsetShift = 0;
    window->FillChannelList(6);
    QCOMPARE(Cell(*window, 6, kShiftColumn), QString());
    QCOMPARE(Cell(*window, 6, kTxColumn), QStringLiteral("146.0000"));
    // Below the band the radio does not transmit.
    ch.frequency = 136.0;
    ch.offsetShift = 1;
    window->FillChannelList(6);
    // 136.0 with the downward shift gives 135.4, and the column shows a dash for it. An empty
    // channel shows nothing, so the two can be told apart.
    QCOMPARE(Cell(*window, 6, kTxColumn), QStringLiteral("\u2014"));
    QCOMPARE(Cell(*window, 20, kTxColumn), QString()); // an empty channel
}

void ChannelListTest::headerMenuHidesColumnsAndTheIniKeepsThem() {
    TestFolder folder;
    ScriptedPrompts prompts;
    {
        auto window = SampleWindow(prompts, folder);
        CMyListCtrl* list = window->list();
        // Created without a parent, so the unique_ptr has to delete it. Each item is turned into
        // its caption, a plus or minus for the check mark and "fixed" where the user cannot change
        // it, so that one comparison covers the whole menu.
        std::unique_ptr<QMenu> menu(list->CreateColumnMenu(nullptr));
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->text() + (action->isChecked() ? "+" : "-") +
                         (action->isEnabled() ? "" : " fixed");
        QCOMPARE(items, (QStringList{"CH+ fixed", "Frequency+", "Name+", "Power+", "Offset+", "SQ Type+",
                                     "TONE+", "TSQ+", "DCS+", "BCLO+", "Tone Call+", "WIDE/NARROW+", "2Tone+",
                                     "Shift+", "Tx MHz+", "Skip+", "Step+"}));
        // One of the fourteen and one of the air columns.
        menu->actions().at(4)->trigger();  // Offset
        // Column 0 has no item, so an action's place is its column less one: action 4 hides column
        // 5 and action 15 hides column 16.
        menu->actions().at(15)->trigger(); // Skip
        QVERIFY(list->isColumnHidden(5));
        QVERIFY(list->isColumnHidden(kSkipColumn));
        QVERIFY(!list->isColumnHidden(kTxColumn));
        // A full refill keeps the choice.
        window->FillChannelList(0);
        QVERIFY(list->isColumnHidden(5));
        QVERIFY(list->isColumnHidden(kSkipColumn));
        QVERIFY(!list->isColumnHidden(1));
    }
    // Read after the first window has been destroyed. Hidden columns are stored by caption, in
    // column order, and the second window finds them because it is built on the same folder.
    QVERIFY(folder.ReadText("TQ-7440.ini").contains("HIDDEN_COLUMNS=Offset,Skip\n"));
    {
        auto window = MakeWindow(prompts, folder);
        CMyListCtrl* list = window->list();
        QVERIFY(list->isColumnHidden(5));
        QVERIFY(list->isColumnHidden(kSkipColumn));
        QVERIFY(!list->isColumnHidden(kStepColumn));
        // Shown again from the header's own menu, which a right click opens.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QHeaderView* header = list->horizontalHeader();
        QMenu* open = nullptr;
        // The popup is looked up from the event loop, which turns while QTRY_VERIFY waits for
        // `open` to be set. The signal is emitted by hand in place of a right click.
        QTimer::singleShot(0, [&] { open = qobject_cast<QMenu*>(QApplication::activePopupWidget()); });
        emit header->customContextMenuRequested(QPoint(10, 5));
        QTRY_VERIFY(open != nullptr);
        QCOMPARE(open->objectName(), QStringLiteral("columnMenu"));
        open->findChild<QAction*>(QStringLiteral("column5Action"))->trigger();
        open->close();
        QVERIFY(!list->isColumnHidden(5));
        // View > Columns, the keyboard's way: it shows the columns as they are when it opens.
        auto* view = window->findChild<QMenu*>(QStringLiteral("viewMenu"));
        QVERIFY(view);
        QMenu* columns = view->actions().constFirst()->menu();
        QVERIFY(columns);
        QAction* skip = columns->findChild<QAction*>(QStringLiteral("column%1Action").arg(kSkipColumn));
        QVERIFY(skip);
        // Emitted by hand, as the submenu is never really opened here. The check marks are brought
        // up to date at this signal, so without it they could be stale: Offset was shown again
        // through the other menu only a moment ago.
        emit columns->aboutToShow();
        QVERIFY(!skip->isChecked());
        QVERIFY(columns->findChild<QAction*>(QStringLiteral("column5Action"))->isChecked());
        skip->trigger();
        QVERIFY(!list->isColumnHidden(kSkipColumn));
        columns->findChild<QAction*>(QStringLiteral("column%1Action").arg(kTxColumn))->trigger();
        QVERIFY(list->isColumnHidden(kTxColumn));
    }
    // Offset and Skip are gone from the entry and only the column hidden last is left, so the line
    // is rewritten as a whole and not added to.
    QVERIFY(folder.ReadText("TQ-7440.ini").contains("HIDDEN_COLUMNS=Tx MHz\n"));
}

void ChannelListTest::currentCellIsFramedAndTold_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("selected");
    QTest::newRow("light, selected row") << false << true;
    QTest::newRow("light, unselected") << false << false;
    QTest::newRow("dark, selected row") << true << true;
    QTest::newRow("dark, unselected") << true << false;
}

void ChannelListTest::currentCellIsFramedAndTold() {
    QFETCH(bool, dark);
    QFETCH(bool, selected);
    const QPalette light = QApplication::palette();
    if (dark)
        QApplication::setPalette(DarkTestPalette());
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    CMyListCtrl* list = window->list();
    const QModelIndex name = window->listModel()->index(7, 3);
    // Current cell and selection are separate things in Qt. The first command selects the whole
    // row, the second moves the current cell while leaving nothing selected, so the frame is
    // tested with and without the highlight behind it.
    list->selectionModel()->setCurrentIndex(name, selected ? QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows
                                                           : QItemSelectionModel::Clear);
    QCOMPARE(list->selectionModel()->isRowSelected(7), selected);
    const QRect cell = list->visualRect(name);
    const QImage shot = list->viewport()->grab().toImage();
    const QPalette palette = list->palette();
    // On a selected row the background is already the highlight colour, so the frame takes the
    // highlighted text's colour to stand out. The Active group is the right one because FocusList
    // gave the list the focus.
    const QColor frame =
        palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Highlight);
    // On all four sides of the current cell, and on no side of its neighbour in the row.
    const QPoint middle = cell.center();
    // The middle of each edge. QRect's right() and bottom() are the last pixels inside the cell,
    // so all four points belong to the cell itself; visualRect and the grabbed image both count
    // from the viewport's corner.
    for (const QPoint& at : {QPoint(middle.x(), cell.top()), QPoint(middle.x(), cell.bottom()),
                             QPoint(cell.left(), middle.y()), QPoint(cell.right(), middle.y())})
        QVERIFY2(
            shot.pixelColor(at) == frame,
            qPrintable(QStringLiteral("%1,%2: %3").arg(at.x()).arg(at.y()).arg(shot.pixelColor(at).name())));
    const QRect next = list->visualRect(name.siblingAtColumn(4));
    QVERIFY(shot.pixelColor(next.center().x(), next.top() + 1) != frame);
    // A screen reader is told the same cell: the table's cell there is the focused one.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface* current = table->tableInterface()->cellAt(7, 3);
    QVERIFY(current);
    QVERIFY(current->state().focused);
    QVERIFY(!table->tableInterface()->cellAt(7, 4)->state().focused);
    QApplication::setPalette(light);
}

void ChannelListTest::typingEditsTheCurrentCellAndNoOther() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    CMyListCtrl* list = window->list();
    ChannelListModel* model = window->listModel();
    // In a cell that cannot be edited a typed character does nothing: it never jumps to a row
    // whose text starts so, where the next characters would land.
    list->selectionModel()->setCurrentIndex(model->index(7, 1),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClicks(list, "14");
    QCOMPARE(list->currentIndex(), model->index(7, 1));
    QVERIFY(!list->findChild<QWidget*>(QStringLiteral("cellEditor")));
    // NoUpdate moves the current cell alone and leaves row 7 selected as it was.
    list->selectionModel()->setCurrentIndex(model->index(7, kTxColumn), QItemSelectionModel::NoUpdate);
    QTest::keyClicks(list, "146");
    QCOMPARE(list->currentIndex(), model->index(7, kTxColumn));
    QVERIFY(!list->findChild<QWidget*>(QStringLiteral("cellEditor")));
    // In the Frequency cell typing starts its editor with the typed text.
    list->selectionModel()->setCurrentIndex(model->index(7, 2), QItemSelectionModel::NoUpdate);
    // This first key goes to the list, which opens the editor; the rest are sent to the editor
    // itself. If the first character had been left selected, the next one would replace it and the
    // text would read 47.1 and not 147.1.
    QTest::keyClick(list, Qt::Key_1);
    auto* editor = qobject_cast<QLineEdit*>(list->indexWidget(model->index(7, 2)));
    QVERIFY(editor);
    QTest::keyClicks(editor, "47.1");
    QCOMPARE(editor->text(), QStringLiteral("147.1"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(Cell(*window, 7, 2), QStringLiteral("147.1000"));
    // The neighbouring cell is checked as well, so that the typed characters are known to have
    // landed in Frequency only.
    QCOMPARE(Cell(*window, 7, 3), QStringLiteral("CH7"));
}

void ChannelListTest::keyboardOpensTheContextMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Keys and modifiers travel as plain ints and are cast back to their Qt enums when the key is
    // sent.
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void ChannelListTest::keyboardOpensTheContextMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    QVERIFY(FocusList(*window));
    CMyListCtrl* list = window->list();
    list->SelectRow(8);
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QMenu* menu = nullptr;
    // The predicate stores the popup as it tests for it, so `menu` is set once the wait succeeds.
    QVERIFY(
        QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    QStringList items;
    // The ampersands that mark the keyboard mnemonics are taken out, so that the items compare as
    // the user reads them.
    for (QAction* action : menu->actions())
        items << action->text().remove('&');
    QVERIFY2(items.contains("Copy") && items.contains("Delete"), qPrintable(items.join('|')));
    // At the current cell, and for its row.
    const QPoint at = list->viewport()->mapToGlobal(list->visualRect(list->currentIndex()).center());
    QVERIFY2(menu->geometry().contains(at), qPrintable(QStringLiteral("menu at %1,%2, cell at %3,%4")
                                                           .arg(menu->x())
                                                           .arg(menu->y())
                                                           .arg(at.x())
                                                           .arg(at.y())));
    QCOMPARE(window->eeprom.selectedChannel, 8);
    // A second request while it is open (a desktop that also sends a menu event) adds none.
    emit list->customContextMenuRequested(QPoint(5, 5));
    int shown = 0;
    // Counts the menus that are visible now among all the window's menus, at any depth, as the
    // menu bar's own menus exist all the time but are closed.
    for (const QMenu* open : window->findChildren<QMenu*>())
        shown += open->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
    menu->close();
}

// Makes the QApplication and runs the private slots in the order of their declaration. The moc
// file has to be included here because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ChannelListTest)
#include "channel_list_test.moc"
