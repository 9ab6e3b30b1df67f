// What the six settings dialogs share: Enter from any control stores and closes with OK, Escape
// does nothing, and Cancel leaves the settings block as it was.
#include "settings/ui/dtmf.h"
#include "settings/ui/function.h"
#include "settings/ui/scan.h"
#include "settings/ui/startup.h"
#include "settings/ui/two_tone.h"
#include "settings/ui/vfo.h"
#include "ui/dialog_test_helpers.h"

#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

using MakeDialog = std::function<QDialog*(CEeprom&)>;

// One dialog under test. The list and the field must belong to the same setting, and the field
// function must return the value as a list index, because the tests compare it with the index they
// chose.
struct Case {
    const char* tag;
    MakeDialog make;
    const char* combo; // a list to change, and the field it edits
    std::function<int(const SettingsBlock&)> field;
};

const std::vector<Case>& Cases() {
    // Built on the first call and kept until the program ends, so the tests may hold references to
    // its entries.
    static const std::vector<Case> cases{
        {"startup", [](CEeprom& e) { return new CStartup(e); }, "squelchLevelCombo",
         [](const SettingsBlock& s) { return int(s.squelchLevel); }},
        {"function", [](CEeprom& e) { return new CFunction(e); }, "lampCombo",
         [](const SettingsBlock& s) { return int(s.lamp); }},
        {"vfo", [](CEeprom& e) { return new CVfo(e); }, "stepCombo",
         [](const SettingsBlock& s) { return int(s.vfoStep); }},
        {"scan", [](CEeprom& e) { return new CScan(e); }, "groupScanStepCombo",
         [](const SettingsBlock& s) { return int(s.groupScanStep); }},
        {"dtmf", [](CEeprom& e) { return new CDtmf(e); }, "dtmfPauseTimeCombo",
         [](const SettingsBlock& s) { return int(s.dtmfPauseTime); }},
        {"two_tone", [](CEeprom& e) { return new CTwoTone(e); }, "bank4TypeCombo",
         [](const SettingsBlock& s) {
             // The list names count banks from 1, so bank4TypeCombo edits element 3. NON is stored
             // as kTwoToneNon and not as its list index, so it is translated to 2; the other types
             // are stored as their index.
             return s.twoToneBanks[3].type == kTwoToneNon ? 2 : s.twoToneBanks[3].type;
         }},
    };
    return cases;
}

// Chooses another item than the current one, so that storing shows.
int ChooseAnother(QComboBox* combo) {
    // Item 0 gives 1, and another current item, or none, gives 0. The list needs at least two
    // items. The returned index is what the field must hold after OK.
    const int index = combo->currentIndex() == 0 ? 1 : 0;
    Choose(combo, combo->itemText(index));
    return index;
}

} // namespace

// The data slots pass an index into Cases(), so a dialog added to that table is covered by all
// three tests.
class SettingsKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void enterFromAnyControlStores_data();
    void enterFromAnyControlStores();
    void escapeDoesNothingAndCancelStoresNothing_data();
    void escapeDoesNothingAndCancelStoresNothing();
    void execEndsWithOk_data();
    void execEndsWithOk();
};

void SettingsKeysTest::enterFromAnyControlStores_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("focus");
    // Six dialogs with three focus places each make 18 rows. "list" is no object name but stands
    // for the case's own list.
    for (int i = 0; i < int(Cases().size()); ++i) {
        const QString tag = QString::fromLatin1(Cases()[i].tag);
        for (const char* focus : {"list", "okButton", "cancelButton"})
            QTest::newRow(qPrintable(tag + " from " + focus)) << i << focus;
    }
}

void SettingsKeysTest::enterFromAnyControlStores() {
    QFETCH(int, which);
    QFETCH(QString, focus);
    const Case& c = Cases()[which];
    DefaultModel model;
    // The dialog is made without a parent, so the pointer owns it. The model is declared first and
    // therefore outlives the dialog that writes into it.
    std::unique_ptr<QDialog> dialog(c.make(model.eeprom));
    QVERIFY(ShowActive(dialog.get()));
    auto* combo = Control<QComboBox>(dialog.get(), c.combo);
    const int chosen = ChooseAnother(combo);
    QWidget* target = focus == "list" ? combo : Control<QWidget>(dialog.get(), focus.toLatin1());
    // In a plain QDialog, Enter presses the auto-default button that has the focus, which would be
    // Cancel in the cancelButton rows. These dialogs must accept there too.
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(c.field(model.eeprom.settings), chosen);
}

void SettingsKeysTest::escapeDoesNothingAndCancelStoresNothing_data() {
    QTest::addColumn<int>("which");
    for (int i = 0; i < int(Cases().size()); ++i)
        QTest::newRow(Cases()[i].tag) << i;
}

void SettingsKeysTest::escapeDoesNothingAndCancelStoresNothing() {
    QFETCH(int, which);
    const Case& c = Cases()[which];
    DefaultModel model;
    const SettingsBlock before = model.eeprom.settings;
    std::unique_ptr<QDialog> dialog(c.make(model.eeprom));
    QVERIFY(ShowActive(dialog.get()));
    auto* combo = Control<QComboBox>(dialog.get(), c.combo);
    // Leaves an unsaved change in the dialog, without which a wrong store on Escape or Cancel
    // could go unnoticed.
    ChooseAnother(combo);
    // QDialog by itself rejects on Escape, so a dialog that is still visible shows that the key
    // was taken away from it.
    QTest::keyClick(combo, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    Control<QPushButton>(dialog.get(), "cancelButton")->click();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!dialog->isVisible());
    // The whole block is compared, so a change to a field other than the list's own would fail as
    // well.
    QVERIFY(model.eeprom.settings == before);
}

void SettingsKeysTest::execEndsWithOk_data() {
    // Uses the same rows, one per dialog.
    escapeDoesNothingAndCancelStoresNothing_data();
}

void SettingsKeysTest::execEndsWithOk() {
    QFETCH(int, which);
    const Case& c = Cases()[which];
    DefaultModel model;
    std::unique_ptr<QDialog> dialog(c.make(model.eeprom));
    int chosen = -1;
    // exec() doesn't return until the dialog closes, so the choice and the click have to be queued
    // beforehand; they run once its event loop turns. Capturing by reference works because exec()
    // ends before these locals go out of scope.
    QTimer::singleShot(0, dialog.get(), [&] {
        chosen = ChooseAnother(Control<QComboBox>(dialog.get(), c.combo));
        Control<QPushButton>(dialog.get(), "okButton")->click();
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(c.field(model.eeprom.settings), chosen);
}

QTEST_MAIN(SettingsKeysTest)
#include "settings_keys_test.moc"
