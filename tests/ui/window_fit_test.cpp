// A window's first size and place: the wanted size where it fits, else the screen's free area less
// the frame the style gives; never below what its layout needs; centred on the free area.
#include "ui/window_fit.h"

#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

class WindowFitTest : public QObject {
    Q_OBJECT
  private slots:
    void fitsAndCentres_data();
    void fitsAndCentres();
};

void WindowFitTest::fitsAndCentres_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<bool>("fits");
    QTest::newRow("fits") << QSize(936, 600) << QSize() << true;
    QTest::newRow("larger than the screen") << QSize(5000, 4000) << QSize() << false;
    QTest::newRow("minimum wins") << QSize(100, 80) << QSize(300, 200) << false;
}

void WindowFitTest::fitsAndCentres() {
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(bool, fits);
    QWidget window;
    if (minimum.isValid()) {
        auto* content = new QWidget(&window);
        content->setMinimumSize(minimum);
        (new QVBoxLayout(&window))->addWidget(content);
    }
    FitToScreen(window, wanted);
    const QRect area = window.screen()->availableGeometry();
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const QSize frame(2 * border,
                      window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 2 * border);
    if (fits)
        QCOMPARE(window.size(), wanted);
    else if (minimum.isValid())
        QCOMPARE(window.size(), window.minimumSizeHint());
    else
        QCOMPARE(window.size(), area.size() - frame);
    // Centred with the estimated frame, never above or left of the free area.
    QRect outer(window.pos(), window.size() + frame);
    QVERIFY(area.contains(outer.topLeft()));
    QVERIFY(qAbs(outer.center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(outer.center().y() - area.center().y()) <= 1);
}

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
