#pragma once
// What every desktop benchmark sets up before its QApplication: the off-screen platform, unless
// another is asked for, and only Qt's errors on the terminal (the off-screen platform warns about
// window hints it ignores; the figures are what matters).
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

inline void PrepareOffscreenBenchmark() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg && type != QtInfoMsg && type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}
