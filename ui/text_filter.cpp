/*
 * Filters for text fields, and the step that puts their result back into the edit.
 */
#include "ui/text_filter.h"

#include "memory/radio_charset.h"

#include <QLineEdit>
#include <algorithm>

QString UpperAndKeep(const QString& text, std::string_view allowed) {
    // Characters beyond ASCII become bytes of 0x80 and above, which no allowed set holds.
    const std::string kept = UpperAndKeep(std::string_view(text.toUtf8().toStdString()), allowed);
    return QString::fromLatin1(kept.data(), qsizetype(kept.size()));
}

QString KeepDecimalNumber(const QString& text) {
    QString kept;
    bool pointSeen = false;
    for (QChar c : text) {
        // A second point is skipped but the digits after it stay: 1.2.3 becomes 1.23.
        if (c == u'.' && !pointSeen) {
            pointSeen = true;
            kept += c;
        } else if (c >= u'0' && c <= u'9') {
            kept += c;
        }
    }
    return kept;
}

void ReplaceKeepingCaret(QLineEdit* edit, const QString& text) {
    // Read before setText(), which moves the caret to the end; the filtered text may be shorter,
    // hence the limit below.
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
    edit->setText(text);
    edit->setCursorPosition(std::min<int>(end, int(edit->text().size())));
}
