#pragma once
// Shared by the dialog tests: a decoded default model, and the user's ways of working controls.
#include "memory/decoded_image.h"
#include "memory/default_image.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <functional>

struct DefaultModel : DecodedImage {
    DefaultModel() : DecodedImage(DefaultImage()) {}
};

// A control the dialog must have; a missing one ends the test run with its name.
template <typename T> T* Control(const QWidget* dialog, const char* name) {
    T* control = dialog->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr)
        qFatal("no control %s", name);
    return control;
}

// Picks an item as the user does, which emits `activated` (a programmatic selection does not).
inline bool Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

inline QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Shows `dialog` as the active window, so that focus changes send their events.
inline bool ShowActive(QWidget* dialog) {
    dialog->show();
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog);
}

// Gives `control` the focus, replaces its text by typing, and leaves it for `next`.
inline void TypeAndLeave(QLineEdit* control, const QString& text, QWidget* next) {
    control->setFocus();
    control->selectAll();
    if (text.isEmpty())
        QTest::keyClick(control, Qt::Key_Delete);
    else
        QTest::keyClicks(control, text);
    next->setFocus();
}

// Works on the modal dialog that the window under test opens, once it is up.
inline void WhenDialogOpens(std::function<void(QDialog*)> work) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, work] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        work(dialog);
    });
    timer->start();
}

// English as the program speaks it: the source texts with their plural forms ("1 row", "2 rows").
inline bool InstallEnglishPlurals() {
    auto* english = new QTranslator(qApp);
    if (!english->load(QStringLiteral(":/translations/tq7440_en.qm")))
        return false;
    QCoreApplication::installTranslator(english);
    return true;
}
