// Every dialog shows its controls whole, names each of them for screen readers and explains each
// in a tooltip that screen readers read as its description. With TQ_SCREENSHOT_DIR set, each
// dialog is also saved there as a PNG for review.
#include "memory/ui/memory_ch.h"
#include "settings/ui/dtmf.h"
#include "settings/ui/function.h"
#include "settings/ui/scan.h"
#include "settings/ui/startup.h"
#include "settings/ui/two_tone.h"
#include "settings/ui/vfo.h"
#include "ui/dialog_test_helpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

class DialogLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void controlsAreWholeAndNamed_data();
    void controlsAreWholeAndNamed();
    void controlsExplainThemselves_data() { controlsAreWholeAndNamed_data(); }
    void controlsExplainThemselves();
};

using MakeDialog = std::function<QDialog*(CEeprom&)>;
Q_DECLARE_METATYPE(MakeDialog)

void DialogLayoutTest::controlsAreWholeAndNamed_data() {
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("templateSize");
    // Template sizes in dialog units, converted at 1.5 x 1.625 pixels per unit.
    QTest::newRow("memory_ch") << MakeDialog([](CEeprom& e) {
        e.selectedChannel = 5 + 123;
        return new CMemoryCh(e);
    }) << "Memory CH" << QSize(683, 483);
    QTest::newRow("startup") << MakeDialog([](CEeprom& e) { return new CStartup(e); }) << "Startup"
                             << QSize(341, 332);
    QTest::newRow("function") << MakeDialog([](CEeprom& e) { return new CFunction(e); }) << "Function Setup"
                              << QSize(317, 413);
    QTest::newRow("vfo") << MakeDialog([](CEeprom& e) { return new CVfo(e); }) << "VFO Setup"
                         << QSize(254, 244);
    QTest::newRow("scan") << MakeDialog([](CEeprom& e) { return new CScan(e); }) << "Scan Setup"
                          << QSize(317, 288);
    QTest::newRow("dtmf") << MakeDialog([](CEeprom& e) { return new CDtmf(e); }) << "DTMF" << QSize(341, 470);
    QTest::newRow("two_tone") << MakeDialog([](CEeprom& e) {
        // One bank of each type, so that the picture shows full and empty rows.
        e.settings.twoToneBanks[0] = {kTwoToneGet99, {22, 24, 26, 28}};
        e.settings.twoToneBanks[1] = {kTwoToneMqc, {0, 2, 5, 0}};
        return new CTwoTone(e);
    }) << "2Tone Bank" << QSize(536, 543);
}

void DialogLayoutTest::controlsAreWholeAndNamed() {
    QFETCH(MakeDialog, make);
    QFETCH(QString, title);
    QFETCH(QSize, templateSize);
    DefaultModel model;
    std::unique_ptr<QDialog> dialog(make(model.eeprom));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QCOMPARE(dialog->windowTitle(), title);
    QVERIFY2(dialog->width() >= templateSize.width() && dialog->height() >= templateSize.height(),
             qPrintable(QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height())));

    // Texts are shown whole: no label, check box, button or list is narrower or lower than its
    // longest text needs.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisible() ||
            !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)))
            continue;
        const QSize need = w->minimumSizeHint().expandedTo(w->sizeHint());
        QVERIFY2(w->width() >= need.width() && w->height() >= need.height(),
                 qPrintable(QStringLiteral("%1 is %2x%3, needs %4x%5")
                                .arg(w->objectName())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(need.width())
                                .arg(need.height())));
    }
    // Every input control has an object name for tests and an accessible name for screen
    // readers (a check box is named by its own text when it has one).
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!(qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
              qobject_cast<QAbstractButton*>(w)))
            continue;
        if (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()))
            continue; // a combo box's own internals
        QVERIFY2(!w->objectName().isEmpty(), qPrintable(w->metaObject()->className()));
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const QString name = button && !button->text().isEmpty() ? button->text() : w->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
    }

    const QString dir = qEnvironmentVariable("TQ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        QVERIFY(dialog->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()) +
                                    ".png"));
    }
}

void DialogLayoutTest::controlsExplainThemselves() {
    QFETCH(MakeDialog, make);
    DefaultModel model;
    std::unique_ptr<QDialog> dialog(make(model.eeprom));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    int inputs = 0;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                           (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w));
        if (!input || (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())))
            continue;
        ++inputs;
        const QString name = w->objectName();
        QVERIFY2(w->toolTip().size() > 20, qPrintable(name + QStringLiteral(" has no tooltip")));
        QVERIFY2(w->accessibleDescription() == w->toolTip(),
                 qPrintable(name + QStringLiteral(" has no accessible description")));
        // What a screen reader is given, through the same interface AT-SPI reads.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), w->toolTip());
    }
    QVERIFY(inputs > 0);
}

QTEST_MAIN(DialogLayoutTest)
#include "dialog_layout_test.moc"
