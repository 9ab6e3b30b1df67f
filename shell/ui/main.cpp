#include "exchange/ui/exchange_commands.h"
#include "files/app_ini.h"
#include "files/config_location.h"
#include "settings/ui/settings_snapshot.h"
#include "shell/ui/app_language.h"
#include "shell/ui/session_display.h"
#include "shell/ui/zenor_app.h"
#include "shell/version.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tq7440 %s\n", ProgramVersion());
        return 0;
    }
    // The one other option: `--print-to-pdf IN.dat OUT.pdf` prints without a window, also where
    // there is no display. Every other argument is ignored, as it always was.
    const bool printToPdf = argc >= 2 && std::strcmp(argv[1], "--print-to-pdf") == 0;
    if (printToPdf && argc != 4) {
        std::fprintf(stderr, "usage: tq7440 --print-to-pdf IN.dat OUT.pdf\n");
        return 2;
    }
    if (printToPdf && !SessionHasDisplay() && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit gets only the program's name, so that no argument is read as one of its options.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // Before any window or printout: every text is looked up as it is made.
    InstallUiLanguage(app, UiLanguageFor(ConfigDirectory() + "/" + kIniFileName));
    if (printToPdf)
        return PrintToPdf(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), SettingsAsShown);
    CZenorApp theApp;
    return theApp.InitInstance();
}
