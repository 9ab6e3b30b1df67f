// The VFO Setup dialog: the limit checks when an edit is left and when storing, and the lists.
#include "settings/ui/vfo.h"
#include "ui/dialog_test_helpers.h"

#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

// Checks how the two frequency limits are corrected, reported and stored, and what the tone and
// step lists show and store. The tests fill the settings block first, construct CVfo on it and
// then drive its controls. A limit is corrected either when its edit is left for another control
// or as OK stores, and only the second case is reported. The report goes to the status bar of the
// main window passed as parent, where the tests read it back. Tests that depend on focus show and
// activate the dialog before they type.
class VfoTest : public QObject {
    Q_OBJECT
  private slots:
    void limitCheckWhenLeft_data();
    void limitCheckWhenLeft();
    void enterStoresOnlyLimitsInRange_data();
    void enterStoresOnlyLimitsInRange();
    void clickingOkAfterACorrectionSaysWhatItStored();
    void limitsTakeDigitsOnly();
    void listsShowAndStoreTheirValues();
};

void VfoTest::limitCheckWhenLeft_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The upper limit may be at most 174, so 180 comes down to it. Too low a value is not raised
    // to a fixed minimum but to one above the lower limit: 100 with a lower limit of 136 becomes
    // 137.
    QTest::newRow("upper 180") << "upperLimitEdit" << 174 << 136 << "180"
                               << "174";
    QTest::newRow("upper 100") << "upperLimitEdit" << 174 << 136 << "100"
                               << "137";
    QTest::newRow("upper below lower") << "upperLimitEdit" << 174 << 150 << "140"
                                       << "151";
    // Equal limits are accepted: the check acts on an upper limit below the lower one, not on one
    // that meets it.
    QTest::newRow("upper equal to lower") << "upperLimitEdit" << 174 << 150 << "150"
                                          << "150";
    // An emptied edit counts as too low, so it follows the lower limit: 136 gives 137, and 140 in
    // the next row gives 141.
    QTest::newRow("upper emptied") << "upperLimitEdit" << 174 << 136 << ""
                                   << "137";
    QTest::newRow("upper emptied, lower 140") << "upperLimitEdit" << 174 << 140 << ""
                                              << "141";
    // The lower limit mirrors this. Below 136 it is raised to 136, and above the upper limit it
    // becomes one less than that: 175 against 174 gives 173, and 160 against 150 gives 149.
    QTest::newRow("lower 100") << "lowerLimitEdit" << 174 << 136 << "100"
                               << "136";
    QTest::newRow("lower 175") << "lowerLimitEdit" << 174 << 136 << "175"
                               << "173";
    QTest::newRow("lower above upper") << "lowerLimitEdit" << 150 << 136 << "160"
                                       << "149";
    QTest::newRow("lower equal to upper") << "lowerLimitEdit" << 150 << 136 << "150"
                                          << "150";
}

void VfoTest::limitCheckWhenLeft() {
    QFETCH(QString, edit);
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    DefaultModel model;
    model.eeprom.settings.vfoUpperLimit = upper;
    model.eeprom.settings.vfoLowerLimit = lower;
    CVfo dialog(model.eeprom);
    QVERIFY(ShowActive(&dialog));
    auto* control = Control<QLineEdit>(&dialog, edit.toLatin1());
    const QString other = edit == "upperLimitEdit" ? "lowerLimitEdit" : "upperLimitEdit";
    // Remembered before typing, to show afterwards that the correction left the other edit as it
    // was.
    const QString otherText = Control<QLineEdit>(&dialog, other.toLatin1())->text();
    // Moving the focus to the step list is what triggers the check. Focus changes need an active
    // window, which is why ShowActive comes first.
    TypeAndLeave(control, typed, Control<QComboBox>(&dialog, "stepCombo"));
    QCOMPARE(control->text(), shown);
    // Each check corrects only its own edit.
    QCOMPARE(Control<QLineEdit>(&dialog, other.toLatin1())->text(), otherText);
}

