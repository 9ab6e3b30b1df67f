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

QStringList Shown(const Change& change) {
    auto before = std::make_unique<RadioImage>(DefaultImage());
    {
        CEeprom e(*before);
        e.DecodeImage();
        e.settings.setAutoDialMemory(2, "123");
        e.settings.memoryDisplay = 2;
        e.EncodeImage();
    }
    auto after = std::make_unique<RadioImage>(*before);
    {
        CEeprom e(*after);
        e.DecodeImage();
        change(e);
        e.EncodeImage();
    }
    QStringList out;
    for (const MemoryDifference& d : ShownDifferences(*before, *after, DefaultSettingsPages()))
        out << QString::fromStdString(d.Text());
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class ShownDifferencesTest : public QObject {
    Q_OBJECT
  private slots:
    void settingsInTheDialogsWords_data();
    void settingsInTheDialogsWords();
    void rawBytesStayLast();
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
    QTest::newRow("two settings behind one list show once") << Change([](CEeprom& e) {
        e.settings.startupMode = 0;
        e.settings.startupChannelDisplay = 1;
    }) << QStringList{"Startup: Startup Mode VFO -> CH Disply"};
    QTest::newRow("a two-tone bank") << Change([](CEeprom& e) {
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
    QCOMPARE(Shown(change), expected);
}

void ShownDifferencesTest::rawBytesStayLast() {
    auto a = std::make_unique<RadioImage>(DefaultImage());
    auto b = std::make_unique<RadioImage>(*a);
    (*b)[8 * 16 + 5] ^= 1; // a byte no field is read from
    (*b)[mm::kBeep] ^= 1;
    QStringList texts;
    for (const MemoryDifference& d : ShownDifferences(*a, *b, DefaultSettingsPages()))
        texts << QString::fromStdString(d.Text());
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.front(), QStringLiteral("Function Setup: Beep ON -> OFF"));
    QVERIFY2(texts.back().startsWith(QStringLiteral("row 8 byte 5: ")), qPrintable(texts.back()));
    QVERIFY(ShownDifferences(*a, *a, DefaultSettingsPages()).empty());
}

QTEST_MAIN(ShownDifferencesTest)
#include "shown_differences_test.moc"
