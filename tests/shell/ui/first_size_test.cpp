// The main window's first size on a laptop's 1366 x 768 screen, in every language: never larger
// than the screen's free area and centred on it; where the classic size fits, that size.
#include "shell/ui/app_language.h"
#include "shell/ui/app_test_support.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>

class FirstSizeTest : public QObject {
    Q_OBJECT
  private slots:
    void mainWindowFitsTheScreen_data();
    void mainWindowFitsTheScreen();
};

void FirstSizeTest::mainWindowFitsTheScreen_data() {
    QTest::addColumn<QString>("language");
    for (const UiLanguage& language : kUiLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void FirstSizeTest::mainWindowFitsTheScreen() {
    QFETCH(QString, language);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(area.size(), QSize(1366, 768));
    QVERIFY(InstallUiLanguage(*qApp, language) || language == QLatin1String("en"));
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = SampleWindow(prompts, folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect frame = window->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(frame.x())
                                                  .arg(frame.y())));
    // Centred across (give or take the frame the window reckons with before it has one); and,
    // where the screen has room to spare, not squeezed: every column in view.
    QVERIFY2(std::abs(frame.center().x() - area.center().x()) <= 10,
             qPrintable(QString::number(frame.center().x())));
    if (frame.width() < area.width() - 40)
        QVERIFY(!window->list()->horizontalScrollBar()->isVisible());
}

int main(int argc, char** argv) {
    // Relative to the build folder, where ctest runs the tests: a Windows path's drive colon would
    // end the platform's option.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=tests/screen-1366x768.json");
    QApplication app(argc, argv);
    FirstSizeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "first_size_test.moc"
