#include "shell/ui/zenor_app.h"

#include "files/app_ini.h"
#include "files/config_location.h"
#include "shell/ui/termination_signals.h"
#include "shell/ui/zenor_dlg.h"
#include "ui/user_prompts.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

QIcon ApplicationIcon() {
    QIcon icon(QStringLiteral(":/icons/tq7440.svg"));
    if (icon.pixmap(32, 32).isNull())
        icon = QIcon(QStringLiteral(":/icons/tq7440.png"));
    return icon;
}

int CZenorApp::InitInstance() {
    QApplication::setApplicationName(QStringLiteral("TQ-7440"));
    QApplication::setDesktopFileName(QStringLiteral("tq7440"));
    QApplication::setWindowIcon(ApplicationIcon());
    QtUserPrompts prompts;
    return RunMainWindow(prompts, ConfigDirectory() + "/" + kIniFileName);
}

int RunMainWindow(UserPrompts& prompts, const std::string& iniPath,
                  const std::function<void(CZenorDlg&)>& started) {
    CZenorDlg window(prompts, iniPath);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &CZenorDlg::OnTerminationSignal);
    window.show();
    // First thing in the event loop, so that a signal that comes while the question is open
    // also ends the loop.
    QTimer::singleShot(0, &window, [&window, &started] {
        window.OfferRecovery();
        if (started)
            started(window);
    });
    const int status = QApplication::exec();
    // Qt's quit after the end of a Windows session would make it 0.
    return window.terminationStatus() ? window.terminationStatus() : status;
}
