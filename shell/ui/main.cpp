#include "shell/ui/zenor_app.h"
#include "shell/version.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tq7440 %s\n", ProgramVersion());
        return 0;
    }
    // Apart from --version the program takes no arguments: the toolkit gets only the program's name, so that
    // none is read as one of its own options either.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    CZenorApp theApp;
    return theApp.InitInstance();
}
