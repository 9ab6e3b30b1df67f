#pragma once
// Every message box and open/save file dialog of the application goes through this interface,
// so that tests can answer them without a modal loop (see ScriptedPrompts).
#include <QString>
#include <optional>

class QMessageBox;
class QWidget;

inline const QString kMessageTitle = QStringLiteral("MESSAGE");
inline const QString kErrorTitle = QStringLiteral("ERR MESSAGE");

class UserPrompts {
  public:
    enum class Answer { Yes, No, Cancel };

    struct FileDialog {
        QString caption;       // window title; empty = the toolkit's default
        QString filter;        // e.g. "Dat Files(*.dat)"
        QString defaultSuffix; // added when the user types a name without one
        QString initialName;   // save dialog only
    };

    virtual ~UserPrompts() = default;

    // The folder a file dialog opens in: the current data file's, else the one the last file
    // chosen in any file dialog lay in.
    void SetCurrentFileFolder(const QString& folder) { currentFolder_ = folder; }
    void SetLastFolder(const QString& folder) { lastFolder_ = folder; }
    const QString& LastFolder() const { return lastFolder_; }
    QString StartFolder() const { return currentFolder_.isEmpty() ? lastFolder_ : currentFolder_; }

    // Question icon, Yes/No/Cancel; closing the box answers Cancel. `byDefault` is the button that
    // Enter presses: No where Yes destroys data.
    virtual Answer Question(QWidget* parent, const QString& text, const QString& title = kMessageTitle,
                            Answer byDefault = Answer::Yes) = 0;
    // Question icon, Yes/No; closing the box without a choice answers Cancel.
    virtual Answer YesNo(QWidget* parent, const QString& text, const QString& title = kMessageTitle) = 0;
    // Warning icon, a button `yes` (Yes), a button `no` (No) and Cancel; Cancel is the default
    // and what closing the box answers.
    virtual Answer Choice(QWidget* parent, const QString& text, const QString& yes, const QString& no,
                          const QString& title = kMessageTitle) = 0;
    // Question icon, OK/Cancel; true for OK. Closing the box answers Cancel.
    virtual bool Confirm(QWidget* parent, const QString& text, const QString& title = kMessageTitle) = 0;
    // Information icon, OK.
    virtual void Information(QWidget* parent, const QString& text, const QString& title = kMessageTitle) = 0;
    // No icon, OK.
    virtual void Notice(QWidget* parent, const QString& text, const QString& title) = 0;
    // Error icon, OK. `detail` (may be empty) is the secondary text under the message.
    virtual void Error(QWidget* parent, const QString& text, const QString& detail = {},
                       const QString& title = kErrorTitle) = 0;
    // Warning icon, OK. `details` (may be empty) behind the box's "Show Details..." button.
    virtual void Warning(QWidget* parent, const QString& text, const QString& details = {},
                         const QString& title = kMessageTitle) = 0;
    // Warning icon, OK and a button that offers more (`offer`, "Show Differences…"); true when the
    // user chose the offer. Enter and Escape answer OK.
    virtual bool WarningOffering(QWidget* parent, const QString& text, const QString& offer,
                                 const QString& title = kMessageTitle) = 0;
    // The chosen existing file's full path, or nothing when cancelled.
    virtual std::optional<QString> OpenFile(QWidget* parent, const FileDialog& dialog) = 0;
    // The chosen full path, or nothing when cancelled. The user is asked before an existing file
    // is replaced.
    virtual std::optional<QString> SaveFile(QWidget* parent, const FileDialog& dialog) = 0;

  protected:
    // Remembers the folder of a file the user chose.
    void Chose(const std::optional<QString>& path);

  private:
    QString currentFolder_;
    QString lastFolder_;
};

// QMessageBox and QFileDialog, for the application.
class QtUserPrompts : public UserPrompts {
  public:
    Answer Question(QWidget* parent, const QString& text, const QString& title = kMessageTitle,
                    Answer byDefault = Answer::Yes) override;
    Answer YesNo(QWidget* parent, const QString& text, const QString& title = kMessageTitle) override;
    Answer Choice(QWidget* parent, const QString& text, const QString& yes, const QString& no,
                  const QString& title = kMessageTitle) override;
    bool Confirm(QWidget* parent, const QString& text, const QString& title = kMessageTitle) override;
    void Information(QWidget* parent, const QString& text, const QString& title = kMessageTitle) override;
    void Notice(QWidget* parent, const QString& text, const QString& title) override;
    void Error(QWidget* parent, const QString& text, const QString& detail = {},
               const QString& title = kErrorTitle) override;
    void Warning(QWidget* parent, const QString& text, const QString& details = {},
                 const QString& title = kMessageTitle) override;
    bool WarningOffering(QWidget* parent, const QString& text, const QString& offer,
                         const QString& title = kMessageTitle) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileDialog& dialog) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialog& dialog) override;
};

// The width at which a box shows its whole title and every word of its texts (a device path
// among them) on one line, and each line that holds a path unwrapped (up to 90% of the screen).
int MessageBoxMinimumWidth(const QMessageBox& box);
