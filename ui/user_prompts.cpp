#include "ui/user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

UserPrompts::Answer QtUserPrompts::Question(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

UserPrompts::Answer QtUserPrompts::YesNo(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Escape or closing the box gives no answer rather than No: No may throw work away, so it
    // takes a deliberate choice.
    QPushButton* noAnswer = box.addButton(QString(), QMessageBox::RejectRole);
    noAnswer->hide();
    box.setEscapeButton(noAnswer);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes))
        return Answer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No))
        return Answer::No;
    return Answer::Cancel;
}

bool QtUserPrompts::Confirm(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void QtUserPrompts::Notice(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtUserPrompts::Information(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtUserPrompts::Error(QWidget* parent, const QString& text, const QString& detail, const QString& title) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    box.exec();
}

void QtUserPrompts::Warning(QWidget* parent, const QString& text, const QString& details,
                            const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

namespace {

std::optional<QString> RunFileDialog(QFileDialog& dialog, const UserPrompts::FileDialog& spec) {
    dialog.setNameFilter(spec.filter);
    if (!spec.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(spec.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtUserPrompts::OpenFile(QWidget* parent, const FileDialog& spec) {
    QFileDialog dialog(parent, spec.caption);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, spec);
}

std::optional<QString> QtUserPrompts::SaveFile(QWidget* parent, const FileDialog& spec) {
    QFileDialog dialog(parent, spec.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!spec.initialName.isEmpty())
        dialog.selectFile(spec.initialName);
    return RunFileDialog(dialog, spec);
}
