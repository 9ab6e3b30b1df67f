/*
 * Puts prompts to the user as modal boxes or file dialogs and turns the outcome into an Answer, a
 * bool or an optional path. Each box method translates the shared titles, sets its texts and
 * buttons, calls FitWidth() and then exec(); the order matters because FitWidth() measures the
 * texts once. Where a box returns a result, closing it without a choice gives Cancel or false. The
 * file dialogs share RunFileDialog() and hand their result to Chose(), which remembers the folder.
 */
#include "ui/user_prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

namespace {
// The room a box needs beside its text (icon, margins) and beside its title (the title bar's
// icon and buttons).
constexpr int kTextSideRoom = 120;
constexpr int kTitleBarRoom = 160;

// The two titles every box shares, as the user's language says them; any other title comes
// translated by its caller.
QString BoxTitle(const QString& title) {
    if (title == kMessageTitle)
        return QCoreApplication::translate("UserPrompts", "MESSAGE");
    if (title == kErrorTitle)
        return QCoreApplication::translate("UserPrompts", "ERR MESSAGE");
    return title;
}
} // namespace

int MessageBoxMinimumWidth(const QMessageBox& box) {
    const QFontMetrics metrics(box.font());
    // The title sets the least width; the texts below can only widen it.
    int width = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // A word is never broken, so a device path stays on one line. A line that holds a path is kept
    // whole as well: wrapped, it would break at a "/" inside the path rather than at a space. As
    // far as the screen allows.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Nine tenths of the usable screen width: 1920 pixels give 1728. Without a screen, 1200 is
    // taken.
    const int lineLimit = screen ? screen->availableGeometry().width() * 9 / 10 : 1200;
    for (const QString& text : {box.text(), box.informativeText()}) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // The limit applies to whole lines with a slash or backslash: a line of 2000 pixels
            // plus 120 is cut to 1728 on a 1920 screen. The single words below aren't limited, so
            // a longer unbroken path can still go beyond it.
            if (line.contains(QLatin1Char('/')) || line.contains(QLatin1Char('\\')))
                width = std::max(width, std::min(metrics.horizontalAdvance(line) + kTextSideRoom, lineLimit));
            for (const QString& word : line.split(space, Qt::SkipEmptyParts))
                width = std::max(width, metrics.horizontalAdvance(word) + kTextSideRoom);
        }
    }
    return width;
}

// Adds an invisible spacer of zero height in a new row across all columns, which holds the grid to
// the minimum width; the layout takes ownership of it. Call it after the texts are set, as later
// changes aren't measured.
void FitWidth(QMessageBox& box) {
    // QMessageBox sizes itself to its words, which can cut its title short and wrap a long path.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(MessageBoxMinimumWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
}

UserPrompts::Answer QtUserPrompts::Question(QWidget* parent, const QString& text, const QString& title,
                                            Answer byDefault) {
    QMessageBox box(QMessageBox::Question, BoxTitle(title), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // Escape and the window's close button count as Cancel, which the default branch below
    // returns.
    box.setEscapeButton(QMessageBox::Cancel);
    box.setDefaultButton(byDefault == Answer::No       ? QMessageBox::No
                         : byDefault == Answer::Cancel ? QMessageBox::Cancel
                                                       : QMessageBox::Yes);
    FitWidth(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

UserPrompts::Answer QtUserPrompts::Choice(QWidget* parent, const QString& text, const QString& yes,
                                          const QString& no, const QString& title) {
    QMessageBox box(QMessageBox::Warning, BoxTitle(title), text, QMessageBox::NoButton, parent);
    // exec() gives no standard button code for buttons added with their own text, so the pointers
    // are kept and compared with clickedButton().
    QAbstractButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QAbstractButton* noButton = box.addButton(no, QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    yesButton->setObjectName(QStringLiteral("choiceYesButton"));
    noButton->setObjectName(QStringLiteral("choiceNoButton"));
    // Enter as the box opens cancels, just as Escape does.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    FitWidth(box);
    box.exec();
    if (box.clickedButton() == yesButton)
        return Answer::Yes;
    if (box.clickedButton() == noButton)
        return Answer::No;
    return Answer::Cancel;
}

UserPrompts::Answer QtUserPrompts::YesNo(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, BoxTitle(title), text, QMessageBox::Yes | QMessageBox::No, parent);
    // Escape or closing the box gives no answer rather than No: No may throw work away, so it
    // takes a deliberate choice.
    QPushButton* noAnswer = box.addButton(QString(), QMessageBox::RejectRole);
    // A hidden button can still be the escape button; clickedButton() then matches neither Yes nor
    // No, and the answer is Cancel.
    noAnswer->hide();
    box.setEscapeButton(noAnswer);
    FitWidth(box);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes))
        return Answer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No))
        return Answer::No;
    return Answer::Cancel;
}

