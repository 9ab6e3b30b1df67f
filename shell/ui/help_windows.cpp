/*
 * Builds the shortcut table and the user guide window. ShortcutsOf walks the live menus through
 * AddMenu, gathers the Alt keys of the top menus on the way, and appends a fixed list of keys that
 * belong to no menu item; KeyboardShortcutsDialog copies the result into a table. UserGuideWindow
 * shows the Markdown resource that UserGuideSource picks for a language.
 */
#include "shell/ui/help_windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Drops the mnemonic marks, so that "Save &As" reads "Save As".
QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Descends into submenus depth first, and the path grows with each level. An item "Save &As" with
// Ctrl+Shift+S under "File" becomes {"File > Save As", "Ctrl+Shift+S"}. Items without keys add no
// row, while disabled or hidden ones with keys are listed, as their state is not looked at.
void AddMenu(std::vector<ShortcutEntry>& entries, const QString& path, const QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // Undo and Redo carry the step they would take back; the table names the command alone.
        QString text = Plain(action->text());
        // Matched by object name because the visible text changes with the step to be undone or
        // redone.
        if (action->objectName() == QLatin1String("undoAction"))
            text = QCoreApplication::translate("KeyboardShortcuts", "Undo");
        else if (action->objectName() == QLatin1String("redoAction"))
            text = QCoreApplication::translate("KeyboardShortcuts", "Redo");
        const QString name = path + QStringLiteral(" > ") + text;
        // An item that opens a submenu is only a step in the path; keys set on it would not be
        // listed.
        if (action->menu()) {
            AddMenu(entries, name, action->menu());
            continue;
        }
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        if (!keys.isEmpty())
            entries.push_back({name, keys.join(QStringLiteral(", "))});
    }
}

} // namespace

std::vector<ShortcutEntry> ShortcutsOf(const QMenuBar* menus) {
    std::vector<ShortcutEntry> entries;
    QStringList mnemonics;
    for (QAction* top : menus->actions()) {
        if (!top->menu())
            continue;
        AddMenu(entries, Plain(top->text()), top->menu());
        // The character after the first '&' is the menu's mnemonic: "&File" gives position 0, the
        // letter F and so Alt+F. Without an '&' the position is -1, and an '&' at the very end has
        // no letter after it; both add nothing.
        const int amp = top->text().indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < top->text().size())
            mnemonics << QKeySequence(Qt::ALT | QKeySequence(top->text().at(amp + 1).toUpper())[0].key())
                             .toString(QKeySequence::NativeText);
    }
    auto key = [](QKeyCombination combination) {
        return QKeySequence(combination).toString(QKeySequence::NativeText);
    };
    // A translated pattern, so that a language can choose its own word and order. The two-argument
    // arg() below fills both places in one pass, so key text put into the first is not searched
    // for the second.
    const QString either = QCoreApplication::translate("KeyboardShortcuts", "%1 or %2");
    // These keys are not read from any action, so this list must be changed by hand together with
    // the key handling of the list, the editors and the find bar. Its first row joins the
    // mnemonics gathered above, as in "Alt+F, Alt+E".
    const ShortcutEntry fixed[] = {
        {QCoreApplication::translate("KeyboardShortcuts", "Open a menu"),
         mnemonics.join(QStringLiteral(", "))},
        {QCoreApplication::translate("KeyboardShortcuts", "Channel list: open the Memory CH editor"),
         key(Qt::Key_Return)},
        {QCoreApplication::translate("KeyboardShortcuts", "Channel list: edit the cell in place"),
         either.arg(key(Qt::Key_F2), QCoreApplication::translate("KeyboardShortcuts", "typing"))},
        {QCoreApplication::translate("KeyboardShortcuts", "Channel list: select several rows"),
         either.arg(key(Qt::SHIFT | Qt::Key_Up), key(Qt::SHIFT | Qt::Key_Down))},
        {QCoreApplication::translate("KeyboardShortcuts", "Channel list: the context menu"),
         either.arg(key(Qt::Key_Menu), key(Qt::SHIFT | Qt::Key_F10))},
        {QCoreApplication::translate("KeyboardShortcuts",
                                     "Cell editor: store, store and go to the next cell"),
         either.arg(key(Qt::Key_Return), key(Qt::Key_Tab))},
        {QCoreApplication::translate("KeyboardShortcuts", "Cell editor, find bar: cancel, close"),
         key(Qt::Key_Escape)},
        {QCoreApplication::translate("KeyboardShortcuts", "Find bar: previous match"),
         key(Qt::SHIFT | Qt::Key_Return)},
        {QCoreApplication::translate("KeyboardShortcuts", "Settings tree: open the page of the current node"),
         key(Qt::Key_Return)},
        {QCoreApplication::translate("KeyboardShortcuts",
                                     "Memory CH editor: store, then the previous or next channel"),
         either.arg(key(Qt::Key_PageUp), key(Qt::Key_PageDown))},
    };
    entries.insert(entries.end(), std::begin(fixed), std::end(fixed));
    return entries;
}

