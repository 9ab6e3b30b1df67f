#pragma once
// Edits whose text the radio must show filter every change the user makes: lower-case letters
// become upper case, other characters the radio cannot show are dropped, and the caret goes back
// to where the user's selection ended.
#include <QString>
#include <string_view>

class QLineEdit;

// a-z become A-Z (only ASCII, so that no other letter turns into an allowed one), then every
// character outside `allowed` is dropped.
QString UpperAndKeep(const QString& text, std::string_view allowed);
// Digits and the first decimal point; later points are dropped.
QString KeepDecimalNumber(const QString& text);

// Puts the filtered text back after a user change, with the caret at the end of the selection
// the edit had. The replacement is no user change (QLineEdit::textEdited is not emitted for it),
// so a filter connected to textEdited never runs on its own result.
void ReplaceKeepingCaret(QLineEdit* edit, const QString& text);
