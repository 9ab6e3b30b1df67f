// The channel list in the main window: its columns and the frozen CH column, its texts and colours
// (the VFO's defaults, a repaired two-tone bank, a dark palette) and cut rows shown dimmed.
#include "shell/ui/app_test_support.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <cmath>

class ChannelListTest : public QObject {
    Q_OBJECT
  private slots:
    void columnsResizeAndChKeepsInView();
    void listShowsLabelsTextsAndColours();
    void vfoRowShowsDefWhileTheDefaultIsSet();
    void twoToneColumnRepairsAChannelWhoseBankIsGone();
    void darkPaletteKeepsEveryTextLegible();
    void cutRowsShowDimmedUntilPasted();
};

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

void ChannelListTest::columnsResizeAndChKeepsInView() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    window->resize(700, 500);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CMyListCtrl* list = window->list();
    QHeaderView* header = list->horizontalHeader();
    // Dragging a divider widens its column; a click on a caption sorts nothing.
    const int before = header->sectionSize(3);
    const int divider = header->sectionViewportPosition(3) + header->sectionSize(3) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(divider, y));
    QTest::mouseMove(header->viewport(), QPoint(divider + 40, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(divider + 40, y));
    QCOMPARE(header->sectionSize(3), before + 40);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(4) + 10, y));
    QCOMPARE(header->visualIndex(3), 3);
    QVERIFY(!header->isSortIndicatorShown());
    QCOMPARE(Cell(*window, 0, 1), QStringLiteral("VFO"));

    // Scrolled sideways, the CH column stays at the list's left edge, row for row.
    QTableView* frozen = list->frozenColumn();
    QVERIFY(!frozen->isVisible());
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    QVERIFY(list->horizontalScrollBar()->value() > 0);
    QTRY_VERIFY(frozen->isVisible());
    QCOMPARE(frozen->x(), list->frameWidth());
    QVERIFY(frozen->width() >= list->columnWidth(1));
    list->scrollTo(window->listModel()->index(300, 2));
    QTRY_COMPARE(frozen->rowAt(frozen->viewport()->height() / 2),
                 list->rowAt(list->viewport()->height() / 2));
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

    QCOMPARE(model->columnCount(), 14);
    QStringList captions;
    for (int c = 0; c < 14; ++c) {
        captions << model->headerData(c, Qt::Horizontal).toString();
        // As wide as the classic layout, or wider where the caption needs it in this font.
        if (c == 0)
            QCOMPARE(window->list()->columnWidth(c), 0);
        else
            QVERIFY(window->list()->columnWidth(c) >= kChannelColumns[c].width);
    }
    QCOMPARE(captions, (QStringList{" ", "CH", "Frequency", "Name", "Power", "Offset", "SQ Type", "TONE",
                                    "TSQ", "DCS", "BCLO", "Tone Call", "WIDE/NARROW", "2Tone"}));

    struct Row {
        int row;
        const char* label;
        const char* frequency;
    };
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
    QVERIFY(!model->index(5, 1).data(Qt::ForegroundRole).isValid());

    struct Background {
        int row;
        QVariant colour;
    };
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
    ChannelRecord& vfo = window->eeprom.channels[kVfo];
    vfo.tone = 8;
    vfo.tsq = 12;
    vfo.dcs = 0;
    SettingsBlock& s = window->eeprom.settings;
    struct Case {
        int toneDefault, ctcssDefault, dcsDefault;
        const char *tone, *tsq, *dcs;
    };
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
    ch.twoTone = 1;
    ch.twoToneBank = 2;
    ch.rxSystem = 1;
    ch.txType = 2;
    window->eeprom.settings.twoToneBanks[2].type = 0;
    window->FillChannelList(kCall);
    QCOMPARE(Cell(*window, 1, 13), QStringLiteral("3"));
    window->eeprom.settings.twoToneBanks[2].type = kTwoToneNon;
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
    QApplication::setPalette(dark);
    // Every row kind: VFO, CALL, an even and an odd empty row, a channel in use, an odd one in use.
    for (int row : {0, 1, 11, 12, 5, 6}) {
        for (int column : {1, 2}) {
            const QModelIndex index = model->index(row, column);
            const QVariant background = index.data(Qt::BackgroundRole);
            const QVariant foreground = index.data(Qt::ForegroundRole);
            const QColor back =
                background.isValid() ? background.value<QColor>() : dark.color(QPalette::Base);
            const QColor text =
                foreground.isValid() ? foreground.value<QColor>() : dark.color(QPalette::Text);
            // Dimmed texts may be softer, never unreadable.
            const double needed = window->eeprom.channels[row].invalid == 1 ? 3.0 : 4.5;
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
    window->list()->SelectRow(6);
    window->OnCut();
    window->list()->SelectRow(30);
    window->OnPaste();
    QVERIFY(!dimmed(6));
    QVERIFY(!dimmed(30));
}

QTEST_MAIN(ChannelListTest)
#include "channel_list_test.moc"
