// Every window shows its texts whole in every language: no label, button, check box, group box
// title, column caption or tree item is wider than the room it is given, and windows grow with
// their texts instead of cutting them. Each window is opened in English, in each compiled translation, and
// in a pseudo-translation that makes every text 40% longer (about what German and French need).
#include "editing/ui/find_bar.h"
#include "exchange/ui/import_report_dlg.h"
#include "files/ui/backups_dlg.h"
#include "link/ui/com_set_dlg.h"
#include "link/ui/communication_dlg.h"
#include "link/ui/link_ui_test_support.h"
#include "link/ui/radio_port.h"
#include "link/ui/update_dlg.h"
#include "memory/ui/memory_ch.h"
#include "settings/ui/dtmf.h"
#include "settings/ui/function.h"
#include "settings/ui/scan.h"
#include "settings/ui/settings_pages.h"
#include "settings/ui/startup.h"
#include "settings/ui/two_tone.h"
#include "settings/ui/vfo.h"
#include "shell/ui/app_language.h"
#include "ui/compare_dlg.h"
#include "ui/dialog_test_helpers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeView>
#include <functional>
#include <memory>
#include <string_view>

namespace {

// Accents the vowels, so that a text compared against its English source shows up, and adds
// 40% more letters. Placeholders (%1, %n), mnemonics and tags are left as they are.
QString Lengthened(const QString& source) {
    // The two strings are matched by position, so a vowel added to one needs its accented form at
    // the same place in the other.
    static const QString plain = QStringLiteral("aeiouAEIOU");
    static const QString accented = QStringLiteral("àéîõüÀÉÎÕÜ");
    QString out;
    int letters = 0;
    bool inTag = false;
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'<')
            inTag = true;
        // The character after % or & is copied and not counted. In "&File" the F stays as the
        // access key, and only i, l and e count as letters.
        if (inTag || (i > 0 && (source[i - 1] == u'%' || source[i - 1] == u'&'))) {
            out += c;
        } else {
            const qsizetype vowel = plain.indexOf(c);
            out += vowel >= 0 ? accented[vowel] : c;
            letters += c.isLetter() ? 1 : 0;
        }
        if (c == u'>')
            inTag = false;
    }
    // Rounds 40% up, so that even a single letter gains one and a text without letters gains none.
    // The three counted letters of "&File" give (12 + 9) / 10 = 2, and the result is "&Fîléab".
    const int extra = (letters * 4 + 9) / 10;
    for (int i = 0; i < extra; ++i)
        out += QChar(u'a' + i % 26);
    return out;
}

// Answers each lookup by computing the text from its source, so no translation file is needed and
// no text can be missing from it. Context, disambiguation and plural count are ignored.
class PseudoTranslator : public QTranslator {
  public:
    QString translate(const char*, const char* source, const char*, int) const override {
        // A null string tells Qt that this translator has no answer, which is right for an empty
        // source.
        return source && *source ? Lengthened(QString::fromUtf8(source)) : QString();
    }
    // No file is loaded, so the base class would call this translator empty, and Qt does not
    // announce a language change for an empty one.
    bool isEmpty() const override { return false; }
};

// Owns what the windows are built on. The factories hand out references into it, so a fixture has
// to be declared before its window and outlive it.
struct Fixture {
    ConfigFolder config;
    DefaultModel model;
    ImageBuffers buffers;
    RecordingPort port;
    // Built on `port`, which must therefore stay declared above it: members are initialized in the
    // order of their declaration.
    CRelay relay{port};
    ScriptedPrompts prompts;
    std::uint16_t comPort = 1;
    std::unique_ptr<FirmwareImage> firmware = std::make_unique<FirmwareImage>();
    std::string firmwarePath = "C:\\";
    CsvImport import;
    SettingsPageTable pages = DefaultSettingsPages();
    Fixture() {
        // The buffers get a valid image, and the import gets one report entry, so that the windows
        // made from them have contents to measure.
        buffers.image = DefaultImage();
        import.imported = 3;
        import.report.push_back({4, "12", true, "frequency 999 is not in 136..174"});
    }
};

using WindowFactory = std::function<std::unique_ptr<QWidget>(Fixture&)>;

