#include "shell/ui/zenor_app.h"

#include <QApplication>

int main(int, char** argv) {
    // The program takes no arguments: the toolkit gets only the program's name, so that none is
    // read as one of its own options either.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    CZenorApp theApp;
    return theApp.InitInstance();
}
