#pragma once
// A short line in the main window's status bar saying how an action ended ("Saved plan.dat").
// Any window may call it with one of its own widgets; nothing shows when no main window owns it.
#include <QString>

class QWidget;

// How long an action's result stays before the bar returns to its permanent fields.
inline constexpr int kStatusNoteMs = 5000;

void ShowStatusNote(QWidget* from, const QString& text, int ms = kStatusNoteMs);

// A result that holds while the memory stays as it is ("Written to COM1 and verified"): shown
// until EndLastingStatusNote, or until another note takes its place.
void ShowLastingStatusNote(QWidget* from, const QString& text);
// Takes the lasting note away, when it is still the one shown; for the next change of the memory.
void EndLastingStatusNote(QWidget* from);
