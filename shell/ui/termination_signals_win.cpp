#include "shell/ui/termination_signals.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace {

// The number a hang-up has on POSIX, which is what a logout is there: the exit status says the
// same on both (128 + 1).
constexpr int kSessionEnd = 1;

} // namespace

// Windows ends a GUI application by ending the user's session (log off, shut down, restart);
// Qt hands that over as commitDataRequest, while the application may still write its files.
TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    watcher_ = app;
    connect(app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { emit received(kSessionEnd); });
}

TerminationSignals::~TerminationSignals() = default;
