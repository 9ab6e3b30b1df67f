/*
 * Common closing and sizing for the settings dialogs: the OK button and the Enter keys meet in
 * StoreAndAccept(), which calls the subclass's Store() and then accept().
 */
#include "ui/settings_dialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

SettingsDialog::SettingsDialog(CEeprom& eeprom, QWidget* parent) : QDialog(parent), eeprom_(eeprom) {}

void SettingsDialog::ConnectButtons(QAbstractButton* ok, QAbstractButton* cancel) {
    for (QAbstractButton* button : {ok, cancel}) {
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    connect(ok, &QAbstractButton::clicked, this, &SettingsDialog::StoreAndAccept);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void FixDialogSize(QDialog* dialog) {
    // A list is as wide as its longest item from the start, not only once it has been shown.
    for (QComboBox* combo : dialog->findChildren<QComboBox*>())
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Lets the new size policies reach the layout before the size hint is read. expandedTo() then
    // takes the larger of each dimension: 300x200 with a hint of 340x180 gives 340x200.
    if (dialog->layout())
        dialog->layout()->activate();
    dialog->setFixedSize(dialog->size().expandedTo(dialog->minimumSizeHint()));
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        StoreAndAccept();
        return;
    // Swallowed here, since QDialog's own handler would reject the dialog.
    case Qt::Key_Escape:
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void SettingsDialog::StoreAndAccept() {
    // Stored first, so the model is up to date when accept() ends the caller's exec().
    Store();
    accept();
}