void VfoTest::enterStoresOnlyLimitsInRange_data() {
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("storedUpper");
    QTest::addColumn<int>("storedLower");
    QTest::addColumn<QString>("note");
    // The note repeats both limits as they stood in the edits, the untouched one included, so it
    // reads "999 and 136" although just the first was wrong.
    QTest::newRow("upper 999") << 174 << 136 << "upperLimitEdit"
                               << "999" << 174 << 136 << "not 999 and 136";
    QTest::newRow("upper below lower") << 174 << 150 << "upperLimitEdit"
                                       << "140" << 151 << 150 << "not 140 and 150";
    // 0 is raised to the minimum of 136. It is not set next to the upper limit, as a lower limit
    // that is too high would be.
    QTest::newRow("lower 0") << 174 << 136 << "lowerLimitEdit"
                             << "0" << 174 << 136 << "not 174 and 0";
    QTest::newRow("lower above upper") << 150 << 136 << "lowerLimitEdit"
                                       << "160" << 150 << 149 << "not 150 and 160";
    // An emptied lower edit is stored as 136, not as the 140 it held before, and the note shows a
    // dash in place of the missing number.
    QTest::newRow("lower emptied") << 150 << 140 << "lowerLimitEdit"
                                   << "" << 150 << 136 << QString::fromUtf8("not 150 and \u2014");
    // Decode accepts each limit alone; storing still keeps the upper one above the lower one.
    QTest::newRow("crossed limits from the image") << 137 << 173 << "upperLimitEdit"
                                                   << "137" << 174 << 173 << "not 137 and 173";
    // 160 lies between 140 and 174, so it is stored as typed and the status bar stays empty.
    QTest::newRow("nothing corrected") << 150 << 140 << "upperLimitEdit"
                                       << "160" << 160 << 140 << "";
}

void VfoTest::enterStoresOnlyLimitsInRange() {
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(int, storedUpper);
    QFETCH(int, storedLower);
    QFETCH(QString, note);
    DefaultModel model;
    model.eeprom.settings.vfoUpperLimit = upper;
    model.eeprom.settings.vfoLowerLimit = lower;
    // Declared before the dialog so that it is destroyed after it. A parent deletes the children
    // it still has, which must not happen to a dialog on the stack.
    QMainWindow window;
    CVfo dialog(model.eeprom, &window);
    QVERIFY(ShowActive(&dialog));
    auto* control = Control<QLineEdit>(&dialog, edit.toLatin1());
    control->setFocus();
    // Selects the old number so that the first key replaces it; otherwise the new digits would be
    // added to it.
    control->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(control, Qt::Key_Delete);
    else
        QTest::keyClicks(control, typed);
    // Enter is pressed while the focus is still in the edit, so the limit has not been checked by
    // leaving it and the correction falls to storing.
    QTest::keyClick(control, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model.eeprom.settings.vfoUpperLimit, storedUpper);
    QCOMPARE(model.eeprom.settings.vfoLowerLimit, storedLower);
    // A correction made as OK stores is said, with what was stored and what was typed.
    const QString said = window.statusBar()->currentMessage();
    // The fixed part of the text names the stored limits, upper first; the row's note supplies
    // what was typed.
    if (note.isEmpty())
        QCOMPARE(said, QString());
    else
        QCOMPARE(said, QStringLiteral("VFO Setup stored VFO Freq. Upper %1 MHz and VFO Freq. Lower %2 MHz, ")
                               .arg(storedUpper)
                               .arg(storedLower) +
                           note);
}