struct Window {
    const char* name;
    // Builds the window only when called. Its texts are looked up at that moment, so the
    // translator has to be installed first.
    WindowFactory make;
    bool show = true; // false: a window that starts work when shown is laid out without showing it
};

// Entry for a settings dialog that needs nothing but the model. `show` keeps its default of true.
template <typename Dialog> Window Settings(const char* name) {
    return {name, [](Fixture& f) { return std::make_unique<Dialog>(f.model.eeprom); }};
}

// The list is made anew on each call, always in the same order. The fit test stores positions in
// it as test data, and the tooltip test picks entries by name, so a renamed entry has to be
// renamed there too.
QList<Window> Windows() {
    return {
        {"memory_ch",
         [](Fixture& f) {
             f.model.eeprom.selectedChannel = 5 + 123;
             return std::make_unique<CMemoryCh>(f.model.eeprom);
         }},
        Settings<CStartup>("startup"),
        Settings<CFunction>("function"),
        Settings<CVfo>("vfo"),
        Settings<CScan>("scan"),
        Settings<CDtmf>("dtmf"),
        Settings<CTwoTone>("two_tone"),
        {"com_set",
         [](Fixture& f) {
             PortInfo usb{1, "/dev/ttyUSB0", "FTDI FT232R USB UART", {}};
             return std::make_unique<CComSet>(f.comPort, std::vector<PortInfo>{usb});
         }},
        {"transfer_write",
         [](Fixture& f) {
             return std::make_unique<CCommunication>(CCommunication::kWrite, f.relay, f.model.eeprom,
                                                     f.buffers, ResolveRadioPort(1), f.prompts);
         },
         false},
        {"transfer_read",
         [](Fixture& f) {
             return std::make_unique<CCommunication>(CCommunication::kRead, f.relay, f.model.eeprom,
                                                     f.buffers, ResolveRadioPort(1), f.prompts);
         },
         false},
        {"firmware_update",
         [](Fixture& f) {
             return std::make_unique<CUpdate>(f.relay, *f.firmware, f.firmwarePath, f.comPort, f.prompts);
         }},
        {"backups",
         [](Fixture& f) {
             return std::make_unique<CBackupsDlg>(f.buffers.image, f.prompts, f.pages,
                                                  f.config.Path("backups"));
         }},
        {"import_report",
         [](Fixture& f) { return std::make_unique<ImportReportDlg>(f.import, QStringLiteral("plan.csv")); }},
        {"main_window", [](Fixture& f) { return MakeWindow(f.prompts, f.config.folder); }},
        {"main_window_find",
         [](Fixture& f) {
             // Hidden children are not measured, so the find bar has to be opened, and given a
             // failed search, before its texts can count.
             auto window = MakeWindow(f.prompts, f.config.folder);
             window->findBar()->Open();
             window->findBar()->ShowResult(false);
             return window;
         }},
        {"read_before_write",
         [](Fixture&) {
             std::vector<MemoryDifference> differences{{"CH5", "Frequency", "146.5200", "146.5500"},
                                                       {"CH5", "WIDE/NARROW", "WIDE", "NARROW"}};
             // These titles are translated inside the factory, so they follow the language
             // installed when the window is made and not the one in force when the list was built.
             return std::make_unique<CCompareDlg>(
                 std::move(differences), QCoreApplication::translate("RadioCommands", "Read Before Write"),
                 QCoreApplication::translate("RadioCommands", "Radio"),
                 QCoreApplication::translate("RadioCommands", "To Be Written"),
                 CCompareDlg::Buttons::WriteOrCancel);
         }},
    };
}

// Width of the widest line, since line breaks stack lines and do not add up their widths. With the
// mnemonic flag the & of "&File" is not measured as a character that is drawn.
int TextWidth(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.size(Qt::TextShowMnemonic, line).width());
    return widest;
}

// What the widget's text needs and the room it has, or nothing for a widget without a text
// that could be cut.
struct Fit {
    // Both are in pixels. A text counts as cut when `need` is greater than `room`; equal values
    // still fit.
    int need = 0;
    int room = 0;
};

