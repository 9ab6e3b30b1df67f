// The 2Tone Bank dialog: the tone lists of each type, the tone exclusion within a bank, opening
// stored banks, and what storing writes.
#include "settings/ui/two_tone.h"
#include "ui/dialog_test_helpers.h"

#include <QPushButton>

namespace {

QComboBox* TypeCombo(const QWidget* dialog, int bank) {
    // Banks count from 0 here but from 1 in the object names: bank 4 is "bank5TypeCombo". The text
    // behind qPrintable is a temporary that lives until the end of this statement, so the pointer
    // must not be kept for later.
    return Control<QComboBox>(dialog, qPrintable(QStringLiteral("bank%1TypeCombo").arg(bank + 1)));
}
// Columns 0 to 3 become the letters A to D: bank 4, column 2 is "bank5ToneCCombo".
QComboBox* ToneCombo(const QWidget* dialog, int bank, int column) {
    return Control<QComboBox>(
        dialog, qPrintable(QStringLiteral("bank%1Tone%2Combo").arg(bank + 1).arg(QChar(u'A' + column))));
}
// Returns four texts whatever the bank's type; a column without a selection gives an empty one.
QStringList Chosen(const QWidget* dialog, int bank) {
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << ToneCombo(dialog, bank, i)->currentText();
    return texts;
}

// Each column offers its own tone and none that another column of the bank has chosen, out of
// `tones` of the bank's type.
void VerifyExclusion(const QWidget* dialog, int bank, int columns, int toneCount) {
    // The first `columns` lists must all have a tone chosen. A failed check here returns from this
    // helper and not from the calling test, though the test is still marked as failed.
    const QStringList chosen = Chosen(dialog, bank);
    for (int i = 0; i < columns; ++i) {
        const QStringList items = Items(ToneCombo(dialog, bank, i));
        QVERIFY2(items.contains(chosen[i]), qPrintable(chosen[i]));
        for (int j = 0; j < columns; ++j) {
            if (j != i)
                QVERIFY2(!items.contains(chosen[j]),
                         qPrintable(QStringLiteral("%1 in column %2").arg(chosen[j]).arg(i)));
        }
        // A column lacks just the tones of the others: GET99 with 32 tones and four columns leaves
        // 32 - 3 = 29 items, MQC with 80 tones and three columns leaves 78.
        QCOMPARE(items.size(), toneCount - (columns - 1));
    }
}

struct BanksModel : DefaultModel {
    BanksModel() {
        // All banks start as NON with 255 in the tones, so the zeros that storing writes can be
        // told from the starting values.
        for (TwoToneBank& bank : eeprom.settings.twoToneBanks)
            bank = {kTwoToneNon, {255, 255, 255, 255}};
    }
};

} // namespace

// Tones are stored as indexes into one numbering that both types share, in which 2 is the MQC tone
// 304.7 and 22 the GET99 tone 517.5. The lists are shorter and change with the exclusion, so an
// item's position in a list is not its stored number.
class TwoToneTest : public QObject {
    Q_OBJECT
  private slots:
    void choosingGet99();
    void choosingMqc();
    void choosingNon();
    void changingToneAMovesItElsewhere();
    void openingStoredBanks_data();
    void openingStoredBanks();
    void storingBanks();
};

void TwoToneTest::choosingGet99() {
    BanksModel model;
    CTwoTone dialog(model.eeprom);
    QVERIFY(Choose(TypeCombo(&dialog, 4), "GET99"));
    // The columns get four different tones at once, as the exclusion would not allow the same
    // default in all of them.
    QCOMPARE(Chosen(&dialog, 4), QStringList({"517.5", "547.5", "592.5", "637.5"}));
    for (int i = 0; i < 4; ++i)
        QVERIFY(ToneCombo(&dialog, 4, i)->isEnabled());
    const QStringList toneA = Items(ToneCombo(&dialog, 4, 0));
    QVERIFY(!toneA.contains("547.5") && !toneA.contains("592.5") && !toneA.contains("637.5"));
    // Tone A's own choice stays in its list and in its place at the top, while the choices of the
    // other three are gone.
    QCOMPARE(toneA.first(), "517.5");
    QCOMPARE(toneA.last(), "967.5");
    VerifyExclusion(&dialog, 4, 4, 32);
    // Other banks are untouched.
    QCOMPARE(TypeCombo(&dialog, 5)->currentText(), "NON");
}

