/*
 * Plays the user from queues: each prompt first records itself in shown, then, if it returns
 * something, takes the front entry of answers or files. The queues are shared between kinds of
 * prompt, so entries must be queued in the order the code under test will ask. File dialogs also
 * note their start folder and pass the result to Chose(), as the real dialogs do.
 */
#include "ui/scripted_prompts.h"

#include <stdexcept>

namespace {
// Copies the front out before pop_front() destroys it. An empty queue throws std::logic_error
// naming the prompt; the callers have recorded it by then, so shown ends with the prompt that had
// no answer.
template <class T> T Next(std::deque<T>& queue, const char* what) {
    if (queue.empty())
        throw std::logic_error(std::string("ScriptedPrompts: no answer queued for ") + what);
    T value = queue.front();
    queue.pop_front();
    return value;
}
} // namespace

UserPrompts::Answer ScriptedPrompts::Question(QWidget*, const QString& text, const QString& title,
                                              Answer byDefault) {
    shown.push_back({"question", title, text, {}, {}, byDefault});
    return Next(answers, "a question");
}

UserPrompts::Answer ScriptedPrompts::YesNo(QWidget*, const QString& text, const QString& title) {
    shown.push_back({"yesno", title, text, {}, {}});
    return Next(answers, "a yes/no question");
}

UserPrompts::Answer ScriptedPrompts::Choice(QWidget*, const QString& text, const QString& yes,
                                            const QString& no, const QString& title) {
    // Cancel is recorded as the default because the real box gives its Cancel button that role.
    shown.push_back({"choice", title, text, yes + QLatin1Char('|') + no, {}, Answer::Cancel});
    return Next(answers, "a choice");
}

bool ScriptedPrompts::Confirm(QWidget*, const QString& text, const QString& title) {
    shown.push_back({"confirm", title, text, {}, {}});
    // No and Cancel both count as not confirmed.
    return Next(answers, "a confirmation") == Answer::Yes;
}

void ScriptedPrompts::Notice(QWidget*, const QString& text, const QString& title) {
    shown.push_back({"notice", title, text, {}, {}});
}

void ScriptedPrompts::Information(QWidget*, const QString& text, const QString& title) {
    shown.push_back({"information", title, text, {}, {}});
}

void ScriptedPrompts::Error(QWidget*, const QString& text, const QString& detail, const QString& title) {
    shown.push_back({"error", title, text, detail, {}});
}

void ScriptedPrompts::Warning(QWidget*, const QString& text, const QString& details, const QString& title) {
    shown.push_back({"warning", title, text, details, {}});
}

bool ScriptedPrompts::WarningOffering(QWidget*, const QString& text, const QString& offer,
                                      const QString& title) {
    // Recorded under the same kind as Warning(), yet this one uses up an answer, so Kinds() alone
    // doesn't tell how many answers a run took.
    shown.push_back({"warning", title, text, offer, {}});
    return Next(answers, "a warning's offer") == Answer::Yes;
}

std::optional<QString> ScriptedPrompts::OpenFile(QWidget*, const FileDialog& dialog) {
    shown.push_back({"open", dialog.caption, dialog.filter, dialog.initialName, dialog.defaultSuffix});
    // Noted before Chose(), which may change the remembered folder, so folders holds where this
    // dialog opened and not where its file was.
    folders.push_back(StartFolder());
    std::optional<QString> chosen = Next(files, "an open-file dialog");
    Chose(chosen);
    return chosen;
}

std::optional<QString> ScriptedPrompts::SaveFile(QWidget*, const FileDialog& dialog) {
    shown.push_back({"save", dialog.caption, dialog.filter, dialog.initialName, dialog.defaultSuffix});
    folders.push_back(StartFolder());
    std::optional<QString> chosen = Next(files, "a save-file dialog");
    Chose(chosen);
    return chosen;
}

QStringList ScriptedPrompts::Kinds() const {
    QStringList kinds;
    for (const Shown& s : shown)
        kinds << s.kind;
    return kinds;
}