std::optional<Fit> LabelFit(const QLabel* label) {
    // A label with word wrap answers a lack of width with more lines, so its text has no single
    // width to compare.
    if (label->text().isEmpty() || label->wordWrap())
        return std::nullopt;
    const QRect contents = label->contentsRect();
    // QLabel uses a negative indent to mean "not set", which counts as 0 here. The margin is taken
    // off on both sides and the indent on one: contents of 100 with margin 2 and indent 5 leave
    // 91.
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int room = contents.width() - 2 * label->margin() - indent;
    // Measured as plain text, the tags would count as visible characters. A label set to plain
    // text does draw them, so it takes the other way even if its text looks like markup.
    if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        // A text document has a margin of its own by default, which would be added to the width
        // needed.
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        // The ideal width is a fraction; rounding up keeps a text that needs 80.2 pixels from
        // passing in 80.
        return Fit{int(std::ceil(doc.idealWidth())), room};
    }
    return Fit{TextWidth(label->fontMetrics(), label->text()), room};
}

// Asks the style for the rectangle it leaves for the contents, so frames, indicators and padding
// are taken off just as the current style draws them.
std::optional<Fit> ButtonFit(const QAbstractButton* button) {
    if (button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    // Copies the widget's present size, state and font into the option. The answer is therefore
    // only meaningful once the layout has given the button its size.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The kind of button decides which rectangle to ask for: a check box or radio button loses
    // room to its indicator, a push button to its frame.
    QStyle::SubElement contents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QPushButton*>(button))
        contents = QStyle::SE_PushButtonContents;
    else
        return std::nullopt; // tool buttons show icons
    // The icon shares the contents rectangle with the text, so its width and a gap of 4 count as
    // needed: a 16 pixel icon adds 20.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    return Fit{TextWidth(button->fontMetrics(), button->text()) + icon, room};
}

// Works the other way round from the buttons: the style places the title at the size it needs, and
// the test is whether its right end still lies within the box.
std::optional<Fit> GroupBoxFit(const QGroupBox* box) {
    if (box->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The check box stands before the title and pushes it to the right, so leaving it out would
    // make the title seem to end too early.
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    // The rectangle is in the box's own coordinates, and `right()` is its last pixel. A title at 9
    // with width 60 ends at pixel 68 and so needs 69.
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title's room is the box itself: a title that runs past its edge is cut there.
    return Fit{label.right() + 1, box->width()};
}

// Chooses the measurement by the widget's class. Other widgets, such as line edits and combo
// boxes, give nothing and are passed over by the caller.
std::optional<Fit> FitOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return LabelFit(label);
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return ButtonFit(button);
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return GroupBoxFit(box);
    return std::nullopt;
}

} // namespace

// Translators are installed for the whole application, so each test changes the language for what
// runs after it. The tests rely on `cleanup` to bring back the source texts, and on creating their
// windows only after the translator is in place.
class TranslationFitTest : public QObject {
    Q_OBJECT
  private slots:
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void listsKeepTheirMeaningWhenTranslated();
    void translatedTreeCaptionsOpenTheirPages();
    void compareWindowTranslatesTermsNotData();
    void tooltipsSpeakEveryLanguage_data();
    void tooltipsSpeakEveryLanguage();
    void menusKeepDistinctAccessKeys_data();
    void menusKeepDistinctAccessKeys();
    void cleanup();

  private:
    // A member and not a local variable, so that `cleanup` can take it out even when a failed
    // check has left the test function early.
    std::unique_ptr<QTranslator> pseudo_;
};

// Qt Test calls this after each test function and each data row, passed or failed. Without it a
// row would start in the language of the row before.
void TranslationFitTest::cleanup() {
    if (pseudo_)
        QCoreApplication::removeTranslator(pseudo_.get());
    pseudo_.reset();
    // Removes the translators that are children of the application; `pseudo_` has no parent and is
    // dealt with above. `findChildren` returns a list of its own, so deleting while going through
    // it does not disturb the loop.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Makes one row for each pair of language and window, named like "pseudo/memory_ch", so a failure
// tells both and can be run alone.
void TranslationFitTest::textsFitInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    QStringList languages{QStringLiteral("pseudo")};
    for (const UiLanguage& language : kUiLanguages)
        languages << QString::fromLatin1(language.code);
    // Only the factories are needed here, for their names and their number; no window is built
    // while the table is filled.
    const QList<Window> windows = Windows();
    for (const QString& language : languages)
        for (int i = 0; i < windows.size(); ++i)
            QTest::addRow("%s/%s", qPrintable(language), windows[i].name) << language << i;
}

