#pragma once
// A short line in the main window's status bar saying how an action ended ("Saved plan.dat").
// Any window may call it with one of its own widgets; nothing shows when no main window owns it.
#include <QString>

class QWidget;

// How long an action's result stays before the bar returns to its permanent fields.
inline constexpr int kStatusNoteMs = 5000;

void ShowStatusNote(QWidget* from, const QString& text, int ms = kStatusNoteMs);
