#pragma once
// Windows that must not end by a stray key test for these before a dialog's default handling.
#include <QKeyEvent>

inline bool IsEnterOrEscape(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
