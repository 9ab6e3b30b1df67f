// The main window as a user first sees it with a data file loaded: every column and caption
// fits. With TQ_SCREENSHOT=FILE set, the picture is also saved there (tools/screenshot.sh); with
// TQ_SCREENSHOT_DARK=1 as well, under a dark desktop palette; with TQ_SCREENSHOT_MEMORY_CH=FILE,
// the Memory CH editor of the selected channel too. A picture follows the system's language, as
// the program does (LANGUAGE=de); the checks alone run in English.
#include "memory/ui/memory_ch.h"
#include "settings/ui/settings_pages.h"
#include "shell/ui/app_language.h"
#include "shell/ui/app_test_support.h"
#include "ui/compare_dlg.h"
#include "ui/shown_differences.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPalette>
#include <QScrollBar>

namespace {

// A plausible set of channels, so that every column shows something.
RadioImage ShowcaseImage() {
    // The codec works on `image` itself: DecodeImage fills the channels and settings from it, and
    // the edits below reach the returned bytes only through the EncodeImage at the end.
    RadioImage image = DefaultImage();
    CEeprom eeprom(image);
    eeprom.DecodeImage();
    // Banks 0 and 3 get a type because two channels below use them: METRO has 2Tone on with bank
    // 0, SAR 1 with bank 3. The channels with 2Tone off carry 0xFF as their bank.
    eeprom.settings.twoToneBanks[0].type = 0;
    eeprom.settings.twoToneBanks[3].type = 1;
    struct Entry {
        int row;
        // `tone` and `tsq` are positions in the tone list, not frequencies: 18 is shown as 123 and
        // 8 as 88.5.
        double frequency, offset;
        const char* name;
        int power, squelch, tone, tsq, dcs, bclo, toneCall, narrow, twoTone, bank;
    };
    // The rows are list rows, and CH0 is row 5, so METRO in row 6 is CH1. Rows 4 and 12 are passed
    // over and keep what the default image holds.
    const Entry entries[] = {
        {2, 145.500, 0.6, "SIMPLEX", 1, 0, 8, 8, 0, 0, 0, 0, 0, 0xFF},
        {3, 146.520, 0.6, "CALLING", 1, 0, 8, 8, 0, 0, 0, 0, 0, 0xFF},
        {5, 146.940, 0.6, "W1RPT", 1, 1, 12, 12, 0, 1, 0, 0, 0, 0xFF},
        {6, 147.120, 0.6, "METRO", 1, 2, 18, 18, 0, 1, 1, 0, 1, 0},
        {7, 145.230, 0.6, "HILLTOP", 0, 3, 8, 8, 23, 0, 0, 1, 0, 0xFF},
        {8, 144.390, 0.0, "APRS", 0, 0, 8, 8, 0, 0, 0, 1, 0, 0xFF},
        {9, 155.160, 0.0, "SAR 1", 1, 1, 4, 4, 0, 1, 2, 0, 1, 3},
        {10, 162.550, 0.0, "WX1", 0, 0, 8, 8, 0, 0, 0, 1, 0, 0xFF},
        {11, 151.820, 0.0, "MURS 1", 0, 2, 35, 35, 0, 0, 3, 1, 0, 0xFF},
        {13, 146.760, 0.6, "CLUB", 1, 3, 8, 8, 101, 1, 0, 0, 0, 0xFF},
    };
    for (const Entry& e : entries) {
        ChannelRecord& ch = eeprom.channels[e.row];
        // The VFO record supplies every field the table does not set, such as the channel step.
        // The copy has to come first, as it overwrites the whole record.
        ch = eeprom.channels[kVfo];
        ch.invalid = 0;
        ch.frequency = e.frequency;
        ch.offset = e.offset;
        ch.setName(e.name);
        ch.power = e.power;
        ch.squelchType = e.squelch;
        ch.tone = e.tone;
        ch.tsq = e.tsq;
        ch.dcs = e.dcs;
        ch.bclo = e.bclo;
        ch.toneCall = e.toneCall;
        ch.bandwidth = e.narrow;
        ch.twoTone = e.twoTone;
        ch.twoToneBank = e.bank;
    }
    // Repeaters both ways, and a channel the scan passes over.
    eeprom.channels[5].offsetShift = 1;
    // Shift 2 is shown as "+", and 1 is the other direction. Channels not named here keep the
    // shift copied from the VFO.
    eeprom.channels[6].offsetShift = 2;
    eeprom.channels[13].offsetShift = 1;
    eeprom.channels[8].skip = 1;
    eeprom.EncodeImage();
    return image;
}

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void mainWindowShowsEveryColumnWhole();
    void compareWindowSpeaksTheListsTerms();

  private:
    // Stays true unless initTestCase installs another language; the compare test then skips its
    // text checks but still takes its picture.
    bool english_ = true; // the texts checked are the English ones
};

void ScreenshotTest::initTestCase() {
    // Qt Test runs this before the first test, so the language is in place before a window is
    // built. A variable that is set but empty also switches the language, though no picture is
    // saved for it.
    if (qEnvironmentVariableIsSet("TQ_SCREENSHOT") || qEnvironmentVariableIsSet("TQ_SCREENSHOT_COMPARE")) {
        const QString language = ChooseUiLanguage({}, QLocale::system().uiLanguages());
        InstallUiLanguage(*qApp, language);
        english_ = language == QLatin1String("en");
    }
}