void TranslationFitTest::textsFitInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(int, window);
    if (language == QLatin1String("pseudo")) {
        pseudo_ = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(pseudo_.get());
    } else {
        // A language that cannot be installed must fail here, or its windows would be measured
        // with the source texts and pass.
        QVERIFY2(InstallUiLanguage(*qApp, language), "the program has this language built in");
    }
    // Declared before `w`, so that the window is destroyed first and never outlives the objects it
    // refers to.
    Fixture f;
    const Window spec = Windows().at(window);
    std::unique_ptr<QWidget> w = spec.make(f);
    if (spec.show) {
        w->show();
        // Sizes are final only when the window is really on screen; measuring earlier could read
        // sizes from before the layout ran.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    } else {
        // Does by hand what showing would do: polishing applies the style and its fonts, and
        // activating the layout then gives the children their places.
        w->ensurePolished();
        w->layout()->activate();
    }
    // The window as a whole is at least as large as its layout needs.
    const QSize least = w->minimumSizeHint();
    QVERIFY2(w->width() >= least.width() && w->height() >= least.height(),
             qPrintable(QStringLiteral("window %1x%2, layout needs %3x%4")
                            .arg(w->width())
                            .arg(w->height())
                            .arg(least.width())
                            .arg(least.height())));
    // Collects the texts that do not fit and checks the list once at the end, so that one run
    // names them together and does not stop at the first.
    QStringList cut;
    for (QWidget* child : w->findChildren<QWidget*>()) {
        // Asks whether the child would be seen if the window were. `isVisible()` would be false
        // for the children of a window that is not shown, and nothing in it would be measured.
        if (!child->isVisibleTo(w.get()))
            continue;
        const std::optional<Fit> fit = FitOf(child);
        if (fit && fit->need > fit->room)
            cut << QStringLiteral("%1 %2 \"%3\": needs %4 px, has %5")
                       .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName(),
                            child->property("text").toString() + child->property("title").toString())
                       .arg(fit->need)
                       .arg(fit->room);
    }
    // Column captions: a section narrower than its caption shows it cut.
    for (QHeaderView* header : w->findChildren<QHeaderView*>()) {
        // A header without a model has no captions to ask for, and vertical headers carry no
        // column captions.
        if (header->orientation() != Qt::Horizontal || !header->isVisibleTo(w.get()) || !header->model())
            continue;
        const bool stretched = header->stretchLastSection();
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            if (stretched && section == header->count() - 1)
                continue; // takes whatever room is left; the window's width decides
            const QString caption = header->model()->headerData(section, Qt::Horizontal).toString();
            // The style keeps a margin on both sides of the caption: a text of 60 with a margin of
            // 4 needs a section of 68.
            const int need = header->fontMetrics().horizontalAdvance(caption) +
                             2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            if (need > header->sectionSize(section))
                cut << QStringLiteral("column \"%1\": needs %2 px, has %3")
                           .arg(caption)
                           .arg(need)
                           .arg(header->sectionSize(section));
        }
    }
    // Tree items: a caption wider than its column is elided.
    for (QTreeView* tree : w->findChildren<QTreeView*>()) {
        // A tree on a page that is not in view may not have been laid out, so only those that
        // would be seen are measured.
        if (!tree->isVisibleTo(w.get()) || !tree->model())
            continue;
        const QAbstractItemView* view = tree; // where sizeHintForColumn() is public
        for (int column = 0; column < tree->model()->columnCount(); ++column)
            if (view->sizeHintForColumn(column) > tree->columnWidth(column))
                cut << QStringLiteral("%1 column %2: needs %3 px, has %4")
                           .arg(tree->objectName())
                           .arg(column)
                           .arg(view->sizeHintForColumn(column))
                           .arg(tree->columnWidth(column));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// Lists are read by position, never by their (translated) item texts.
void TranslationFitTest::listsKeepTheirMeaningWhenTranslated() {
    pseudo_ = std::make_unique<PseudoTranslator>();
    QCoreApplication::installTranslator(pseudo_.get());
    DefaultModel m;
    m.eeprom.settings.powerOnMessageMode = 2; // "Message"
    {
        // With mode 2 the message field has to be enabled. A dialog that compared the item's text
        // with the English "Message" would not recognize it under the pseudo-translation.
        CFunction function(m.eeprom);
        QVERIFY(Control<QLineEdit>(&function, "powerOnMessageEdit")->isEnabled());
    }
    m.eeprom.settings.startupChannelDisplay = 1; // "CH Disply"
    CStartup startup(m.eeprom);
    // Return accepts the dialog, which writes its controls back to the model. The value was 1
    // before, so it survives only if the list is both set and read by position.
    QTest::keyClick(&startup, Qt::Key_Return);
    QCOMPARE(int(m.eeprom.settings.startupChannelDisplay), 1);
}

void TranslationFitTest::translatedTreeCaptionsOpenTheirPages() {
    pseudo_ = std::make_unique<PseudoTranslator>();
    QCoreApplication::installTranslator(pseudo_.get());
    DefaultModel m;
    QStringList opened;
    SettingsPageTable pages = DefaultSettingsPages();
    // Puts a recorder in place of each page's dialog, so nothing modal opens. The caption is
    // copied into the lambda, while `opened` is shared by reference and must outlive the table's
    // use.
    for (SettingsPage& page : pages)
        page.run = [&opened, caption = page.caption](CEeprom&, QWidget*) {
            opened << QString::fromLatin1(caption);
            return int(QDialog::Rejected);
        };
    SettingsHost host{m.eeprom, nullptr, {}, {}};
    for (int index : {2, 5}) {
        const char* caption = pages[std::size_t(index)].caption;
        // Makes sure that the title shown differs from the source caption; otherwise the test
        // would pass without any translation taking part.
        QVERIFY(SettingsPageTitle(caption) != QLatin1String(caption));
        DispatchSettingsChoice(index, pages, host);
    }
    // The recorder notes the source captions, so positions 2 and 5 must have opened exactly these
    // two pages, in this order.
    QCOMPARE(opened, (QStringList{"VFO Setup", "2Tone"}));
}

// The compare window speaks the list's translated terms, and copies them as it shows them; names
// and settings (already in their dialogs' words) stay as they are.
void TranslationFitTest::compareWindowTranslatesTermsNotData() {
    pseudo_ = std::make_unique<PseudoTranslator>();
    QCoreApplication::installTranslator(pseudo_.get());
    // The same word stands in different roles: "WIDE" is a channel's name in the first row and a
    // term of the list in the second. The last row is a setting, which must stay untouched.
    CCompareDlg dialog({{"CH5", "Name", "WIDE", "NARROW"},
                        {"CH5", "WIDE/NARROW", "WIDE", "NARROW"},
                        {"VFO", "Offset Shift", "Non", "+"},
                        {"settings", "beep", "ON", "OFF"}},
                       QStringLiteral("Compare"), QStringLiteral("Current"), QStringLiteral("File"),
                       CCompareDlg::Buttons::Close);
    const QAbstractItemModel* model = Control<QTableView>(&dialog, "differencesTable")->model();
    const auto cell = [model](int row, int column) { return model->index(row, column).data().toString(); };
    // The column is translated although its value is not. The expected texts come from the same
    // function the translator uses, so "WIDE/NARROW" has to read "WÎDÉ/NÀRRÕWabcd".
    QCOMPARE(cell(0, 1), Lengthened(QStringLiteral("Name")));
    QCOMPARE(cell(0, 2), QStringLiteral("WIDE"));
    QCOMPARE(cell(1, 1), Lengthened(QStringLiteral("WIDE/NARROW")));
    QCOMPARE(cell(1, 3), Lengthened(QStringLiteral("NARROW")));
    QCOMPARE(cell(2, 1), Lengthened(QStringLiteral("Offset Shift")));
    QCOMPARE(cell(3, 1), QStringLiteral("beep"));
    QCOMPARE(cell(3, 2), QStringLiteral("ON"));
    // The text for copying must carry the translated terms of the table's second row. Passing the
    // three strings in one `arg` call fills the places together, so none is searched for
    // placeholders of its own.
    QVERIFY2(dialog.Text().contains(QStringLiteral("CH5: %1 %2 -> %3\n")
                                        .arg(Lengthened(QStringLiteral("WIDE/NARROW")),
                                             Lengthened(QStringLiteral("WIDE")),
                                             Lengthened(QStringLiteral("NARROW")))),
             qPrintable(dialog.Text()));
    // The setting's row is the last one, and each copied line ends with a line break, so the text
    // has to end in exactly this way.
    QVERIFY2(dialog.Text().endsWith(QLatin1String("settings: beep ON -> OFF\n")), qPrintable(dialog.Text()));
}

void TranslationFitTest::tooltipsSpeakEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const UiLanguage& language : kUiLanguages) {
        // English is the language compared against and would never differ from itself. The view
        // makes this a comparison of the characters and not of two pointers.
        if (std::string_view(language.code) != "en")
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
}

