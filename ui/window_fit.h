#pragma once
// A main window's place on the screen: its first size and position, estimated before the desktop
// frames it, then corrected once it has a frame.
class QSize;
class QWidget;

// The first size: `wanted`, or the screen's free area where that is smaller (a long translation
// or a large font may want more; the content then scrolls), never below the window's minimum
// size hint; centred on the free area.
void FitToScreen(QWidget& window, const QSize& wanted);

// Once the window is shown and the desktop has framed it: the whole frame stays on the screen's
// free area. Nothing before there is a frame.
void KeepFrameOnScreen(QWidget& window);