void VfoTest::clickingOkAfterACorrectionSaysWhatItStored() {
    DefaultModel model;
    model.eeprom.settings.vfoUpperLimit = 174;
    model.eeprom.settings.vfoLowerLimit = 150;
    QMainWindow window;
    CVfo dialog(model.eeprom, &window);
    QVERIFY(ShowActive(&dialog));
    auto* upper = Control<QLineEdit>(&dialog, "upperLimitEdit");
    upper->setFocus();
    upper->selectAll();
    QTest::keyClicks(upper, "140");
    // The click moves the focus to OK first: the correction happens as the dialog closes.
    QTest::mouseClick(Control<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(model.eeprom.settings.vfoUpperLimit, 151);
    QCOMPARE(window.statusBar()->currentMessage(),
             "VFO Setup stored VFO Freq. Upper 151 MHz and VFO Freq. Lower 150 MHz, not 140 and 150");

    // Corrected on leaving for another control, it was seen: OK says nothing more.
    window.statusBar()->clearMessage();
    CVfo again(model.eeprom, &window);
    QVERIFY(ShowActive(&again));
    // The block now holds 151 and 150, so 140 is again too low and becomes 151, this time while
    // the dialog stays open and the user can see it.
    TypeAndLeave(Control<QLineEdit>(&again, "upperLimitEdit"), "140",
                 Control<QComboBox>(&again, "stepCombo"));
    QCOMPARE(Control<QLineEdit>(&again, "upperLimitEdit")->text(), "151");
    QTest::mouseClick(Control<QPushButton>(&again, "okButton"), Qt::LeftButton);
    QCOMPARE(model.eeprom.settings.vfoUpperLimit, 151);
    QCOMPARE(window.statusBar()->currentMessage(), QString());
}

void VfoTest::limitsTakeDigitsOnly() {
    DefaultModel model;
    CVfo dialog(model.eeprom);
    auto* upper = Control<QLineEdit>(&dialog, "upperLimitEdit");
    upper->clear();
    // The letter, the minus and the point are dropped. Of the digits 1, 4, 5 and 6 the last is
    // refused too, because the edit takes three characters.
    QTest::keyClicks(upper, "1a4-5.6");
    QCOMPARE(upper->text(), "145");
}

void VfoTest::listsShowAndStoreTheirValues() {
    DefaultModel model;
    SettingsBlock& s = model.eeprom.settings;
    // OFF is the last item of these lists, not the first: item 39 of 40 for the tones and 104 of
    // 105 for DCS. Index 0 is a real tone, 67, so a zeroed field does not mean OFF.
    s.toneDefault = 39;
    s.ctcssDefault = 0;
    s.dcsDefault = 104;
    s.vfoStep = 3;
    CVfo dialog(model.eeprom);
    auto* tone = Control<QComboBox>(&dialog, "toneDefaultCombo");
    auto* ctcss = Control<QComboBox>(&dialog, "ctcssDefaultCombo");
    auto* dcs = Control<QComboBox>(&dialog, "dcsDefaultCombo");
    auto* step = Control<QComboBox>(&dialog, "stepCombo");
    QCOMPARE(tone->currentText(), "OFF");
    QCOMPARE(ctcss->currentText(), "67");
    QCOMPARE(dcs->currentText(), "OFF");
    QCOMPARE(step->currentText(), "12.5kHz");
    QCOMPARE(tone->count(), 40);
    QCOMPARE(dcs->count(), 105);
    QCOMPARE(Items(step).first(), "5kHz");
    QCOMPARE(Items(step).last(), "50kHz");
    // The choices sit next to the ends of the lists: 250.3 is item 38, just before OFF, and the
    // DCS code 754 is item 103. An index shifted by one would show here.
    QVERIFY(Choose(tone, "250.3"));
    QVERIFY(Choose(ctcss, "OFF"));
    QVERIFY(Choose(dcs, "754"));
    QVERIFY(Choose(step, "6.25kHz"));
    Control<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(int(s.toneDefault), 38);
    // The CTCSS list places OFF at 39 like the tone list, so this field moves from the first index
    // to the last.
    QCOMPARE(int(s.ctcssDefault), 39);
    QCOMPARE(int(s.dcsDefault), 103);
    QCOMPARE(int(s.vfoStep), 1);
}

QTEST_MAIN(VfoTest)
#include "vfo_test.moc"