// The tooltips of the Memory CH editor and the six settings dialogs are looked up where they are
// made: none stays English in another language.
void TranslationFitTest::tooltipsSpeakEveryLanguage() {
    QFETCH(QString, language);
    const QStringList dialogs{QStringLiteral("memory_ch"), QStringLiteral("startup"),
                              QStringLiteral("function"),  QStringLiteral("vfo"),
                              QStringLiteral("scan"),      QStringLiteral("dtmf"),
                              QStringLiteral("two_tone")};
    // Builds each listed dialog in the language installed at the moment of the call and notes its
    // tooltips under keys like "vfo/" plus the control's name. Running it before and after a
    // change of language gives two maps that can be compared.
    auto tooltips = [&dialogs] {
        QMap<QString, QString> tips;
        for (const Window& spec : Windows()) {
            if (!dialogs.contains(QLatin1String(spec.name)))
                continue;
            Fixture f;
            std::unique_ptr<QWidget> w = spec.make(f);
            for (QWidget* child : w->findChildren<QWidget*>()) {
                // A control without a name could not be found again in the other map, and one
                // without a tooltip has nothing to compare.
                if (!child->objectName().isEmpty() && !child->toolTip().isEmpty())
                    tips.insert(QLatin1String(spec.name) + QLatin1Char('/') + child->objectName(),
                                child->toolTip());
            }
        }
        return tips;
    };
    // Has to run before the language is installed, as the tooltips are looked up while a dialog is
    // made.
    const QMap<QString, QString> english = tooltips();
    QVERIFY(InstallUiLanguage(*qApp, language));
    const QMap<QString, QString> translated = tooltips();
    // Both maps are sorted by key, so this finds a tooltip that exists in only one of the
    // languages. The loop below can then look up each key without getting an empty text for a
    // missing one.
    QCOMPARE(translated.keys(), english.keys());
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        QVERIFY2(translated.value(it.key()) != it.value(),
                 qPrintable(it.key() + QStringLiteral(": ") + it.value()));
}

