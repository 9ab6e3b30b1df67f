// The difference between two memories as the windows show it: settings under their page's name
// with their dialog's caption and text, in the tree's order; what no dialog shows (or shows alike)
// under dump's names; raw bytes last.
#include "memory/default_image.h"
#include "memory/eeprom.h"
#include "memory/memory_map.h"
#include "settings/two_tone_tones.h"
#include "settings/ui/settings_pages.h"
#include "ui/shown_differences.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using Change = std::function<void(CEeprom&)>;

// Builds two images from the default one and returns their differences as text lines. Both go
// through a decode and an encode, and `after` starts as a copy of the finished `before`, so the
// lines come from `change` alone and not from the preparation or from the encoding.
QStringList Shown(const Change& change) {
    auto before = std::make_unique<RadioImage>(DefaultImage());
    {
        CEeprom e(*before);
        e.DecodeImage();
        // Gives the rows below a known old value. Memories count from 0 here and from 1 in the
        // dialog, so index 2 is the "Auto Dialer 3" that goes from 123 to 456.
        e.settings.setAutoDialMemory(2, "123");
        e.settings.memoryDisplay = 2;
        e.EncodeImage();
    }
    auto after = std::make_unique<RadioImage>(*before);
    {
        CEeprom e(*after);
        e.DecodeImage();
        change(e);
        // `change` only touches the decoded model. Without this encoding its work would not reach
        // the bytes that are compared, and each list would come out empty.
        e.EncodeImage();
    }
    QStringList out;
    for (const MemoryDifference& d : ShownDifferences(*before, *after, DefaultSettingsPages()))
        out << QString::fromStdString(d.Text());
    return out;
}

} // namespace

// Lets the test table hold a `Change` in a column and QFETCH take it out again. The macro
// specializes a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class ShownDifferencesTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs the slots by name: the one ending in `_data` fills a table, and its partner
    // runs once for each row of it.
    void settingsInTheDialogsWords_data();
    void settingsInTheDialogsWords();
    void rawBytesStayLast();
    void rawBytesNameTheirChannelOrBlock_data();
    void rawBytesNameTheirChannelOrBlock();
};

void ShownDifferencesTest::settingsInTheDialogsWords_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a list") << Change([](CEeprom& e) { e.settings.beep = 0; })
                            << QStringList{"Function Setup: Beep ON -> OFF"};
    QTest::newRow("an edit") << Change([](CEeprom& e) { e.settings.vfoUpperLimit = 150; })
                             << QStringList{"VFO Setup: VFO Freq. Upper 174 -> 150"};
    QTest::newRow("a check box") << Change([](CEeprom& e) { e.settings.allReset = 0; })
                                 << QStringList{"Startup: All Reset ON -> OFF"};
    QTest::newRow("a group box's title before its caption")
        << Change([](CEeprom& e) { e.settings.setAutoDialMemory(2, "456"); })
        << QStringList{"DTMF: Auto Dialer 3 123 -> 456"};
    // Two fields change but one line is expected, since a single list stands for both: mode 0 with
    // channel display 1 reads "CH Disply".
    QTest::newRow("two settings behind one list show once") << Change([](CEeprom& e) {
        e.settings.startupMode = 0;
        e.settings.startupChannelDisplay = 1;
    }) << QStringList{"Startup: Startup Mode VFO -> CH Disply"};
    QTest::newRow("a two-tone bank") << Change([](CEeprom& e) {
        // Index 4 is the dialog's Bank 5. The old tones have an empty text, which leaves two
        // spaces before the arrow in the expected lines. The fourth tone is given 0 and no line is
        // expected for it.
        TwoToneBank& bank = e.settings.twoToneBanks[4];
        bank.type = 1;
        bank.tones = {std::uint8_t(TwoToneIndex("296.5")), std::uint8_t(TwoToneIndex("304.7")),
                      std::uint8_t(TwoToneIndex("330.5")), 0};
    })
                                     << QStringList{"2Tone: Bank 5 Type NON -> MQC",
                                                    "2Tone: Bank 5 Tone A  -> 296.5",
                                                    "2Tone: Bank 5 Tone B  -> 304.7",
                                                    "2Tone: Bank 5 Tone C  -> 330.5"};
    // Dump's order puts DTMF first; the tree's puts Startup first. Bytes no dialog shows follow.
    QTest::newRow("the tree's order, then what no dialog shows")
        << Change([](CEeprom& e) {
               // The fields are set in another order than the lines are expected in, so the result
               // has to be sorted by page and not by the order of the changes.
               e.settings.dtmfMonitor = 0;
               e.settings.opaque080 = 7;
               e.settings.keyLock = 1;
           })
        << QStringList{"Startup: Key Lock OFF -> ON", "DTMF: DTMF Monitor ON -> OFF",
                       "settings: opaque080 5 -> 7"};
    // memoryDisplay 2..7 has no item in its list: the dialog shows both alike.
    QTest::newRow("shown alike: dump's words") << Change([](CEeprom& e) { e.settings.memoryDisplay = 3; })
                                               << QStringList{"settings: memoryDisplay 2 -> 3"};
}

