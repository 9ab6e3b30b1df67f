/*
 * Tells a console from a redirected stderr by whether GetConsoleMode succeeds.
 */
#include "cli/terminal.h"

#include <windows.h>

bool StderrIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}
