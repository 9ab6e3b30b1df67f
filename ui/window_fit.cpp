#include "ui/window_fit.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

void FitToScreen(QWidget& window, const QSize& wanted) {
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    // The frame is not known before the window is shown: the style's title bar and borders stand
    // for it.
    const QRect area = screen->availableGeometry();
    const QStyle* style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const QSize frame(2 * border,
                      style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 2 * border);
    const QSize size = wanted.boundedTo(area.size() - frame).expandedTo(window.minimumSizeHint());
    window.resize(size);
    QRect outer(QPoint(), size + frame);
    outer.moveCenter(area.center());
    window.move(std::max(outer.left(), area.left()), std::max(outer.top(), area.top()));
}

void KeepFrameOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // Where the desktop has framed the window by now (Windows does at once), FitToScreen's
    // estimate gives way to the real frame.
    const QRect area = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    if (frame.isNull())
        return;
    window.resize(window.size().boundedTo(area.size() - frame).expandedTo(window.minimumSize()));
    const QRect outer = window.frameGeometry();
    window.move(
        std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
        std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
}
