/*
 * Gives the settings dialogs one way to save: a click on OK and the Enter key both reach
 * StoreAndAccept(), which runs the derived class's Store() before closing, while Cancel closes
 * without it.
 */
#include "settings/ui/settings_dialog.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

SettingsDialog::SettingsDialog(CEeprom& eeprom, QWidget* parent) : QDialog(parent), eeprom_(eeprom) {}

void SettingsDialog::ConnectButtons(QAbstractButton* ok, QAbstractButton* cancel) {
    // A push button with auto-default takes Enter itself when focused, so Enter on Cancel would
    // reject instead of storing.
    for (QAbstractButton* button : {ok, cancel}) {
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    connect(ok, &QAbstractButton::clicked, this, &SettingsDialog::StoreAndAccept);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::FixSize() {
    if (layout())
        layout()->activate();
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        StoreAndAccept();
        return;
    // QDialog would reject on Escape; returning here keeps the dialog open.
    case Qt::Key_Escape:
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void SettingsDialog::StoreAndAccept() {
    Store();
    accept();
}
