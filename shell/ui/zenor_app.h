#pragma once
// The application object: sets up the application-wide look, creates the main window, runs it
// until it closes. Reads no command-line arguments.
#include <functional>
#include <string>

class CZenorDlg;
class QIcon;
class UserPrompts;

class CZenorApp {
  public:
    // Needs a QApplication. Returns the event loop's exit code.
    int InitInstance();
};

// Shows the main window over the INI file at `iniPath`, offers a recovery copy, ends on SIGTERM,
// SIGHUP and SIGINT after keeping the changes, and runs the event loop; `started` runs in the
// loop, after the recovery question. Returns the loop's exit code (128 + the signal's number after a signal).
int RunMainWindow(UserPrompts& prompts, const std::string& iniPath,
                  const std::function<void(CZenorDlg&)>& started = {});

// The application icon from the resources (the SVG where the toolkit can draw SVG, else the
// PNG drawn from it).
QIcon ApplicationIcon();
