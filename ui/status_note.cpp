/*
 * Finds the main window's status bar from a widget below it and shows notes there. A lasting note
 * is also kept as a property of the bar, so that EndLastingStatusNote() can tell it from a later
 * note.
 */
#include "ui/status_note.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QWidget>

namespace {

constexpr const char* kLastingNote = "lastingNote";

// Dialogs are parented to the main window, so walking up the parents finds it.
QStatusBar* MainStatusBar(QWidget* from) {
    for (QWidget* w = from; w != nullptr; w = w->parentWidget())
        if (auto* main = qobject_cast<QMainWindow*>(w))
            return main->statusBar();
    return nullptr;
}

} // namespace

void ShowStatusNote(QWidget* from, const QString& text, int ms) {
    if (QStatusBar* bar = MainStatusBar(from))
        bar->showMessage(text, ms);
}

void ShowLastingStatusNote(QWidget* from, const QString& text) {
    if (QStatusBar* bar = MainStatusBar(from)) {
        // No timeout, so it stays until it is replaced or cleared.
        bar->showMessage(text);
        bar->setProperty(kLastingNote, text);
    }
}

void EndLastingStatusNote(QWidget* from) {
    QStatusBar* bar = MainStatusBar(from);
    if (!bar)
        return;
    const QString lasting = bar->property(kLastingNote).toString();
    if (!lasting.isEmpty() && bar->currentMessage() == lasting)
        bar->clearMessage();
    // Forgotten even when another note had replaced it, so a later message with the same words
    // isn't cleared.
    bar->setProperty(kLastingNote, QString());
}
