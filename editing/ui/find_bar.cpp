/*
 * Builds the find bar and turns its buttons and keys into signals; the search itself is left to
 * whoever receives findRequested. That receiver reports back through ShowResult, and the message
 * stays until the user edits the text, a match is found or the bar closes. The bar starts hidden,
 * Open shows it, and Close hides it and emits closed.
 */
#include "editing/ui/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("findBar"));
    setAccessibleName(tr("Find"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    auto* label = new QLabel(tr("Find:"), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("findEdit"));
    edit_->setAccessibleName(tr("Find"));
    edit_->setPlaceholderText(tr("Name or frequency"));
    edit_->setClearButtonEnabled(true);
    // The clear button shows only an icon: give a screen reader a name to read.
    for (QToolButton* clear : edit_->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear"));
    label->setBuddy(edit_);
    auto* next = new QPushButton(tr("Next"), this);
    next->setObjectName(QStringLiteral("findNextButton"));
    next->setAccessibleName(tr("Next"));
    auto* previous = new QPushButton(tr("Previous"), this);
    previous->setObjectName(QStringLiteral("findPreviousButton"));
    previous->setAccessibleName(tr("Previous"));
    // Inside a dialog, an auto-default button could be pressed by Enter; turning this off leaves
    // Enter to the event filter.
    for (QPushButton* b : {next, previous})
        b->setAutoDefault(false);
    result_ = new QLabel(this);
    // No accessible name of its own: a screen reader reads the label's text, "No match".
    result_->setObjectName(QStringLiteral("findResult"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("findCloseButton"));
    close->setAccessibleName(tr("Close"));
    close->setText(QStringLiteral("\u2715"));
    close->setToolTip(tr("Close (Escape)"));
    close->setAutoRaise(true);
    layout->addWidget(label);
    layout->addWidget(edit_, 1);
    layout->addWidget(next);
    layout->addWidget(previous);
    layout->addWidget(result_);
    layout->addStretch();
    layout->addWidget(close);
    // The filter sees key presses before the line edit does, which is how Enter and Escape are
    // caught without subclassing it.
    edit_->installEventFilter(this);
    connect(next, &QPushButton::clicked, this, [this] { emit findRequested(text(), true); });
    connect(previous, &QPushButton::clicked, this, [this] { emit findRequested(text(), false); });
    connect(close, &QToolButton::clicked, this, &FindBar::Close);
    // textEdited fires for the user's edits but not for setText, so text set by code leaves the
    // result standing.
    connect(edit_, &QLineEdit::textEdited, this, [this] { result_->clear(); });
    hide();
}

QString FindBar::text() const {
    return edit_->text();
}

void FindBar::Open() {
    show();
    edit_->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it, while Enter repeats the same search.
    edit_->selectAll();
}

void FindBar::ShowResult(bool found) {
    result_->setText(found ? QString() : tr("No match"));
}

void FindBar::Close() {
    hide();
    result_->clear();
    emit closed();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return is the main key and Enter the keypad's. Shift reverses the direction: plain Enter
        // sends forward = true, Shift+Enter false.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit findRequested(text(), !(key->modifiers() & Qt::ShiftModifier));
            // Returning true stops the key here, so neither the line edit nor a parent widget acts
            // on it as well.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            Close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