void ScreenshotTest::mainWindowShowsEveryColumnWhole() {
    if (qEnvironmentVariableIsSet("TQ_SCREENSHOT_DARK")) {
        // Fusion draws from the palette, which a native style may partly ignore. Both calls act on
        // the whole application, so they come before the window is made and last into the next
        // test.
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(DarkTestPalette());
    }
    TestFolder folder;
    ScriptedPrompts prompts;
    const std::string path = WriteImage(folder, "club-repeaters.dat", ShowcaseImage());
    // The path is remembered before the window is made, so that the window can start with this
    // file loaded.
    folder.RememberFile(path);
    auto window = MakeWindow(prompts, folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->list()->selectRow(7);
    // The keyboard on the row's Name: the current cell shows its frame.
    window->activateWindow();
    // Activation is asynchronous, and only the active window gives its list the keyboard focus
    // that the frame needs.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->list()->setFocus(Qt::TabFocusReason);
    // NoUpdate moves only the current cell; row 7 (CH2, HILLTOP) stays selected as a whole.
    window->list()->selectionModel()->setCurrentIndex(window->listModel()->index(7, 3),
                                                      QItemSelectionModel::NoUpdate);
    QCoreApplication::processEvents();

    CMyListCtrl* list = window->list();
    // Each column may be wide enough for its text while their sum is too wide for the window; only
    // this check notices that.
    QVERIFY2(!list->horizontalScrollBar()->isVisible(), "the columns do not fit the window");
    const QFontMetrics headerFont = list->horizontalHeader()->fontMetrics();
    const QFontMetrics cellFont = list->fontMetrics();
    for (int c = 1; c < kListColumnCount; ++c) {
        const int width = list->columnWidth(c);
        const QString caption = list->model()->headerData(c, Qt::Horizontal).toString();
        // The 6 pixels leave room for the header's margins: a caption 50 pixels wide needs a
        // column of at least 56. Cell text is measured in the list's own font and gets 4.
        QVERIFY2(headerFont.horizontalAdvance(caption) + 6 <= width,
                 qPrintable("caption clipped: " + caption));
        for (int row = 0; row < kChannelCount; ++row) {
            const QString text = Cell(*window, row, c);
            QVERIFY2(cellFont.horizontalAdvance(text) + 4 <= width, qPrintable("text clipped: " + text));
        }
    }
    QVERIFY(list->verticalHeader()->defaultSectionSize() >= cellFont.height());

    const QPixmap picture = window->grab();
    // The pixmap counts device pixels and the window logical ones, so the two sizes agree at a
    // device pixel ratio of 1.
    QCOMPARE(picture.size(), window->size());
    // A failed check returns from the test before this point, so a picture is saved only of a
    // window whose columns fit.
    if (const QByteArray out = qgetenv("TQ_SCREENSHOT"); !out.isEmpty())
        QVERIFY(picture.save(QString::fromLocal8Bit(out), "PNG"));
    if (const QByteArray out = qgetenv("TQ_SCREENSHOT_MEMORY_CH"); !out.isEmpty()) {
        // The editor's constructor is given no channel number; it is passed through
        // `selectedChannel`, here row 7 as selected above.
        window->eeprom.selectedChannel = window->list()->SelectedRow();
        CMemoryCh editor(window->eeprom, window.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(editor.grab().save(QString::fromLocal8Bit(out), "PNG"));
    }
}

void ScreenshotTest::compareWindowSpeaksTheListsTerms() {
    // TQ_SCREENSHOT_COMPARE=FILE saves the picture; TQ_SCREENSHOT_DARK=1 draws it on a dark palette.
    if (qEnvironmentVariableIsSet("TQ_SCREENSHOT_DARK")) {
        QApplication::setPalette(DarkTestPalette());
    }
    // Both sides as the codec writes them, so that only the edits below differ.
    RadioImage before = ShowcaseImage();
    {
        CEeprom eeprom(before);
        eeprom.DecodeImage();
        eeprom.EncodeImage();
    }
    RadioImage after = before;
    {
        CEeprom eeprom(after);
        eeprom.DecodeImage();
        // Row 5 is reported as CH0, with the frequency to four decimals: 146.9400 -> 146.9550.
        eeprom.channels[5].frequency = 146.955;
        eeprom.channels[5].squelchType = 0;
        eeprom.channels[6].tone = 8;
        // Step 5 is shown as 20kHz. The 12.5kHz it replaces came with the VFO record that
        // ShowcaseImage copies.
        eeprom.channels[7].step = 5;
        eeprom.channels[9].offsetShift = 2;
        eeprom.settings.beep = 0;
        eeprom.settings.squelchLevel = 3;
        eeprom.EncodeImage();
    }
    CCompareDlg dialog(ShownDifferences(before, after, DefaultSettingsPages()),
                       QStringLiteral("Compare With club-repeaters.dat"), QStringLiteral("Current"),
                       QStringLiteral("File"), CCompareDlg::Buttons::Close);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString text = dialog.Text();
    // One line for each of the seven edits above. Only their presence is checked, not their order
    // or whether there are further lines; on a failure the whole text is printed.
    for (const char* line :
         {"CH0: Frequency 146.9400 -> 146.9550", "CH0: SQ Type Tone -> Off", "CH1: TONE 123 -> 88.5",
          "CH2: CH Step 12.5kHz -> 20kHz", "CH4: Offset Shift Non -> +", "Startup: Squlch 5 -> 3",
          "Function Setup: Beep ON -> OFF"})
        QVERIFY2(!english_ || text.contains(QLatin1String(line)), qPrintable(text));
    const QPixmap picture = dialog.grab();
    if (const QByteArray out = qgetenv("TQ_SCREENSHOT_COMPARE"); !out.isEmpty())
        QVERIFY(picture.save(QString::fromLocal8Bit(out), "PNG"));
}

QTEST_MAIN(ScreenshotTest)
#include "screenshot_test.moc"