void TranslationFitTest::menusKeepDistinctAccessKeys_data() {
    QTest::addColumn<QString>("language");
    for (const UiLanguage& language : kUiLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

// Alt and a letter reaches one menu, and in an open menu one item: a translation must not give
// two of them the same letter.
void TranslationFitTest::menusKeepDistinctAccessKeys() {
    QFETCH(QString, language);
    // English is what the source texts already are, so its row needs no translator.
    if (language != QLatin1String("en"))
        QVERIFY(InstallUiLanguage(*qApp, language));
    Fixture f;
    auto window = MakeWindow(f.prompts, f.config.folder);
    QStringList clashes;
    // Checks one group of actions, which is the range in which a letter must be unique. Each call
    // starts with an empty map, so the same letter may be used again in another menu.
    const auto check = [&clashes](const QString& where, const QList<QAction*>& actions) {
        QMap<QKeySequence, QString> seen;
        for (QAction* action : actions) {
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            // An action without an & in its text has no access key, and a hidden one cannot be
            // reached by it, so neither can clash.
            if (key.isEmpty() || !action->isVisible())
                continue;
            if (seen.contains(key))
                clashes << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, seen[key], action->text());
            // Replaces the earlier entry for the same key: with three actions on one letter, the
            // third is reported against the second.
            seen.insert(key, action->text());
        }
    };
    // The captions in the bar compete with each other, and the items of each menu only among
    // themselves, so the bar and the menus are checked apart.
    check(QStringLiteral("menu bar"), window->menuBar()->actions());
    for (QAction* top : window->menuBar()->actions())
        if (top->menu())
            check(top->text(), top->menu()->actions());
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

// Supplies `main` with the QApplication that widgets need. The include below brings in the code
// generated for Q_OBJECT, as the class is declared in a source file and not in a header.
QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