void TwoToneTest::choosingMqc() {
    BanksModel model;
    CTwoTone dialog(model.eeprom);
    // GET99 first fills and enables all four columns, so the change to MQC has to replace three
    // lists and to empty and disable the fourth.
    QVERIFY(Choose(TypeCombo(&dialog, 0), "GET99"));
    QVERIFY(Choose(TypeCombo(&dialog, 0), "MQC"));
    QCOMPARE(Chosen(&dialog, 0), QStringList({"288.5", "304.7", "330.5", ""}));
    QVERIFY(!ToneCombo(&dialog, 0, 3)->isEnabled());
    QCOMPARE(ToneCombo(&dialog, 0, 3)->count(), 0);
    VerifyExclusion(&dialog, 0, 3, 80);
    Control<QPushButton>(&dialog, "okButton")->click();
    // 288.5, 304.7 and 330.5 have the indexes 0, 2 and 5. Tone D, which MQC doesn't use, is stored
    // as 0.
    const TwoToneBank expected{kTwoToneMqc, {0, 2, 5, 0}};
    QVERIFY(model.eeprom.settings.twoToneBanks[0] == expected);
}

void TwoToneTest::choosingNon() {
    BanksModel model;
    // Starts from a filled bank so that the emptying shows, and takes the last of the 16 banks to
    // cover the end of the range.
    model.eeprom.settings.twoToneBanks[15] = {kTwoToneGet99, {22, 24, 26, 28}};
    CTwoTone dialog(model.eeprom);
    QVERIFY(Choose(TypeCombo(&dialog, 15), "NON"));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!ToneCombo(&dialog, 15, i)->isEnabled());
        QCOMPARE(ToneCombo(&dialog, 15, i)->count(), 0);
    }
    Control<QPushButton>(&dialog, "okButton")->click();
    // NON clears the tones to 0 and does not keep the indexes the bank had before.
    const TwoToneBank expected{kTwoToneNon, {0, 0, 0, 0}};
    QVERIFY(model.eeprom.settings.twoToneBanks[15] == expected);
}

void TwoToneTest::changingToneAMovesItElsewhere() {
    BanksModel model;
    CTwoTone dialog(model.eeprom);
    QVERIFY(Choose(TypeCombo(&dialog, 2), "GET99"));
    // A tone that no column has chosen yet. The other columns keep their choices although their
    // lists are built anew around them.
    QVERIFY(Choose(ToneCombo(&dialog, 2, 0), "562.5"));
    QCOMPARE(Chosen(&dialog, 2), QStringList({"562.5", "547.5", "592.5", "637.5"}));
    for (int i = 1; i < 4; ++i) {
        const QStringList items = Items(ToneCombo(&dialog, 2, i));
        QVERIFY(!items.contains("562.5"));
        QVERIFY(items.contains("517.5")); // what tone A had before is offered again
    }
    VerifyExclusion(&dialog, 2, 4, 32);
    // A later column's change works the same way.
    QVERIFY(Choose(ToneCombo(&dialog, 2, 3), "517.5"));
    VerifyExclusion(&dialog, 2, 4, 32);
    // Tone D moved from 637.5 to 517.5, so column A loses the one and gets the other back.
    QVERIFY(!Items(ToneCombo(&dialog, 2, 0)).contains("517.5"));
    QVERIFY(Items(ToneCombo(&dialog, 2, 0)).contains("637.5"));
}