// The entries are copied into the model, so the vector may go away afterwards, and shortcuts
// changed later do not show in an open dialog.
KeyboardShortcutsDialog::KeyboardShortcutsDialog(const std::vector<ShortcutEntry>& entries, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("keyboardShortcutsDialog"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    setAccessibleName(windowTitle());
    auto* model = new QStandardItemModel(0, 2, this);
    model->setHorizontalHeaderLabels({tr("Command"), tr("Keys")});
    for (const ShortcutEntry& entry : entries) {
        auto* command = new QStandardItem(entry.command);
        auto* keys = new QStandardItem(entry.keys);
        // Standard items are editable by default; without this a double click would open an editor
        // in the table.
        command->setEditable(false);
        keys->setEditable(false);
        model->appendRow({command, keys});
    }
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("shortcutsTable"));
    table_->setAccessibleName(windowTitle());
    table_->setModel(model);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // The Close button has the reject role, so the box reports it as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // Every row and both columns in view without scrolling where the screen allows.
    const int width = table_->columnWidth(0) + table_->columnWidth(1) + 60;
    // The rows share one default height, so the first row's stands for them all. With a header of
    // 24 pixels and 40 rows of 22, this gives 24 + 880 + 80 = 984, which the limit below cuts to
    // 800, and the table then scrolls.
    const int height = table_->horizontalHeader()->height() + table_->rowHeight(0) * model->rowCount() + 80;
    resize(std::min(width, 1000), std::min(height, 800));
}

// The leading slash lets one pattern serve both notations: ":/guide/..." for the file check and
// "qrc:/guide/..." for the URL. If there is no user-guide_pl.md, "pl" gets user-guide_en.md, whose
// presence is not checked.
QUrl UserGuideSource(const QString& language) {
    const QString file = QStringLiteral("/guide/user-guide_%1.md");
    const QString code =
        QFile::exists(QLatin1Char(':') + file.arg(language)) ? language : QStringLiteral("en");
    return QUrl(QStringLiteral("qrc:") + file.arg(code));
}

UserGuideWindow::UserGuideWindow(const QString& language, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("userGuideWindow"));
    setWindowTitle(tr("TQ-7440 User Guide"));
    setAccessibleName(windowTitle());
    // Not modal, and with its own minimise and maximise boxes: it stays open beside the work.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("guideText"));
    browser_->setAccessibleName(windowTitle());
    browser_->setOpenExternalLinks(true);
    // The type is given explicitly so that the text is read as Markdown. Relative links and
    // pictures in the guide resolve against this qrc address.
    browser_->setSource(UserGuideSource(language), QTextDocument::MarkdownResource);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // Closing hides the window but does not delete it, as no delete-on-close attribute is set
    // here.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    resize(840, 680); // the pictures (760 pixels wide) whole beside the text
}
