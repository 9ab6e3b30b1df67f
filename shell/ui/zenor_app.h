#pragma once
// The application object: sets up the application-wide look, creates the main window, runs it
// until it closes. Reads no command-line arguments.
class CZenorApp {
  public:
    // Needs a QApplication. Returns the event loop's exit code.
    int InitInstance();
};

// The application icon from the resources (the SVG where the toolkit can draw SVG, else the
// PNG drawn from it).
class QIcon;
QIcon ApplicationIcon();