void TwoToneTest::openingStoredBanks_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("tones");
    QTest::addColumn<QString>("shownType");
    QTest::addColumn<QStringList>("shownTones");
    QTest::addColumn<bool>("toneDEnabled");
    QTest::newRow("GET99") << 0 << QList<int>{22, 24, 26, 28} << "GET99"
                           << QStringList{"517.5", "532.5", "547.5", "562.5"} << true;
    // 109 is the highest index with a tone. The 255 in tone D does no harm, since an MQC bank
    // leaves that column empty and disabled.
    QTest::newRow("MQC") << 1 << QList<int>{0, 1, 109, 255} << "MQC"
                         << QStringList{"288.5", "296.5", "2468.2", ""} << false;
    QTest::newRow("all 255 is NON") << 255 << QList<int>{255, 255, 255, 255} << "NON"
                                    << QStringList{"", "", "", ""} << false;
    // 652.5 and 727.5 are GET99 tones: an MQC bank holding them shows those columns empty.
    QTest::newRow("tones of the other type")
        << 1 << QList<int>{40, 49, 2, 0} << "MQC" << QStringList{"", "", "304.7", ""} << false;
    // An index without a tone empties its own column and no other: 110 and 200 show nothing while
    // 22 and 28 keep their tones.
    QTest::newRow("index beyond the list")
        << 0 << QList<int>{22, 110, 200, 28} << "GET99" << QStringList{"517.5", "", "", "562.5"} << true;
}

void TwoToneTest::openingStoredBanks() {
    QFETCH(int, type);
    QFETCH(QList<int>, tones);
    QFETCH(QString, shownType);
    QFETCH(QStringList, shownTones);
    QFETCH(bool, toneDEnabled);
    BanksModel model;
    // A reference into the model, filled before the dialog is constructed, because the lists are
    // set up from the block then.
    TwoToneBank& bank = model.eeprom.settings.twoToneBanks[7];
    bank.type = static_cast<std::uint8_t>(type);
    for (int i = 0; i < 4; ++i)
        bank.tones[i] = static_cast<std::uint8_t>(tones[i]);
    CTwoTone dialog(model.eeprom);
    QCOMPARE(TypeCombo(&dialog, 7)->currentText(), shownType);
    QCOMPARE(Chosen(&dialog, 7), shownTones);
    QCOMPARE(ToneCombo(&dialog, 7, 3)->isEnabled(), toneDEnabled);
    // Opening already keeps the chosen tones out of the other columns.
    const QStringList chosen = Chosen(&dialog, 7);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // An empty text means that the column has no tone, so there is nothing to keep out of
            // the others.
            if (i != j && !chosen[j].isEmpty())
                QVERIFY(!Items(ToneCombo(&dialog, 7, i)).contains(chosen[j]));
        }
    }
}

void TwoToneTest::storingBanks() {
    BanksModel model;
    // Refers to the dialog's own block: the values assigned here are the input, and after OK the
    // same elements hold the output.
    auto& banks = model.eeprom.settings.twoToneBanks;
    banks[0] = {kTwoToneGet99, {22, 24, 26, 28}};
    banks[1] = {kTwoToneMqc, {0, 2, 5, 255}};
    banks[2] = {kTwoToneMqc, {40, 2, 5, 0}}; // tone A is no MQC tone
    CTwoTone dialog(model.eeprom);
    Control<QPushButton>(&dialog, "okButton")->click();
    const TwoToneBank get99{kTwoToneGet99, {22, 24, 26, 28}};
    const TwoToneBank mqc{kTwoToneMqc, {0, 2, 5, 0}};      // MQC stores tone D 0
    const TwoToneBank emptyA{kTwoToneMqc, {110, 2, 5, 0}}; // an empty column stores 110
    const TwoToneBank non{kTwoToneNon, {0, 0, 0, 0}};
    QVERIFY(banks[0] == get99);
    QVERIFY(banks[1] == mqc);
    QVERIFY(banks[2] == emptyA);
    // OK rewrites the untouched banks too: they started with 255 in all tones and end with 0.
    for (int k = 3; k < kTwoToneBankCount; ++k)
        QVERIFY(banks[k] == non);
}

QTEST_MAIN(TwoToneTest)
#include "two_tone_test.moc"
