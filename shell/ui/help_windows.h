#pragma once
// The Help menu's windows: the table of every keyboard shortcut, and the user guide that ships
// with the program.
#include <QDialog>
#include <QString>
#include <QUrl>
#include <vector>

class QMenuBar;
class QTableView;
class QTextBrowser;

struct ShortcutEntry {
    QString command; // "File > Save As"
    QString keys;    // "Ctrl+Shift+S", in the desktop's own notation
};

// Every menu item that has keys, in menu order, then the keys of the list and its editors that
// no menu item shows.
std::vector<ShortcutEntry> ShortcutsOf(const QMenuBar* menus);

class KeyboardShortcutsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit KeyboardShortcutsDialog(const std::vector<ShortcutEntry>& entries, QWidget* parent = nullptr);
    QTableView* table() const { return table_; }

  private:
    QTableView* table_;
};

// The guide in `language` (a code of kUiLanguages), or the English one for a language without.
QUrl UserGuideSource(const QString& language);

// A window of its own beside the main window, so that the guide stays open while the user works.
class UserGuideWindow : public QDialog {
    Q_OBJECT
  public:
    explicit UserGuideWindow(const QString& language, QWidget* parent = nullptr);
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};
