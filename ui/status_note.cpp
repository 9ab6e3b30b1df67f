#include "ui/status_note.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QWidget>

void ShowStatusNote(QWidget* from, const QString& text, int ms) {
    // Dialogs are parented to the main window, so walking up the parents finds it.
    for (QWidget* w = from; w != nullptr; w = w->parentWidget()) {
        if (auto* main = qobject_cast<QMainWindow*>(w)) {
            main->statusBar()->showMessage(text, ms);
            return;
        }
    }
}
