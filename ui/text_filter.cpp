#include "ui/text_filter.h"

#include <QLineEdit>
#include <algorithm>

QString UpperAndKeep(const QString& text, std::string_view allowed) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
        if (c.unicode() < 0x80 && c.unicode() != 0 &&
            allowed.find(char(c.unicode())) != std::string_view::npos)
            kept += c;
    }
    return kept;
}

QString KeepDecimalNumber(const QString& text) {
    QString kept;
    bool pointSeen = false;
    for (QChar c : text) {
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
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
    edit->setText(text);
    edit->setCursorPosition(std::min<int>(end, int(edit->text().size())));
}