bool QtUserPrompts::Confirm(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, BoxTitle(title), text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    // Escape or closing the box then reads as not confirmed.
    box.setEscapeButton(QMessageBox::Cancel);
    FitWidth(box);
    return box.exec() == QMessageBox::Ok;
}

void QtUserPrompts::Notice(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, BoxTitle(title), text, QMessageBox::Ok, parent);
    FitWidth(box);
    box.exec();
}

void QtUserPrompts::Information(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Information, BoxTitle(title), text, QMessageBox::Ok, parent);
    FitWidth(box);
    box.exec();
}

void QtUserPrompts::Error(QWidget* parent, const QString& text, const QString& detail, const QString& title) {
    QMessageBox box(QMessageBox::Critical, BoxTitle(title), text, QMessageBox::Ok, parent);
    // Set before FitWidth(), which measures this text too, so that a path in it gets its room.
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    FitWidth(box);
    box.exec();
}

void QtUserPrompts::Warning(QWidget* parent, const QString& text, const QString& details,
                            const QString& title) {
    QMessageBox box(QMessageBox::Warning, BoxTitle(title), text, QMessageBox::Ok, parent);
    // Shown behind the box's details button, and not counted in the width.
    if (!details.isEmpty())
        box.setDetailedText(details);
    FitWidth(box);
    box.exec();
}

bool QtUserPrompts::WarningOffering(QWidget* parent, const QString& text, const QString& offer,
                                    const QString& title) {
    QMessageBox box(QMessageBox::Warning, BoxTitle(title), text, QMessageBox::Ok, parent);
    QPushButton* more = box.addButton(offer, QMessageBox::ActionRole);
    // Enter as the box opens and Escape both decline; the offer has to be chosen itself.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    FitWidth(box);
    box.exec();
    return box.clickedButton() == more;
}

namespace {

std::optional<QString> RunFileDialog(QFileDialog& dialog, const UserPrompts::FileDialog& spec) {
    dialog.setNameFilter(spec.filter);
    // The dialog adds the suffix to a name typed without one.
    if (!spec.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(spec.defaultSuffix);
    // An accepted dialog with no file counts as cancelled, and constFirst() below needs a
    // non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Keeps the folder of the last chosen file: /data/plan.dat gives /data. A cancelled dialog or an
// empty path leaves the earlier folder in place.
void UserPrompts::Chose(const std::optional<QString>& path) {
    if (path && !path->isEmpty())
        lastFolder_ = QFileInfo(*path).absolutePath();
}

std::optional<QString> QtUserPrompts::OpenFile(QWidget* parent, const FileDialog& spec) {
    QFileDialog dialog(parent, spec.caption, StartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // One file, which has to exist already.
    dialog.setFileMode(QFileDialog::ExistingFile);
    const std::optional<QString> chosen = RunFileDialog(dialog, spec);
    Chose(chosen);
    return chosen;
}

std::optional<QString> QtUserPrompts::SaveFile(QWidget* parent, const FileDialog& spec) {
    QFileDialog dialog(parent, spec.caption, StartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user name a file that doesn't exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Proposed as the name, still open to change.
    if (!spec.initialName.isEmpty())
        dialog.selectFile(spec.initialName);
    const std::optional<QString> chosen = RunFileDialog(dialog, spec);
    Chose(chosen);
    return chosen;
}
