#pragma once
// A UserPrompts for tests: answers come from queues filled beforehand, and every prompt shown is
// recorded. A prompt with no answer queued fails loudly rather than blocking.
#include "ui/user_prompts.h"

#include <QStringList>
#include <deque>

class ScriptedPrompts : public UserPrompts {
  public:
    struct Shown {
        QString kind; // "question", "yesno", "choice", "confirm", "information", "notice", "error",
                      // "warning", "open", "save"
        QString title;
        QString text;                   // message text, or the dialog's filter
        QString detail;                 // error detail, warning details, or the save dialog's initial name
        QString suffix;                 // file dialogs: the default suffix
        Answer byDefault = Answer::Yes; // questions: the button Enter presses
    };

    std::deque<Answer> answers;               // for Question and YesNo; Confirm and WarningOffering take Yes
    std::deque<std::optional<QString>> files; // for OpenFile and SaveFile; nullopt = Cancel
    std::vector<Shown> shown;
    std::vector<QString> folders; // the folder each file dialog opened in, in order

    Answer Question(QWidget* parent, const QString& text, const QString& title = kMessageTitle,
                    Answer byDefault = Answer::Yes) override;
    Answer YesNo(QWidget* parent, const QString& text, const QString& title = kMessageTitle) override;
    // Shown as a "choice" whose detail is "yes|no".
    Answer Choice(QWidget* parent, const QString& text, const QString& yes, const QString& no,
                  const QString& title = kMessageTitle) override;
    bool Confirm(QWidget* parent, const QString& text, const QString& title = kMessageTitle) override;
    void Information(QWidget* parent, const QString& text, const QString& title = kMessageTitle) override;
    void Notice(QWidget* parent, const QString& text, const QString& title) override;
    void Error(QWidget* parent, const QString& text, const QString& detail = {},
               const QString& title = kErrorTitle) override;
    void Warning(QWidget* parent, const QString& text, const QString& details = {},
                 const QString& title = kMessageTitle) override;
    // Takes an answer: Yes chooses the offer. Shown as a "warning" whose detail is the offer.
    bool WarningOffering(QWidget* parent, const QString& text, const QString& offer,
                         const QString& title = kMessageTitle) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileDialog& dialog) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialog& dialog) override;

    // The kinds shown so far, e.g. {"question", "save"}.
    QStringList Kinds() const;
    // True when every queued answer was used.
    bool Drained() const { return answers.empty() && files.empty(); }
};