void ShownDifferencesTest::settingsInTheDialogsWords() {
    QFETCH(Change, change);
    QFETCH(QStringList, expected);
    // Compares the whole list, so an extra line, a missing one or another order fails as well as a
    // wrong text.
    QCOMPARE(Shown(change), expected);
}

void ShownDifferencesTest::rawBytesStayLast() {
    auto a = std::make_unique<RadioImage>(DefaultImage());
    // Address 8 * 16 + 5 is row 8, byte 5. It lies apart from the beep setting, so the two flipped
    // bits must give exactly two lines, with the explained one first.
    auto b = std::make_unique<RadioImage>(*a);
    (*b)[8 * 16 + 5] ^= 1; // a byte no field is read from
    (*b)[mm::kBeep] ^= 1;
    QStringList texts;
    for (const MemoryDifference& d : ShownDifferences(*a, *b, DefaultSettingsPages()))
        texts << QString::fromStdString(d.Text());
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.front(), QStringLiteral("Function Setup: Beep ON -> OFF"));
    QCOMPARE(texts.back(), QStringLiteral("Settings: row 8 byte 5 00 -> 01"));
    // Equal images must give no line at all; otherwise the count of two above would prove little.
    QVERIFY(ShownDifferences(*a, *a, DefaultSettingsPages()).empty());
}

// A byte no field explains is named by its channel and field, or by its block of memory.
void ShownDifferencesTest::rawBytesNameTheirChannelOrBlock_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("shown");
    // Records take 32 bytes and the VFO has the first, so this is byte 23 of the ninth record,
    // which is CH3's. The records start at row 80: 1280 + 256 + 23 = 1559 = 97 * 16 + 7.
    QTest::newRow("a record's unused byte")
        << int(mm::kChannelRecords + 32 * 8 + 23) << "CH3: no field (row 97 byte 7)";
    QTest::newRow("the VFO's record") << int(mm::kChannelRecords + 31) << "VFO: no field (row 81 byte 15)";
    // A map byte holds eight channels counted from CH0, so byte 1 covers CH8 to CH15.
    QTest::newRow("the in-use map") << int(mm::kInUseMap + 1) << "In-use map: CH8\u2013CH15 (row 64 byte 1)";
    // Byte 62 begins at channel 62 * 8 = 496. Its eight bits would run to 503, but the name has to
    // stop at the last channel, CH499.
    QTest::newRow("the last map byte")
        << int(mm::kSkipMap + 62) << "Skip map: CH496\u2013CH499 (row 75 byte 14)";
    QTest::newRow("the special channels' bits")
        << int(mm::kSpecialInUse) << "In-use map: CALL\u2013PR (row 71 byte 13)";
    QTest::newRow("an auto-dial memory") << 40 * 16 + 5 << "Auto-dial memory 6: row 40 byte 5";
    // Banks take 8 bytes each, so 8 * 2 + 7 is the last byte of the third bank.
    QTest::newRow("a two-tone bank") << int(mm::kTwoToneBanks + 8 * 2 + 7) << "2Tone bank 3: row 47 byte 7";
    QTest::newRow("rows no field uses") << 20 * 16 << "Memory no field uses: row 20 byte 0";
}

void ShownDifferencesTest::rawBytesNameTheirChannelOrBlock() {
    QFETCH(int, address);
    QFETCH(QString, shown);
    MemoryDifference d{"", "", "00", "01"};
    const unsigned row = unsigned(address) / 16, byte = unsigned(address) % 16;
    // The key for finding the line again: address 645 gives "row 40 byte 5", a text that each
    // expected name contains, whether in brackets or after a colon.
    d.field = "row " + std::to_string(row) + " byte " + std::to_string(byte);
    // Through an image that differs in that byte alone, where no field explains it.
    auto a = std::make_unique<RadioImage>(DefaultImage());
    auto b = std::make_unique<RadioImage>(*a);
    (*b)[std::size_t(address)] ^= 0x40;
    std::vector<MemoryDifference> all = ShownDifferences(*a, *b, DefaultSettingsPages());
    const auto raw = std::find_if(all.begin(), all.end(), [&](const MemoryDifference& x) {
        return QString::fromStdString(x.field).contains(QString::fromStdString(d.field));
    });
    // Must come before `raw` is dereferenced: on failure the macro returns from the test.
    QVERIFY2(raw != all.end(), qPrintable(shown));
    const QString text = QString::fromStdString(raw->Text());
    // Only the start is compared, because the old and new values that follow depend on what the
    // default image holds at that address.
    QVERIFY2(text.startsWith(shown), qPrintable(text));
}

QTEST_MAIN(ShownDifferencesTest)
#include "shown_differences_test.moc"
